#include "game/shop/TimeFromEventHelper.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/screens/TimeFromEventHelper.h"

namespace MetaLayer::DailyReward {

namespace {
struct Clock {
    std::function<engine::DateTime()> now;
};
}  // namespace

std::function<engine::DateTime()>& TimeFromEventHelper::GetCurrentDateTime =
    engine::PerEngine<Clock>().now;

namespace {

int64_t DayNumber(engine::DateTime local) {
    return local.Date().Ticks() / engine::TimeSpan::TicksPerDay;
}
}  // namespace

engine::DateTime TimeFromEventHelper::Now() {
    if (GetCurrentDateTime) return GetCurrentDateTime().ToLocalTime();
    return engine::DateTime::Now();
}

std::string TimeFromEventHelper::Pack(engine::DateTime when) {
    return std::to_string(when.ToLocalTime().ToBinary());
}

std::optional<engine::DateTime> TimeFromEventHelper::Unpack(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    auto when = engine::DateTime::TryFromBinary(value);
    if (!when) return std::nullopt;
    return when->ToLocalTime();
}

std::optional<engine::DateTime> TimeFromEventHelper::Recorded(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    auto when = Unpack(text);
    if (!when)
        engine::Log::Warning("DailyReward TimeFromEventHelper - ", key, " holds no time: ", text);
    return when;
}

void TimeFromEventHelper::OnEventExecute(const std::string& key) {
    engine::PlayerPrefs::SetString(key, Pack(Now()));
}

engine::TimeSpan TimeFromEventHelper::TimeFromEvent(const std::string& key) {
    return ::TimeGates::Since(Recorded(key), Now());
}

engine::TimeSpan TimeFromEventHelper::TimeToNewDay(const std::string& key) {
    auto when = Recorded(key);
    if (!when) return engine::TimeSpan::Zero();
    const engine::DateTime endOfDay(
        when->Date().Ticks() + engine::TimeSpan::TicksPerDay - engine::TimeSpan::TicksPerSecond,
        engine::DateTimeKind::Local);
    return endOfDay - Now();
}

engine::DateTime TimeFromEventHelper::GetDateTimeExecuteEvent(const std::string& key) {
    auto when = Recorded(key);
    if (!when) {
        engine::Log::Error("DailyReward TimeFromEventHelper - no recorded time for ", key);
        return engine::DateTime::MinValue();
    }
    return *when;
}

int TimeFromEventHelper::DayDiffFromEvent(const std::string& key) {
    auto when = Recorded(key);
    if (!when) return 0;
    return static_cast<int>(DayNumber(Now()) - DayNumber(*when));
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          int waitingHours) {
    return ::TimeGates::HoursPassed(Recorded(key), Now(), waitingHours);
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          const std::function<void()>& onSkip) {
    auto when = Recorded(key);
    if (!when) return ::TimeGates::NextDay(std::nullopt, onSkip);
    return ::TimeGates::NextDay(DayNumber(Now()) - DayNumber(*when), onSkip);
}

}  // namespace MetaLayer::DailyReward
