#pragma once
// When something last happened, by name: the moment of an event is kept in the settings store
// as the decimal text of its packed UTC time (.NET's ToBinary: the tick count plus 2^62), and
// the gates answer whether N hours have passed or a new calendar day has begun since. It reads
// the device clock in UTC, never network time. Nothing here records by itself: the caller
// records with OnEventExecute when the paced thing happens.
//
// The daily-reward calendar keeps its own clock of the same name, below
// (MetaLayer::DailyReward::TimeFromEventHelper); the two are not interchangeable. Both share one
// body: a record under a key, read back through the helper's own clock and stored format.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

// The gates over a stored time, shared by the game's clock and the daily reward's.
struct TimeGates {
    // now minus recorded; zero without a record.
    static engine::TimeSpan Since(const std::optional<engine::DateTime>& recorded,
                                  engine::DateTime now);
    // Open without a record, at zero elapsed time, or once waitingHours have passed.
    static bool HoursPassed(const std::optional<engine::DateTime>& recorded, engine::DateTime now,
                            int waitingHours);
    // Open without a record (no dayDiff) or on a later date; onSkip first when days were skipped.
    static bool NextDay(std::optional<int64_t> dayDiff, const std::function<void()>& onSkip);
    // UTC calendar days from the recorded date to now's; none without a record.
    static std::optional<int64_t> DaysBetween(const std::optional<engine::DateTime>& recorded,
                                              engine::DateTime now);
    // 23:59:59 on the recorded UTC date read as the device's local time, taken back to UTC.
    static engine::DateTime EndOfLocalDay(engine::DateTime recorded);
};

class TimeFromEventHelper {
public:
    // The device clock, in UTC.
    static engine::DateTime Now();
    // Records now under key.
    static void OnEventExecute(const std::string& key);
    // Now minus the recorded time (negative when the clock was set back); zero without one.
    static engine::TimeSpan TimeFromEvent(const std::string& key);
    // From now to 23:59:59 device-local time of the recorded UTC date; zero without a record,
    // negative once that moment has passed.
    static engine::TimeSpan TimeToNewDay(const std::string& key);
    // The recorded time. Callers test the key first: without a record (or with text that is not
    // a packed time) it logs and answers DateTime::MinValue.
    static engine::DateTime GetDateTimeExecuteEvent(const std::string& key);
    // Every-N-hours gate: open without a record, at zero elapsed time, or once N hours passed.
    static bool MeetConditionToExecuteNextEvent(const std::string& key, int waitingHours);
    // Calendar-day gate (UTC dates): open without a record, or when the date of now is after the
    // recorded date; when two or more dates lie between, onSkip runs first (when given).
    static bool MeetConditionToExecuteNextEvent(const std::string& key,
                                                const std::function<void()>& onSkip = nullptr);

    // The stored text of a UTC instant, and back; none for text that is not one.
    static std::string Pack(engine::DateTime utc);
    static std::optional<engine::DateTime> Unpack(const std::string& text);

private:
    // The recorded time, none when absent or unreadable (a record that cannot be read counts
    // as absent, so its gate opens and the next record replaces it).
    static std::optional<engine::DateTime> Recorded(const std::string& key);
};

// The daily-reward calendar's clock. It differs from the game's in its clock: GetCurrentDateTime
// when set (the game points it at network time, so moving the device clock cannot move the
// calendar), else the device's local clock; and every date it compares is a local date. Times
// are stored as the decimal text of the packed 64-bit date-time.
namespace MetaLayer::DailyReward {

class TimeFromEventHelper {
public:
    // When set, Now() answers it; reset with every engine.
    static std::function<engine::DateTime()>& GetCurrentDateTime;  // per engine
    // GetCurrentDateTime's value, else the device clock; always as a local time.
    static engine::DateTime Now();

    static void OnEventExecute(const std::string& key);
    // Now minus the stored time; zero without one.
    static engine::TimeSpan TimeFromEvent(const std::string& key);
    // From now to 23:59:59 of the stored local date; zero without one.
    static engine::TimeSpan TimeToNewDay(const std::string& key);
    // The stored time; MinValue (logged) without one.
    static engine::DateTime GetDateTimeExecuteEvent(const std::string& key);
    // Whole local days from the stored date to today's, negative when the stored date is later;
    // 0 without one.
    static int DayDiffFromEvent(const std::string& key);
    // Every-N-hours gate: open without a record, at zero elapsed time, or once N hours passed.
    static bool MeetConditionToExecuteNextEvent(const std::string& key, int waitingHours);
    // Calendar-day gate: open without a record or on a later date; when two or more days lie
    // between, onSkip runs first.
    static bool MeetConditionToExecuteNextEvent(const std::string& key,
                                                const std::function<void()>& onSkip = nullptr);

    static std::string Pack(engine::DateTime when);
    static std::optional<engine::DateTime> Unpack(const std::string& text);
    // The stored time, none when absent or unreadable.
    static std::optional<engine::DateTime> Recorded(const std::string& key);
};

}  // namespace MetaLayer::DailyReward
