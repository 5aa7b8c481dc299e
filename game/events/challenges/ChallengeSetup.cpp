/*
 * Registers an event with the hub and fetches its config if the hub already has one.
 */
#include "game/events/challenges/ChallengeSetup.h"

#include "game/events/framework/GameEventManager.h"

namespace QVXGameEvent {

void JoinEventHub(GameEvent& event) {
    GameEventManager* hub = GameEventManager::I();
    hub->AddEvent(&event);
    if (hub->Config()) event.FetchConfig();
}

}  // namespace QVXGameEvent
