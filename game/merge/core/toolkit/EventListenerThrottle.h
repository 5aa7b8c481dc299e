#pragma once
// Passes an event channel on to a scene event at most once per quiet window: the first event
// passes at once, further ones inside the window are dropped, not delayed. Main thread only.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/GameEvent.h"

namespace MergeGame {

class EventListenerThrottle : public engine::Behaviour {
public:
    // Set up with the scene.
    std::shared_ptr<SoSystem::GameEvent> _eventIn;
    engine::ui::UiEvent<> _acceptListenAction;
    float _throttle = 0;  // seconds of the quiet window

    void SetThrottle(float seconds) { _throttle = seconds; }
    void HandleEvent(const std::optional<SoSystem::EventArgs>& args);
    float TimeUntilNextEvent() const { return _timeUntilNextEvent; }

    // A window cut short by a disable goes on from where it stopped once enabled again.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Async_HandleEvent();
    void StartCountdown();

    float _timeUntilNextEvent = 0;
    engine::RoutineHandle _updateToken{};
};

}  // namespace MergeGame
