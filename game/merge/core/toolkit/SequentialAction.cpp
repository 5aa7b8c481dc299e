#include "game/merge/core/toolkit/SequentialAction.h"

#include "engine/tween/Tweens.h"

namespace MergeGame {

void SequentialAction::StartActions() {
    CancelActions();
    Async_StartActions(0);
}

void SequentialAction::CancelActions() {
    _sequenceActionsCancellationTokenSource.Kill();
    _sequenceActionsCancellationTokenSource = {};
    ++_run;
}

bool SequentialAction::IsRunning() const {
    return _sequenceActionsCancellationTokenSource.IsActive();
}

void SequentialAction::OnEnable() {
    if (_startOnEnable) StartActions();
}

void SequentialAction::Async_StartActions(size_t i) {
    // The list is read again before every step: a step may change it.
    if (i >= _actions.size()) {
        _sequenceActionsCancellationTokenSource = {};
        return;
    }
    _sequenceActionsCancellationTokenSource =
        engine::Tweens::DelayedCall(this, _actions[i].startAfter, [this, i, run = _run] {
            _sequenceActionsCancellationTokenSource = {};
            if (i < _actions.size()) _actions[i].action.Invoke();
            // Unless the step started or cancelled a sequence of its own.
            if (run == _run) Async_StartActions(i + 1);
        }).Clock(_ignoreTimeScale ? engine::TweenClock::Real : engine::TweenClock::Game);
}

}  // namespace MergeGame
