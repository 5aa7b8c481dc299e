#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s{};
    if (control) {
        s.min = LayoutRebuilder::GetMinSize(child, axis);
        s.preferred = LayoutRebuilder::GetPreferredSize(child, axis);
        s.flexible = LayoutRebuilder::GetFlexibleSize(child, axis);
    } else {
        Rect r = child.rect();
        s.min = s.preferred = axis == 0 ? r.width : r.height;
        s.flexible = 0;
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, int which) const {
    int main = vertical_ ? 1 : 0;
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        ChildSizes s = SizesOf(*c, axis);
        if (axis == main) {
            totalMin += s.min + spacing;
            totalPref += s.preferred + spacing;
            totalFlex += s.flexible;
        } else {
            totalMin = std::max(totalMin, s.min + pad);
            totalPref = std::max(totalPref, s.preferred + pad);
            totalFlex = std::max(totalFlex, s.flexible);
        }
    }
    if (axis == main && !children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    totalPref = std::max(totalMin, totalPref);
    return which == 0 ? totalMin : which == 1 ? totalPref : totalFlex;
}

void HorizontalOrVerticalLayoutGroup::LayoutAlong(int axis) {
    Rect r = self().rect();
    float size = axis == 0 ? r.width : r.height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    auto children = LayoutChildren();
    int main = vertical_ ? 1 : 0;
    if (axis != main) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* c : children) {
            ChildSizes s = SizesOf(*c, axis);
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                float own = axis == 0 ? c->rect().width : c->rect().height;
                SetChildAlongAxis(*c, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float totalMin = Total(axis, 0), totalPref = Total(axis, 1), totalFlex = Total(axis, 2);
    float pos = axis == 0 ? padding.left : padding.top;
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    if (totalFlex == 0 && totalPref < size) pos = GetStartOffset(axis, totalPref - pad);
    float minMaxLerp = 0;
    if (totalMin != totalPref) minMaxLerp = Clamp01((size - totalMin) / (totalPref - totalMin));
    float flexMultiplier = 0;
    if (size > totalPref && totalFlex > 0) flexMultiplier = (size - totalPref) / totalFlex;
    for (RectTransform* c : children) {
        ChildSizes s = SizesOf(*c, axis);
        float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            float own = axis == 0 ? c->rect().width : c->rect().height;
            SetChildAlongAxis(*c, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    if (!gameObject().rectTransform()) return;
    LayoutAlong(0);
    LayoutAlong(1);
}

}  // namespace engine::ui
