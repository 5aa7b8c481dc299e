// Rect layout the way the usual UI engine does it. A child's rect comes from its anchors
// (fractions of the parent's rect), sizeDelta and pivot; its pivot sits at the anchor reference
// point plus anchoredPosition. A root canvas covers the screen, scaled by its canvas scaler, so
// world units under it are screen pixels. The x and y of a rect transform's localPosition are
// not used under a rect parent: its place comes from the anchors (z, rotation and scale still
// apply), and SetPosition moves anchoredPosition.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

const RectTransform* RectParent(const Transform& t) {
    Transform* p = t.parent();
    return p ? detail::ComponentCast<RectTransform>(p) : nullptr;
}

// The canvas whose rect this is, when t is the root of a canvas tree.
const ui::Canvas* RootCanvasOf(const Transform& t) {
    auto* c = t.gameObject().GetComponent<ui::Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Vec2 CanvasSize(const ui::Canvas& c) {
    float s = c.scaleFactor();
    return s > 0 ? ScreenSize() / s : ScreenSize();
}

}  // namespace

Vec2 RectTransform::ParentSize() const {
    if (const ui::Canvas* c = RootCanvasOf(*this)) return CanvasSize(*c);
    if (const RectTransform* p = RectParent(*this)) {
        Rect r = p->rect();
        return {r.width, r.height};
    }
    return {};
}

Rect RectTransform::rect() const {
    Vec2 size;
    if (RootCanvasOf(*this)) {
        size = ParentSize();  // a root canvas always covers the screen
    } else {
        // Anchors that meet on both axes leave the parent's size out: the walk up to the canvas
        // is taken only by a rect that stretches. Layout groups anchor their children so, and ask
        // their sizes many times a pass.
        const Vec2 stretch = anchorMax - anchorMin;
        const Vec2 ps = stretch.x != 0 || stretch.y != 0 ? ParentSize() : Vec2{};
        size = {stretch.x * ps.x + sizeDelta.x, stretch.y * ps.y + sizeDelta.y};
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Mat4 RectTransform::LocalMatrix() const {
    if (const ui::Canvas* c = RootCanvasOf(*this)) {
        float s = c->scaleFactor();
        Vec2 screen = ScreenSize();
        return Mat4::TRS({pivot.x * screen.x, pivot.y * screen.y, 0}, Quat::Identity(), {s, s, s});
    }
    Vec3 local = localPosition();
    if (const RectTransform* parentRect = RectParent(*this)) {
        Rect pr = parentRect->rect();
        Vec2 ps{pr.width, pr.height};
        Vec2 amin{pr.x + anchorMin.x * ps.x, pr.y + anchorMin.y * ps.y};
        Vec2 amax{pr.x + anchorMax.x * ps.x, pr.y + anchorMax.y * ps.y};
        Vec2 ref{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
        local = {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, local.z};
    }
    return Mat4::TRS(local, localRotation(), localScale());
}

void RectTransform::PlaceAtLocal(Vec3 local) {
    if (RootCanvasOf(*this)) return;  // a root canvas always covers the screen
    if (!RectParent(*this)) {
        Transform::PlaceAtLocal(local);
        return;
    }
    Mat4 m = LocalMatrix();
    Vec3 now{m.m[3][0], m.m[3][1], m.m[3][2]};
    anchoredPosition += Vec2{local.x - now.x, local.y - now.y};
    Vec3 lp = localPosition();
    SetLocalPosition({lp.x, lp.y, local.z});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Mat4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

}  // namespace engine
