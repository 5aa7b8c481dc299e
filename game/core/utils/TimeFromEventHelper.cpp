#include "game/core/utils/TimeFromEventHelper.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"

namespace {

constexpr int64_t kUtcKindBit = int64_t{1} << 62;
constexpr int64_t kTickMask = kUtcKindBit - 1;

// The decimal text of a 64-bit value, all of it; none otherwise.
std::optional<int64_t> ParseWhole(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The body both helpers share: a record under a key, read through Helper's own stored format
// and compared with Helper's own clock. `who` starts each log line.
template <class Helper>
std::optional<engine::DateTime> ReadRecord(const std::string& key, const char* who) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    auto when = Helper::Unpack(text);
    if (!when) engine::Log::Warning(who, " - ", key, " holds no time: ", text);
    return when;
}

template <class Helper>
void WriteRecord(const std::string& key) {
    engine::PlayerPrefs::SetString(key, Helper::Pack(Helper::Now()));
}

template <class Helper>
engine::DateTime RecordOrMin(const std::optional<engine::DateTime>& when, const std::string& key,
                             const char* who) {
    if (!when) {
        engine::Log::Error(who, " - no recorded time for ", key);
        return engine::DateTime::MinValue();
    }
    return *when;
}

constexpr const char* kGameClock = "TimeFromEventHelper";
constexpr const char* kCalendarClock = "DailyReward TimeFromEventHelper";

}  // namespace

// ---- the gates ----

engine::TimeSpan TimeGates::Since(const std::optional<engine::DateTime>& recorded,
                                  engine::DateTime now) {
    return recorded ? now - *recorded : engine::TimeSpan::Zero();
}

bool TimeGates::HoursPassed(const std::optional<engine::DateTime>& recorded, engine::DateTime now,
                            int waitingHours) {
    if (!recorded) return true;
    const engine::TimeSpan elapsed = Since(recorded, now);
    if (elapsed.Ticks() == 0) return true;
    return elapsed.TotalHours() >= waitingHours;
}

bool TimeGates::NextDay(std::optional<int64_t> dayDiff, const std::function<void()>& onSkip) {
    if (!dayDiff) return true;
    if (*dayDiff <= 0) return false;
    if (*dayDiff >= 2 && onSkip) onSkip();
    return true;
}

std::optional<int64_t> TimeGates::DaysBetween(const std::optional<engine::DateTime>& recorded,
                                              engine::DateTime now) {
    if (!recorded) return std::nullopt;
    return (now.Date().Ticks() - recorded->Date().Ticks()) / engine::TimeSpan::TicksPerDay;
}

engine::DateTime TimeGates::EndOfLocalDay(engine::DateTime recorded) {
    const int64_t endOfDayLocal = recorded.Date().Ticks() + 23 * engine::TimeSpan::TicksPerHour +
                                  59 * engine::TimeSpan::TicksPerMinute +
                                  59 * engine::TimeSpan::TicksPerSecond;
    return engine::DateTime(endOfDayLocal - engine::DeviceClock::LocalOffsetTicks(),
                            engine::DateTimeKind::Utc);
}

// ---- the game's clock: the device clock in UTC ----

engine::DateTime TimeFromEventHelper::Now() { return engine::DateTime::UtcNow(); }

std::string TimeFromEventHelper::Pack(engine::DateTime utc) {
    return std::to_string(utc.Ticks() | kUtcKindBit);
}

std::optional<engine::DateTime> TimeFromEventHelper::Unpack(const std::string& text) {
    const std::optional<int64_t> value = ParseWhole(text);
    if (!value) return std::nullopt;
    // Only the tick count matters: every value written here carries the UTC kind.
    const int64_t ticks = *value & kTickMask;
    if (*value < 0 || ticks > engine::DateTime::MaxTicks) return std::nullopt;
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

std::optional<engine::DateTime> TimeFromEventHelper::Recorded(const std::string& key) {
    return ReadRecord<TimeFromEventHelper>(key, kGameClock);
}

void TimeFromEventHelper::OnEventExecute(const std::string& key) {
    WriteRecord<TimeFromEventHelper>(key);
}

engine::TimeSpan TimeFromEventHelper::TimeFromEvent(const std::string& key) {
    return TimeGates::Since(Recorded(key), Now());
}

engine::TimeSpan TimeFromEventHelper::TimeToNewDay(const std::string& key) {
    auto when = Recorded(key);
    if (!when) return engine::TimeSpan::Zero();
    return engine::TimeSpan(TimeGates::EndOfLocalDay(*when).Ticks() - Now().Ticks());
}

engine::DateTime TimeFromEventHelper::GetDateTimeExecuteEvent(const std::string& key) {
    return RecordOrMin<TimeFromEventHelper>(Recorded(key), key, kGameClock);
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          int waitingHours) {
    return TimeGates::HoursPassed(Recorded(key), Now(), waitingHours);
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          const std::function<void()>& onSkip) {
    return TimeGates::NextDay(TimeGates::DaysBetween(Recorded(key), Now()), onSkip);
}

// ---- the daily-reward calendar's clock: network time when set, local dates ----

namespace MetaLayer::DailyReward {

namespace {
struct Clock {
    std::function<engine::DateTime()> now;
};
}  // namespace

std::function<engine::DateTime()>& TimeFromEventHelper::GetCurrentDateTime =
    engine::PerEngine<Clock>().now;

engine::DateTime TimeFromEventHelper::Now() {
    if (GetCurrentDateTime) return GetCurrentDateTime().ToLocalTime();
    return engine::DateTime::Now();
}

std::string TimeFromEventHelper::Pack(engine::DateTime when) {
    return std::to_string(when.ToLocalTime().ToBinary());
}

std::optional<engine::DateTime> TimeFromEventHelper::Unpack(const std::string& text) {
    const std::optional<int64_t> value = ParseWhole(text);
    if (!value) return std::nullopt;
    auto when = engine::DateTime::TryFromBinary(*value);
    if (!when) return std::nullopt;
    return when->ToLocalTime();
}

std::optional<engine::DateTime> TimeFromEventHelper::Recorded(const std::string& key) {
    return ReadRecord<TimeFromEventHelper>(key, kCalendarClock);
}

void TimeFromEventHelper::OnEventExecute(const std::string& key) {
    WriteRecord<TimeFromEventHelper>(key);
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
    return RecordOrMin<TimeFromEventHelper>(Recorded(key), key, kCalendarClock);
}

int TimeFromEventHelper::DayDiffFromEvent(const std::string& key) {
    auto days = ::TimeGates::DaysBetween(Recorded(key), Now());
    return days ? static_cast<int>(*days) : 0;
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          int waitingHours) {
    return ::TimeGates::HoursPassed(Recorded(key), Now(), waitingHours);
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          const std::function<void()>& onSkip) {
    return ::TimeGates::NextDay(::TimeGates::DaysBetween(Recorded(key), Now()), onSkip);
}

}  // namespace MetaLayer::DailyReward
