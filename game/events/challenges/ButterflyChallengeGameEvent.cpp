#include "game/events/challenges/ButterflyChallengeGameEvent.h"

#include <algorithm>

#include "engine/core/Log.h"

bool ButterflyChallengeGameEvent::IsOwnObjectPath(const std::string& path) const {
    return !path.empty() &&
           std::find(objectPaths.begin(), objectPaths.end(), path) != objectPaths.end();
}

ButterflyChallengeGameEvent* ButterflyChallengeGameEvent::From(QVXGameEvent::GameEvent* event) {
    if (!event) return nullptr;
    // The challenge events are not built yet: no event of the hub is this one.
    engine::Log::Info(
        "ButterflyChallengeGameEvent - challenge event not built yet; event not recognised");
    return nullptr;
}
