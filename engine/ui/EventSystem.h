#pragma once
// Turns the pointer into UI events, once per frame in the engine's Input phase (after Input has
// taken this frame's events, before any Update). The pointer hits the topmost raycast target:
// of the canvases that are enabled and have an enabled GraphicRaycaster, the highest
// sortingOrder first, then what is drawn later (later in the hierarchy); only graphics that are
// enabled, on active objects, with raycastTarget on, under canvas groups that block raycasts,
// inside every mask above them and whose rect holds the point. Touch-like: enter comes with the
// press (and when sliding back on while held), exit when sliding off or after the release.
// A press goes to the nearest down handler (else click handler) and its release to the same
// object; a click only when the release is over the object that took the press. A drag begins
// after pixelDragThreshold pixels; the press then ends (pointer-up, no click) unless the press
// and the drag went to the same object. One event system per engine.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

class EventSystem {
public:
    static EventSystem& current();

    // Whether the pointer (pressed or not) is over a UI raycast target, as of this frame.
    bool IsPointerOverGameObject() const { return overUi_; }
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old selection's selectables and select to the new one's.
    void SetSelectedGameObject(GameObject* go);

    // Every raycast target under the point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screen);
    static Graphic* RaycastTopmost(Vec2 screen);
    // The nearest enabled mask at or above the object, inside its canvas, whose rect does not
    // hold the point (null when none): a touch there hits nothing of the object.
    static const GameObject* MaskHiding(const GameObject& go, Vec2 screen);

    int pixelDragThreshold = 10;

    // The pointer's event data as of this frame (press, drag, hover).
    const PointerEventData& pointer() const { return data_; }

    // Engine internals: installs this engine's UI hooks once (layout before input and before
    // draw, then event processing). Canvases, raycasters, selectables and the UI driver call it.
    static void EnsureInstalled();
    void Process();
    // Raycasts go down only the branches that hold an enabled raycaster.
    static void AddRaycaster(Component& raycaster);
    static void RemoveRaycaster(Component& raycaster);

private:
    void UpdateHover(GameObject* hit);

    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;  // the hit object and its ancestors, leaf first
    Ref<GameObject> selected_;
    Vec2 lastPosition_;
    bool overUi_ = false;
    bool raycastOnce_ = false;  // the pointer was raycast at least once
};

}  // namespace engine::ui
