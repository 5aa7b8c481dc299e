#pragma once
// Keyed event times kept in one live event's own store, so that they travel with its file; the
// times are packed and the gates answered as the game's own clock does (TimeGates). Store gives
// `static std::optional<std::string> Read(key)` (none when absent), `static void Write(key,
// text)` and `static std::string LogPrefix()`.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "game/core/utils/TimeFromEventHelper.h"

template <class Store>
class EventStoreTimes {
public:
    static engine::DateTime Now() { return ::TimeFromEventHelper::Now(); }
    static void OnEventExecute(const std::string& key) {
        Store::Write(key, ::TimeFromEventHelper::Pack(Now()));
    }
    static engine::TimeSpan TimeFromEvent(const std::string& key) {
        return TimeGates::Since(Recorded(key), Now());
    }
    static engine::TimeSpan TimeToNewDay(const std::string& key) {
        const auto when = Recorded(key);
        if (!when) return engine::TimeSpan::Zero();
        return engine::TimeSpan(TimeGates::EndOfLocalDay(*when).Ticks() - Now().Ticks());
    }
    // MinValue (logged) without a record.
    static engine::DateTime GetDateTimeExecuteEvent(const std::string& key) {
        const auto when = Recorded(key);
        if (!when) {
            engine::Log::Error(Store::LogPrefix(), "no recorded time for ", key);
            return engine::DateTime::MinValue();
        }
        return *when;
    }
    static bool MeetConditionToExecuteNextEvent(const std::string& key, int waitingHours) {
        return TimeGates::HoursPassed(Recorded(key), Now(), waitingHours);
    }
    static bool MeetConditionToExecuteNextEvent(const std::string& key,
                                                const std::function<void()>& onSkip = nullptr) {
        return TimeGates::NextDay(TimeGates::DaysBetween(Recorded(key), Now()), onSkip);
    }

private:
    // A text that is no packed time counts as absent, so its gate opens and the next record
    // replaces it.
    static std::optional<engine::DateTime> Recorded(const std::string& key) {
        const std::optional<std::string> text = Store::Read(key);
        if (!text) return std::nullopt;
        auto when = ::TimeFromEventHelper::Unpack(*text);
        if (!when) engine::Log::Warning(Store::LogPrefix(), key, " holds no time: ", *text);
        return when;
    }
};
