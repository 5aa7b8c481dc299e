#pragma once
// A scroll view: dragging moves content inside viewport (the ScrollRect's own rect when none is
// set), kept so the content always covers the viewport on each scrolling axis. On release the
// content glides on with the drag's velocity (inertia), slowing by decelerationRate per second
// of real time. normalizedPosition is (0, 0) with the content's bottom-left in view and (1, 1)
// with its top-right in view.
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    void RemapCopiedReferences(const CopyMap& copies) override {
        copies.Remap(content);
        copies.Remap(viewport);
    }
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vec2 velocity;  // content units per second
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    // Screen pixels per content-parent unit, on each axis.
    Vec2 PixelsPerUnit() const;
    void SetNormalizedAxis(int axis, float v);
    // Moves the content to pos (its anchoredPosition), kept in bounds; false if it hit an edge
    // on an axis (that axis then stops).
    void SetContentPosition(Vec2 pos, bool keepInBounds, bool hitEdge[2]);
    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    Vec2 lastContent_;
    bool dragging_ = false;
};

}  // namespace engine::ui
