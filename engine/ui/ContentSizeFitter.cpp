#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Enlist(*this); }

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Delist(*this); }

void ContentSizeFitter::SetLayout() {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    Vec2 sd = rt->sizeDelta;
    Vec2 parent = rt->ParentSize();
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        float size = mode == FitMode::MinSize ? LayoutRebuilder::GetMinSize(*rt, axis)
                                              : LayoutRebuilder::GetPreferredSize(*rt, axis);
        // Keep the anchors: the size is what sizeDelta adds to the anchored span.
        if (axis == 0)
            sd.x = size - parent.x * (rt->anchorMax.x - rt->anchorMin.x);
        else
            sd.y = size - parent.y * (rt->anchorMax.y - rt->anchorMin.y);
    }
    if (!(sd == rt->sizeDelta)) rt->SetSizeDelta(sd);
}

}  // namespace engine::ui
