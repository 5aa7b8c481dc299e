/*
 * Shakes a transform along a random path of offsets that begins and ends at zero. The whole path
 * is drawn when the shake is made; a tween from 0 to 1 then walks it and writes rest value plus
 * offset. Position and scale differ only in the getter and setter they hand to the common code.
 */
#include "engine/tween/ShakeTweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// The offsets a shake passes through, from rest back to rest.
std::vector<Vec3> ShakePoints(float duration, Vec3 strength, int vibrato, float randomness,
                              bool fadeOut) {
    // The number of legs, at least 2 so that one point lies away from rest. A vibrato of 10 over
    // 0.5 s gives 5 legs: 6 points, 4 of them displaced.
    const int n = std::max(
        2, static_cast<int>(std::lround(static_cast<float>(vibrato) * std::max(duration, 0.0f))));
    Random& rnd = Random::Shared();
    auto randomUnit = [&rnd] {
        for (int i = 0; i < 16; ++i) {
            const Vec3 v{rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f)};
            // Keeping only points inside the unit ball avoids favouring the cube's corners; very
            // short vectors are dropped because their direction is poorly defined.
            if (v.SqrLength() > 1e-4f && v.SqrLength() <= 1) return v.Normalized();
        }
        return Vec3::Right();
    };
    const float maxTurn = std::clamp(randomness, 0.0f, 180.0f) * kPi / 180;
    std::vector<Vec3> points{Vec3{}};
    Vec3 dir = randomUnit();
    for (int k = 1; k < n; ++k) {
        if (k > 1) {
            // Turned away from straight back by a random angle, towards a random side.
            const Vec3 back = dir * -1.0f;
            Vec3 side = randomUnit();
            // Removes the part along back, so that side is perpendicular and a is the true angle
            // from back. If nothing remains, a cross product supplies a side.
            side = (side - back * Vec3::Dot(side, back)).Normalized();
            if (side.SqrLength() == 0) side = Vec3::Cross(back, Vec3::Up()).Normalized();
            const float a = rnd.Range(0.0f, maxTurn);
            dir = (back * std::cos(a) + side * std::sin(a)).Normalized();
        }
        // With 5 legs the fading shares are 0.8, 0.6, 0.4 and 0.2.
        const float share = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n) : 1.0f;
        points.push_back(Vec3::Scale(dir, strength) * share);
    }
    points.push_back(Vec3{});
    return points;
}

Vec3 ShakeAt(const std::vector<Vec3>& points, float s) {
    const float legs = static_cast<float>(points.size() - 1);
    const float at = std::clamp(s, 0.0f, 1.0f) * legs;
    // At s = 1 the position equals legs; the cap keeps i + 1 on the last point.
    const size_t i = std::min(static_cast<size_t>(at), points.size() - 2);
    return Vec3::Lerp(points[i], points[i + 1], at - static_cast<float>(i));
}

Tween& Shake(Transform& t, float duration, std::function<Vec3()> get, std::function<void(Vec3)> set,
             std::vector<Vec3> points) {
    // Shared by the setter and the kill handler. It is filled at the first update rather than
    // here, so the shake starts from the value found then.
    auto rest = std::make_shared<std::optional<Vec3>>();
    auto shared = std::make_shared<const std::vector<Vec3>>(std::move(points));
    return Tweens::To(t, std::function<float()>([] { return 0.0f; }),
                      std::function<void(float)>([get, set, rest, shared](float s) {
                          if (!*rest) *rest = get();
                          set(**rest + ShakeAt(*shared, s));
                      }),
                      1.0f, duration)
        .Ease(engine::Ease::Linear)
        .OnKill([set, rest] {
            // Empty when no update ran, and then there is nothing to put back.
            if (*rest) set(**rest);
        });
}
}  // namespace

Tween& ShakeTweens::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    // The callbacks hold a plain pointer, so the Transform must exist whenever they run. Each
    // update sets the full position, overwriting moves made by others meanwhile.
    Transform* p = &t;
    return Shake(
        t, duration, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); },
        ShakePoints(duration, strength, vibrato, randomness, fadeOut));
}

Tween& ShakeTweens::ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato,
                               float randomness, bool fadeOut) {
    // Offsets are added to the scale, not multiplied: strength 0.2 on a scale of 1 stays within
    // 0.8 to 1.2.
    Transform* p = &t;
    return Shake(
        t, duration, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); },
        ShakePoints(duration, strength, vibrato, randomness, fadeOut));
}

}  // namespace engine
