#pragma once
// The daily-reward calendar's own copy of the stored-event time utility. It differs from the
// game's (::TimeFromEventHelper) in its clock: GetCurrentDateTime when set (the game points it at
// network time, so moving the device clock cannot move the calendar), else the device's local
// clock; and every date it compares is a local date. Times are stored as the decimal text of
// the packed 64-bit date-time.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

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
