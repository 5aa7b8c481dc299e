#include "game/events/challenges/WeeklyChallengeGameEvent.h"

#include <algorithm>

#include "engine/core/Log.h"

bool WeeklyChallengeGameEvent::IsOwnObjectPath(const std::string& path) const {
    return !path.empty() &&
           std::find(objectPaths.begin(), objectPaths.end(), path) != objectPaths.end();
}

WeeklyChallengeGameEvent* WeeklyChallengeGameEvent::From(QVXGameEvent::GameEvent* event) {
    if (!event) return nullptr;
    // The challenge events are not built yet: no event of the hub is this one.
    engine::Log::Info(
        "WeeklyChallengeGameEvent - challenge event not built yet; event not recognised");
    return nullptr;
}
