#include "game/merge/shell/GameTimer.h"

#include "engine/core/Time.h"
#include "game/core/time/TimeServerManager.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame {

void GameTimer::StartTimer() {
    if (_isStarted) return;
    if (!_startSessionTime) _startSessionTime = std::make_shared<SoSystem::StringVariable>();
    if (_startSessionTime->Value().empty())
        _startSessionTime->SetValue(
            MergeDateTimeText::Format(TimeServer::TimeServerManager::CurrentDateTime()));
    if (auto parsed = MergeDateTimeText::Parse(_startSessionTime->Value())) {
        _startTime = *parsed;
    } else {
        // A text in another form (damaged or older data): the clock counts from the network
        // time rather than from the year 1.
        MergeGameLogger::LogError(
            "GameTimer - session start [" + _startSessionTime->Value() + "] is not a date-time",
            this);
        _startTime = TimeServer::TimeServerManager::CurrentDateTime();
    }
    _isStarted = true;
}

engine::DateTime GameTimer::Now() {
    StartTimer();
    return _startTime.AddTicks(static_cast<int64_t>(engine::Time::realtimeSinceStartup() *
                                                    engine::TimeSpan::TicksPerSecond));
}

float GameTimer::DayRemainSeconds() {
    const engine::DateTime now = Now();
    const engine::DateTime end(now.Year(), now.Month(), now.Day(), 23, 59, 59, now.Kind());
    return static_cast<float>((end - now).TotalSeconds());
}

}  // namespace MergeGame
