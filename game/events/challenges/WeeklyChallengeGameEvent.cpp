#include "game/events/challenges/WeeklyChallengeGameEvent.h"

#include <algorithm>

#include "engine/core/Log.h"

bool WeeklyChallengeGameEvent::IsOwnObjectPath(const std::string& path) const {
    return !path.empty() && std::find(objectPaths.begin(), objectPaths.end(), path) != objectPaths.end();
}

WeeklyChallengeGameEvent* WeeklyChallengeGameEvent::From(QVXGameEventBase* event) {
    if (!event) return nullptr;
    // The hub's event base type is not built yet, so an event cannot be told apart as this one.
    engine::Log::Info("WeeklyChallengeGameEvent - live-event base not built yet; event not recognised");
    return nullptr;
}
