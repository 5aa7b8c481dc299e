#pragma once
// A row or a column of children with spacing between them. With childControlWidth/Height the
// group sets the children's sizes from their min, preferred and flexible sizes; with
// childForceExpand the children (or their cells) share the spare room.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    float GetMinSize(int axis) const override { return Total(axis, 0); }
    float GetPreferredSize(int axis) const override { return Total(axis, 1); }
    float GetFlexibleSize(int axis) const override { return Total(axis, 2); }
    void SetLayout() override;
    bool vertical() const { return vertical_; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(RectTransform& child, int axis) const;
    // which: 0 min, 1 preferred, 2 flexible.
    float Total(int axis, int which) const;
    void LayoutAlong(int axis);
    bool vertical_;
};

}  // namespace engine::ui
