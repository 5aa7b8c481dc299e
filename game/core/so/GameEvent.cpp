/*
 * Forwards subscribing and raising to one Multicast, which calls the handlers before Raise
 * returns.
 */
#include "game/core/so/GameEvent.h"

namespace SoSystem {

void GameEvent::Subcribe(Action action) { _eventAction.Subscribe(std::move(action)); }

void GameEvent::Unsubcribe(const Action& action) { _eventAction.Unsubscribe(action); }

void GameEvent::Raise(const std::optional<EventArgs>& eventParam) {
    _eventAction.Invoke(eventParam);
}

// Passes a present but empty array, which handlers can tell apart from std::nullopt.
void GameEvent::Raise() { _eventAction.Invoke(EventArgs{}); }

}  // namespace SoSystem
