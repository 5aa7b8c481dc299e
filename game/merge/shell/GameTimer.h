#pragma once
// The merge mode's clock: the session start (a shared text, set from the network time when it
// is empty) plus the real time the app has been running. It anchors once, at its first use, and
// then no longer follows the device clock or later changes of the text.
#include <memory>

#include "engine/core/DateTime.h"
#include "game/core/base/Singleton.h"
#include "game/core/so/StringVariable.h"

namespace MergeGame {

class GameTimer : public Utils::MonoSingleton<GameTimer> {
public:
    // Set up with the scene: the session start text the merge save's loader writes.
    std::shared_ptr<SoSystem::StringVariable> _startSessionTime;

    void StartTimer();
    engine::DateTime Now();
    // Seconds from Now to 23:59:59 of Now's day: negative in the day's last second.
    float DayRemainSeconds();
    bool IsStarted() const { return _isStarted; }

private:
    engine::DateTime _startTime;
    bool _isStarted = false;
};

}  // namespace MergeGame
