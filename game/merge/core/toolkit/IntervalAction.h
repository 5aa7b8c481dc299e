#pragma once
// Raises a scene event every interval of game time until stopped or disabled, optionally once
// at the start too. One loop runs at a time: a new start replaces the running one. Main thread
// only.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"

namespace MergeGame {

class IntervalAction : public engine::Behaviour {
public:
    // Set up with the scene.
    bool _startActionOnEnable = false;
    bool _doActionBeforeFirstInterval = false;
    float _interval = 1;
    engine::ui::UiEvent<> _action;

    // Starts the loop and returns at once.
    void StartIntervalAction();
    // Ends the loop; the pending interval raises nothing.
    void StopIntervalAction();
    bool IsOnInterval() const { return _isOnInterval; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Async_StartIntervalAction();

    bool _isOnInterval = false;
    engine::RoutineHandle _intervalActionToken{};
};

}  // namespace MergeGame
