/*
 * Ties a subscription to the enabled state and passes a raise on to the response.
 */
#include "game/core/so/GameEventListener.h"

namespace SoSystem {

// Builds a new handler each time; it equals earlier ones because object and member function match,
// so OnDisable can remove what OnEnable added.
GameEvent::Action GameEventListener::Action() {
    return GameEvent::Action::Bind(this, &GameEventListener::HandleEvent, "HandleEvent");
}

void GameEventListener::OnEnable() {
    if (_gameEvent) _gameEvent->Subcribe(Action());
}

void GameEventListener::OnDisable() {
    if (_gameEvent) _gameEvent->Unsubcribe(Action());
}

void GameEventListener::HandleEvent(const std::optional<EventArgs>& /*args*/) {
    if (_gameEvent) _handler.Invoke();
}

}  // namespace SoSystem
