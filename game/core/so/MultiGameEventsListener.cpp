/*
 * Binds one handler to each listed event while enabled, so whichever is raised runs the same
 * response.
 */
#include "game/core/so/MultiGameEventsListener.h"

namespace SoSystem {

GameEvent::Action MultiGameEventsListener::Action() {
    return GameEvent::Action::Bind(this, &MultiGameEventsListener::HandleEvent, "HandleEvent");
}

void MultiGameEventsListener::OnEnable() {
    for (auto& e : _gameEvents)
        if (e) e->Subcribe(Action());
}

void MultiGameEventsListener::OnDisable() {
    // The rebuilt handler equals the subscribed one, and one subscription is removed per entry,
    // matching OnEnable as long as the list is unchanged in between.
    for (auto& e : _gameEvents)
        if (e) e->Unsubcribe(Action());
}

void MultiGameEventsListener::HandleEvent(const std::optional<EventArgs>& /*args*/) {
    _handler.Invoke();
}

}  // namespace SoSystem
