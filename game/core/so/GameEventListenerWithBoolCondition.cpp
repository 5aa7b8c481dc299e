/*
 * Subscribes one handler to several events and picks one of two responses from the conditions'
 * state at the time of the raise.
 */
#include "game/core/so/GameEventListenerWithBoolCondition.h"

namespace SoSystem {

GameEvent::Action GameEventListenerWithBoolCondition::Action() {
    return GameEvent::Action::Bind(this, &GameEventListenerWithBoolCondition::HandleEvent,
                                   "HandleEvent");
}

void GameEventListenerWithBoolCondition::OnEnable() {
    // An event listed twice is subscribed twice, so one raise then responds twice; OnDisable
    // removes both.
    for (auto& e : _gameEvents)
        if (e) e->Subcribe(Action());
}

void GameEventListenerWithBoolCondition::OnDisable() {
    for (auto& e : _gameEvents)
        if (e) e->Unsubcribe(Action());
}

void GameEventListenerWithBoolCondition::HandleEvent(const std::optional<EventArgs>& /*args*/) {
    // With no conditions the loop is skipped and _handler runs.
    for (const auto& c : _conditions) {
        if (!c.CheckCondition()) {
            // Returning at the first failure keeps _failedHandler to one call per event, however
            // many conditions fail.
            _failedHandler.Invoke();
            return;
        }
    }
    _handler.Invoke();
}

}  // namespace SoSystem
