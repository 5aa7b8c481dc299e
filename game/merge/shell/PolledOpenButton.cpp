#include "game/merge/shell/PolledOpenButton.h"

namespace MergeGame {

void PolledOpenButton::UpdateAppearance() {
    const bool shown = Shown();
    if (_button) _button->SetActive(shown);
    if (!shown && isActiveAndEnabled() && !IsRoutineRunning(_check))
        _check = StartRoutine(CheckNextFrame());
}

engine::Routine PolledOpenButton::CheckNextFrame() {
    co_await engine::Wait::NextFrame();
    _check = {};
    UpdateAppearance();
}

}  // namespace MergeGame
