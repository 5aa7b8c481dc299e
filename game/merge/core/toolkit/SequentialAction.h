#pragma once
// Raises a list of scene events in order, each after its own delay counted from the one before
// (the first from the start), so the delays add up. One sequence runs at a time: a new start
// cancels the running one and begins again at step 0. The sequence goes on while the component
// is disabled; only CancelActions or the component's destruction ends it. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"

namespace MergeGame {

struct ActionInSequence {
    float startAfter = 0;  // seconds after the previous step; zero or more
    engine::ui::UiEvent<> action;
};

class SequentialAction : public engine::Behaviour {
public:
    // Set up with the scene.
    bool _startOnEnable = false;
    bool _ignoreTimeScale = false;  // count the delays in real time
    std::vector<ActionInSequence> _actions;

    // Starts the sequence and returns at once.
    void StartActions();
    // Drops the steps not yet raised; nothing when none runs.
    void CancelActions();
    bool IsRunning() const;

    void OnEnable() override;

private:
    // Waits step i's delay, raises it, then goes on with the next (a delayed call bound to
    // this component: a disable does not end it, a destruction does).
    void Async_StartActions(size_t i);

    engine::TweenHandle _sequenceActionsCancellationTokenSource{};
    uint64_t _run = 0;  // counts starts and cancels, so a cancelled step goes no further
};

}  // namespace MergeGame
