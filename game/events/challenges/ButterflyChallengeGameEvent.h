#pragma once
// The butterfly challenge, as far as a level in play asks of it: its current theme, the start
// level of the configuration in use and the template of its butterfly object per theme.
#include <string>
#include <vector>

namespace QVXGameEvent {
class GameEvent;
}

class ButterflyChallengeGameEvent {
public:
    int themeIndex = 0;
    // The start level of the configuration in use; -1 without one.
    int StartLevel = -1;
    // The resource paths of this event's butterfly templates; a saved butterfly is only
    // spawned again from one of these.
    std::vector<std::string> objectPaths;

    bool IsOwnObjectPath(const std::string& path) const;

    // The butterfly challenge behind an event the hub returned; none when it is another event.
    static ButterflyChallengeGameEvent* From(QVXGameEvent::GameEvent* event);
};
