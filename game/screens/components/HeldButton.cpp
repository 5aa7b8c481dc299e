#include "game/screens/components/HeldButton.h"

#include "engine/core/Time.h"

void HeldButton::OnPointerDown(engine::ui::PointerEventData&) {
    StopRoutine(_tracking);
    _tracking = StartRoutine(TrackTimePressed());
}

void HeldButton::OnPointerUp(engine::ui::PointerEventData&) { StopRoutine(_tracking); }

engine::Routine HeldButton::TrackTimePressed() {
    float held = 0;
    while (held < seconds) {
        co_await engine::Wait::NextFrame();
        held += engine::Time::deltaTime();
    }
    DoActionWhenHoldingEnough();
}
