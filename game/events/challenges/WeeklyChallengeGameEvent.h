#pragma once
// The weekly collection challenge, as far as a level in play asks of it: its current theme,
// the collectibles gathered in the level in progress and the templates of its themes.
#include <string>
#include <vector>

namespace QVXGameEvent {
class GameEvent;
}

class WeeklyChallengeGameEvent {
public:
    // Collectibles gathered in the level in progress (0 once the level ends).
    int _currentObjectCount = 0;
    // The theme whose collectibles the levels show.
    int themeIndex = 0;
    // The resource paths of this event's collectible templates; a saved collectible is only
    // spawned again from one of these.
    std::vector<std::string> objectPaths;

    bool IsOwnObjectPath(const std::string& path) const;

    // The weekly challenge behind an event the hub returned; none when it is another event.
    static WeeklyChallengeGameEvent* From(QVXGameEvent::GameEvent* event);
};
