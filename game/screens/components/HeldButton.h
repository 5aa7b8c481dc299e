#pragma once
// The base of buttons that act only after being held down for `seconds` (hidden developer
// panels). A press starts counting the held time, frame by frame; releasing stops it; once the
// count reaches `seconds` the action runs once. The base's action does nothing.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"

class HeldButton : public engine::Behaviour,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
public:
    float seconds = 1;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    virtual void DoActionWhenHoldingEnough() {}

    // Counts the held time from 0, one frame at a time, and calls the action when it reaches
    // `seconds`.
    engine::Routine TrackTimePressed();

private:
    engine::RoutineHandle _tracking;
};
