#include "game/merge/core/toolkit/IntervalAction.h"

namespace MergeGame {

void IntervalAction::StartIntervalAction() {
    StopRoutine(_intervalActionToken);
    _isOnInterval = true;
    _intervalActionToken = StartRoutine(Async_StartIntervalAction());
    if (!_intervalActionToken) _isOnInterval = false;  // disabled: nothing runs
}

void IntervalAction::StopIntervalAction() {
    StopRoutine(_intervalActionToken);
    _intervalActionToken = {};
    _isOnInterval = false;
}

void IntervalAction::OnEnable() {
    if (_startActionOnEnable) StartIntervalAction();
}

void IntervalAction::OnDisable() { StopIntervalAction(); }

engine::Routine IntervalAction::Async_StartIntervalAction() {
    if (_doActionBeforeFirstInterval) _action.Invoke();
    while (_isOnInterval) {
        co_await engine::Wait::Seconds(_interval);
        _action.Invoke();
    }
}

}  // namespace MergeGame
