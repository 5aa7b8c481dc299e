#include "game/merge/core/toolkit/EventListenerThrottle.h"

#include "engine/core/Time.h"

namespace MergeGame {

namespace {
SoSystem::GameEvent::Action HandlerOf(EventListenerThrottle* self) {
    return SoSystem::GameEvent::Action::Bind(self, &EventListenerThrottle::HandleEvent,
                                             "HandleEvent");
}
}  // namespace

void EventListenerThrottle::OnEnable() {
    if (_eventIn) _eventIn->Subcribe(HandlerOf(this));
    if (_timeUntilNextEvent > 0) StartCountdown();
}

void EventListenerThrottle::OnDisable() {
    if (_eventIn) _eventIn->Unsubcribe(HandlerOf(this));
    StopRoutine(_updateToken);
    _updateToken = {};
}

void EventListenerThrottle::HandleEvent(const std::optional<SoSystem::EventArgs>& /*args*/) {
    if (_timeUntilNextEvent > 0) return;
    _acceptListenAction.Invoke();
    _timeUntilNextEvent = _throttle;
    StartCountdown();
}

void EventListenerThrottle::StartCountdown() {
    StopRoutine(_updateToken);
    _updateToken = StartRoutine(Async_HandleEvent());
}

engine::Routine EventListenerThrottle::Async_HandleEvent() {
    while (true) {
        co_await engine::Wait::NextFrame();
        if (_timeUntilNextEvent <= 0) {
            _timeUntilNextEvent = 0;
            co_return;
        }
        _timeUntilNextEvent -= engine::Time::deltaTime();
    }
}

}  // namespace MergeGame
