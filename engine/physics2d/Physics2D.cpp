/*
 * Answers ray queries against circles by testing the enabled colliders one after another.
 * Colliders enter and leave one shared list through OnEnable and OnDisable; Raycast walks it,
 * skips layers outside the mask and keeps the nearest entry. World centre and radius are worked
 * out from the transform during the query, so a moved object needs no update call.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<CircleCollider2D*>& Enabled() {
    static std::vector<CircleCollider2D*> list;
    // A static initialiser runs once, so the reset is registered on first use and not again.
    static bool reset = [] {
        Engine::RegisterReset([] { list.clear(); });
        return true;
    }();
    (void)reset;
    return list;
}

// The distance along a unit direction at which the segment enters the circle, or a negative
// number when it does not reach it within maxDistance.
float EntryDistance(Vec2 origin, Vec2 dir, float maxDistance, Vec2 center, float r) {
    // Takes the smaller root of t*t + 2bt + c = 0, which needs a unit dir. From (0,0) along (1,0)
    // to a circle at (5,0) with r = 2: c = 21, b = -5, disc = 4, t = 5 - 2 = 3.
    const Vec2 m = origin - center;
    const float c = m.x * m.x + m.y * m.y - r * r;
    if (c <= 0) return 0;  // the origin lies inside
    const float b = m.x * dir.x + m.y * dir.y;
    if (b >= 0) return -1;  // outside and heading away (or no direction at all)
    const float disc = b * b - c;
    if (disc < 0) return -1;
    const float t = -b - std::sqrt(disc);
    return t <= maxDistance ? t : -1;
}

}  // namespace

Vec2 CircleCollider2D::worldCenter() const {
    const Vec3 p = transform().position();
    const Vec3 s = transform().lossyScale();
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

float CircleCollider2D::worldRadius() const {
    const Vec3 s = transform().lossyScale();
    // The absolute values keep a mirrored object's radius from turning negative: scale (-2, 1)
    // with radius 0.5 gives 1.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

void CircleCollider2D::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void CircleCollider2D::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    RaycastHit2D best;
    if (!(distance >= 0)) return best;
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    const Vec2 dir = len > 0 ? direction / len : Vec2{};
    float bestT = 0;
    for (CircleCollider2D* c : Enabled()) {
        if ((mask.value & (1u << c->gameObject().layer())) == 0) continue;
        const Vec2 center = c->worldCenter();
        const float r = c->worldRadius();
        const float t = EntryDistance(origin, dir, distance, center, r);
        // bestT means nothing until best holds a hit, so best is tested first.
        if (t < 0 || (best && t >= bestT)) continue;
        best.collider = c;
        bestT = t;
        best.distance = t;
        best.point = origin + dir * t;
        Vec2 n = t > 0 ? best.point - center : -dir;
        const float nl = std::sqrt(n.x * n.x + n.y * n.y);
        // A zero direction from inside leaves n at zero, and the test avoids dividing by it.
        best.normal = nl > 0 ? n / nl : Vec2{};
    }
    return best;
}

const std::vector<CircleCollider2D*>& Physics2D::colliders() { return Enabled(); }

}  // namespace engine
