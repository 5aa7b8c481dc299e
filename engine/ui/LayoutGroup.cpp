#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void LayoutGroup::OnEnable() { LayoutRebuilder::Enlist(*this); }

void LayoutGroup::OnDisable() { LayoutRebuilder::Delist(*this); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : gameObject().children()) {
        auto* rt = t ? detail::ComponentCast<RectTransform>(t) : nullptr;
        if (!rt || !rt->gameObject().activeSelf() || rt->gameObject().IsDestroyRequested())
            continue;
        if (LayoutRebuilder::IgnoresLayout(*rt)) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    Rect r = self().rect();
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float available = axis == 0 ? r.width : r.height;
    float surplus = available - (requiredSpace + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    Vec2 sd = child.sizeDelta;
    Vec2 ap = child.anchoredPosition;
    if (size < 0) size = axis == 0 ? sd.x : sd.y;
    if (axis == 0) {
        sd.x = size;
        ap.x = pos + size * child.pivot.x;
    } else {
        sd.y = size;
        ap.y = -pos - size * (1 - child.pivot.y);
    }
    child.SetSizeDelta(sd);
    child.SetAnchoredPosition(ap);
}

}  // namespace engine::ui
