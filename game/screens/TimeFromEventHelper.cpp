#include "game/screens/TimeFromEventHelper.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace {
constexpr int64_t kUtcKindBit = int64_t{1} << 62;
constexpr int64_t kTickMask = kUtcKindBit - 1;
}  // namespace

engine::DateTime TimeFromEventHelper::Now() { return engine::DateTime::UtcNow(); }

std::string TimeFromEventHelper::Pack(engine::DateTime utc) {
    return std::to_string(utc.Ticks() | kUtcKindBit);
}

std::optional<engine::DateTime> TimeFromEventHelper::Unpack(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    // Only the tick count matters: every value written here carries the UTC kind.
    const int64_t ticks = value & kTickMask;
    if (value < 0 || ticks > engine::DateTime::MaxTicks) return std::nullopt;
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

std::optional<engine::DateTime> TimeFromEventHelper::Recorded(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    auto when = Unpack(text);
    if (!when) engine::Log::Warning("TimeFromEventHelper - ", key, " holds no time: ", text);
    return when;
}

void TimeFromEventHelper::OnEventExecute(const std::string& key) {
    engine::PlayerPrefs::SetString(key, Pack(Now()));
}

engine::TimeSpan TimeFromEventHelper::TimeFromEvent(const std::string& key) {
    return TimeGates::Since(Recorded(key), Now());
}

engine::TimeSpan TimeFromEventHelper::TimeToNewDay(const std::string& key) {
    auto when = Recorded(key);
    if (!when) return engine::TimeSpan::Zero();
    return engine::TimeSpan(TimeGates::EndOfLocalDay(*when).Ticks() - Now().Ticks());
}

engine::DateTime TimeGates::EndOfLocalDay(engine::DateTime recorded) {
    const int64_t endOfDayLocal = recorded.Date().Ticks() + 23 * engine::TimeSpan::TicksPerHour +
                                  59 * engine::TimeSpan::TicksPerMinute +
                                  59 * engine::TimeSpan::TicksPerSecond;
    return engine::DateTime(endOfDayLocal - engine::DeviceClock::LocalOffsetTicks(),
                            engine::DateTimeKind::Utc);
}

std::optional<int64_t> TimeGates::DaysBetween(const std::optional<engine::DateTime>& recorded,
                                              engine::DateTime now) {
    if (!recorded) return std::nullopt;
    return (now.Date().Ticks() - recorded->Date().Ticks()) / engine::TimeSpan::TicksPerDay;
}

engine::DateTime TimeFromEventHelper::GetDateTimeExecuteEvent(const std::string& key) {
    auto when = Recorded(key);
    if (!when) {
        engine::Log::Error("TimeFromEventHelper - no recorded time for ", key);
        return engine::DateTime::MinValue();
    }
    return *when;
}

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

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          int waitingHours) {
    return TimeGates::HoursPassed(Recorded(key), Now(), waitingHours);
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          const std::function<void()>& onSkip) {
    return TimeGates::NextDay(TimeGates::DaysBetween(Recorded(key), Now()), onSkip);
}
