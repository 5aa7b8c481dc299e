#pragma once
// The base of the layout groups: arranges the active children of its object (those not marked
// ignoreLayout) inside its rect minus padding, and reports the sizes that arrangement needs.
// Children get anchors at the top-left of the parent; axis 0 is horizontal, 1 vertical.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual float GetMinSize(int axis) const = 0;
    virtual float GetPreferredSize(int axis) const = 0;
    virtual float GetFlexibleSize(int axis) const = 0;
    // Sizes and places the children in the current rect.
    virtual void SetLayout() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    RectTransform& self() const { return *gameObject().rectTransform(); }
    std::vector<RectTransform*> LayoutChildren() const;
    // Where a block of requiredSpace (without padding) starts on an axis, by childAlignment.
    float GetStartOffset(int axis, float requiredSpace) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child from the top-left of this rect; size < 0 keeps the child's own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
};

}  // namespace engine::ui
