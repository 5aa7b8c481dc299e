#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine::ui {
namespace {
Vec2 XY(Vec3 v) { return {v.x, v.y}; }
}  // namespace

Vec2 RectTransformUtility::ScreenPointToNormalized(const RectTransform& rt, Vec2 p) {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    Vec2 o = XY(c[0]), ex = XY(c[3]) - o, ey = XY(c[1]) - o, d = p - o;
    // Solve d = u * ex + v * ey.
    float det = ex.x * ey.y - ex.y * ey.x;
    if (std::abs(det) < 1e-12f) return {-1, -1};
    return {(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vec2 p) {
    Vec2 n = ScreenPointToNormalized(rt, p);
    constexpr float eps = 1e-5f;
    return n.x >= -eps && n.x <= 1 + eps && n.y >= -eps && n.y <= 1 + eps;
}

Vec2 RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 p) {
    Vec2 n = ScreenPointToNormalized(rt, p);
    Rect r = rt.rect();
    return {r.x + n.x * r.width, r.y + n.y * r.height};
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rt) {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransformUtility::ScreenCenter(const RectTransform& rt) {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

}  // namespace engine::ui
