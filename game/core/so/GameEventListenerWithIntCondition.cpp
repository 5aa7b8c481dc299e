/*
 * Subscribes one handler to several events and responds only if the integer conditions hold when
 * an event arrives.
 */
#include "game/core/so/GameEventListenerWithIntCondition.h"

namespace SoSystem {

GameEvent::Action GameEventListenerWithIntCondition::Action() {
    return GameEvent::Action::Bind(this, &GameEventListenerWithIntCondition::HandleEvent,
                                   "HandleEvent");
}

void GameEventListenerWithIntCondition::OnEnable() {
    for (auto& e : _gameEvents)
        if (e) e->Subcribe(Action());
}

void GameEventListenerWithIntCondition::OnDisable() {
    for (auto& e : _gameEvents)
        if (e) e->Unsubcribe(Action());
}

void GameEventListenerWithIntCondition::HandleEvent(const std::optional<EventArgs>& /*args*/) {
    // A failure ends the call silently. With "v > 3" and "v < 10", a v of 12 passes the first,
    // fails the second and nothing runs; an empty list lets each event through.
    for (const auto& c : _conditions)
        if (!c.CheckCondition()) return;
    _handler.Invoke();
}

}  // namespace SoSystem
