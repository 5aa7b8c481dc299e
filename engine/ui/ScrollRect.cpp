#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {
float Axis(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float& AxisRef(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float RectMin(const Rect& r, int a) { return a == 0 ? r.x : r.y; }
float RectSize(const Rect& r, int a) { return a == 0 ? r.width : r.height; }
}  // namespace

RectTransform* ScrollRect::View() const {
    return viewport ? viewport.get() : gameObject().rectTransform();
}

Vec2 ScrollRect::PixelsPerUnit() const {
    auto* parent = content ? dynamic_cast<RectTransform*>(content->parent()) : nullptr;
    if (!parent) return {1, 1};
    Rect local = parent->rect();
    Vec3 c[4];
    parent->GetWorldCorners(c);
    float w = Vec2::Distance({c[0].x, c[0].y}, {c[3].x, c[3].y});
    float h = Vec2::Distance({c[0].x, c[0].y}, {c[1].x, c[1].y});
    return {local.width > 0 ? w / local.width : 1, local.height > 0 ? h / local.height : 1};
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* view = View();
    if (!content || !view) return {};
    Rect v = RectTransformUtility::ScreenRect(*view);
    Rect c = RectTransformUtility::ScreenRect(*content);
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float range = RectSize(c, a) - RectSize(v, a);
        float off = RectMin(v, a) - RectMin(c, a);
        AxisRef(out, a) = range <= 0 ? (off > 0 ? 1.0f : 0.0f) : off / range;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* view = View();
    if (!content || !view) return;
    Rect v = RectTransformUtility::ScreenRect(*view);
    Rect c = RectTransformUtility::ScreenRect(*content);
    float range = RectSize(c, axis) - RectSize(v, axis);
    float wantMin = RectMin(v, axis) - value * range;
    float deltaPx = wantMin - RectMin(c, axis);
    Vec2 pos = content->anchoredPosition;
    AxisRef(pos, axis) += deltaPx / Axis(PixelsPerUnit(), axis);
    bool hit[2];
    SetContentPosition(pos, false, hit);
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetContentPosition(Vec2 pos, bool keepInBounds, bool hitEdge[2]) {
    hitEdge[0] = hitEdge[1] = false;
    if (!content) return;
    Vec2 old = content->anchoredPosition;
    if (!horizontal) pos.x = old.x;
    if (!vertical) pos.y = old.y;
    content->SetAnchoredPosition(pos);
    RectTransform* view = View();
    if (keepInBounds && view) {
        Rect v = RectTransformUtility::ScreenRect(*view);
        Rect c = RectTransformUtility::ScreenRect(*content);
        Vec2 ppu = PixelsPerUnit();
        for (int a = 0; a < 2; ++a) {
            if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
            float cmin = RectMin(c, a), csize = RectSize(c, a);
            float vmin = RectMin(v, a), vsize = RectSize(v, a);
            if (csize < vsize) {
                // Smaller than the view: it rests where its pivot puts it.
                float excess = vsize - csize;
                cmin -= excess * Axis(content->pivot, a);
                csize = vsize;
            }
            float offset = 0;
            if (cmin > vmin)
                offset = vmin - cmin;
            else if (cmin + csize < vmin + vsize)
                offset = vmin + vsize - (cmin + csize);
            if (offset != 0) {
                AxisRef(pos, a) += offset / Axis(ppu, a);
                hitEdge[a] = true;
            }
        }
        content->SetAnchoredPosition(pos);
    }
    if (!(content->anchoredPosition == old)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    velocity = {};
    dragging_ = true;
    dragStartContent_ = content->anchoredPosition;
    dragStartPointer_ = e.pressPosition;  // the content stays under the finger
    lastContent_ = dragStartContent_;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vec2 ppu = PixelsPerUnit();
    Vec2 d = e.position - dragStartPointer_;
    bool hit[2];
    SetContentPosition(dragStartContent_ + Vec2{d.x / ppu.x, d.y / ppu.y}, true, hit);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 pos = content->anchoredPosition;
    if (dragging_) {
        // Track the drag's speed for the glide after release.
        Vec2 v = (pos - lastContent_) / dt;
        velocity = Vec2::Lerp(velocity, v, std::min(1.0f, dt * 10));
    } else if (inertia && (velocity.x != 0 || velocity.y != 0)) {
        float k = std::pow(decelerationRate, dt);
        velocity = velocity * k;
        if (std::abs(velocity.x) < 1) velocity.x = 0;
        if (std::abs(velocity.y) < 1) velocity.y = 0;
        bool hit[2];
        SetContentPosition(pos + velocity * dt, true, hit);
        if (hit[0]) velocity.x = 0;
        if (hit[1]) velocity.y = 0;
    } else if (!inertia) {
        velocity = {};
    }
    lastContent_ = content->anchoredPosition;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

}  // namespace engine::ui
