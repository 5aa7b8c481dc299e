#pragma once
// The pointer events and the interfaces a component implements to receive them. An event goes
// to the nearest object, from the one under the pointer up through its ancestors, that has an
// enabled component implementing its interface (enter and exit go to every object the pointer
// enters or leaves).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

struct PointerEventData {
    Vec2 position;                          // screen pixels, origin bottom-left
    Vec2 delta;                             // movement since the last frame
    Vec2 pressPosition;                     // where the press began
    Ref<GameObject> pointerCurrentRaycast;  // the object hit under the pointer, if any
    Ref<GameObject> pointerPress;           // the object that took the press
    Ref<GameObject> pointerDrag;            // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// A drag released over the object: it gets the drop before the drag's end reaches the dragged
// object, which can then see whether the drop was taken.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};

}  // namespace engine::ui
