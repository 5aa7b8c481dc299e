#pragma once
// Schedule records of live events and seasonal features, as remote configuration sends them:
// a start, an optional end and an optional loop that cuts the running time into numbered
// seasons with pauses between them. Also the remote event list ("GameEvent") and the fixed
// identities of the known events.
//
// Dates carry no zone: they are wall-clock times compared as such. Every date test takes an
// optional date and uses the device's local time without one. Callers ask IsValid first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace EventLoopType {
inline constexpr const char* NONE = "none";
inline constexpr const char* HOUR = "hour";
inline constexpr const char* DAY = "day";
inline constexpr const char* MONTH = "month";
}  // namespace EventLoopType

class EventLoopConfig {
public:
    std::string type;
    int32_t value = -1;
    int32_t delay = -1;

    // Logs the problem and answers false for an unknown type or a negative value or delay.
    bool IsValid() const;
    // Hours or days by the type; none for "none" and "month".
    std::optional<engine::TimeSpan> SeasonTimeSpan() const;
    std::optional<engine::TimeSpan> DelayTimeSpan() const;

    // Fields by name; missing ones keep their defaults. False when a field has the wrong kind.
    bool Read(const nlohmann::json& j);
};

class DefaultEventConfig {
public:
    virtual ~DefaultEventConfig() = default;

    // Accepted date forms, in the order they are tried. Hours run 00 to 23.
    static const std::vector<std::string>& SUPPORTED_FORMATS();

    std::string _key;
    bool enable = false;
    std::string startDate;
    std::string endDate;
    std::optional<EventLoopConfig> loop;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    // "startDate" read; 2100-01-01 when missing or unreadable, so such an event never starts.
    engine::DateTime StartDate() const;
    // "endDate" read; none when empty or unreadable.
    std::optional<engine::DateTime> EndDate() const;
    bool IsLoop() const;
    bool IsLoopForever() const;

    // Logs the first problem as a warning "EventConfig <key>: ..." and answers false.
    bool IsValid() const;
    bool IsInEvent(std::optional<engine::DateTime> date = {}) const;
    bool IsPreEvent(std::optional<engine::DateTime> date = {}) const;
    bool IsEndEvent(std::optional<engine::DateTime> date = {}) const;
    bool IsInSeason(std::optional<engine::DateTime> date = {}) const;
    bool IsInDelayTime(std::optional<engine::DateTime> date = {}) const;
    // 1-based season; -1 outside the event.
    int32_t GetSeason(std::optional<engine::DateTime> date = {}) const;
    std::optional<engine::DateTime> GetSeasonStartDate(int32_t season) const;
    std::optional<engine::DateTime> GetSeasonEndDate(int32_t season) const;

    // Fields by name; missing ones keep their defaults. Derived records read their own fields
    // after calling this. False when a field has the wrong kind.
    virtual bool Read(const nlohmann::json& j);

    // A date in one of the accepted forms, or none.
    static std::optional<engine::DateTime> ParseDate(const std::string& text);

private:
    static engine::DateTime Local(std::optional<engine::DateTime> date);
    // Calendar months between the start's month and the date's, as an absolute count.
    int64_t MonthsFromStart(engine::DateTime date) const;
    // The seconds of a period of an hour or day loop (season plus pause).
    double PeriodSeconds() const;
};

namespace GameEventUtils {
// fromDate <= date < toDate.
bool DateTimeInRange(engine::DateTime date, engine::DateTime fromDate, engine::DateTime toDate);
}  // namespace GameEventUtils

namespace QVXGameEvent {
// One entry of the remote event list: the remote key of a schedule record and the id of the
// event that owns it.
struct GameEventData {
    std::string key;
    std::string type;
};
}  // namespace QVXGameEvent

// The remote value "GameEvent": the list of schedule records and their events.
struct GameEventConfig {
    std::vector<QVXGameEvent::GameEventData> events;

    // The list in `text`, or none with the reader's message in *error. A list without an
    // "events" array reads as empty; entries that are not objects of strings are skipped.
    static std::optional<GameEventConfig> Parse(const std::string& text,
                                                std::string* error = nullptr);
};

// The identity of one live event: its id keys its list entries, its store file and the "type"
// of its analytics events. Each identity exists once per process; compared by id.
class GameEventInfo {
public:
    GameEventInfo(std::string id, std::string name) : Id(std::move(id)), Name(std::move(name)) {}
    const std::string Id;
    const std::string Name;

    bool IsSameId(const GameEventInfo* other) const { return other && other->Id == Id; }
};

namespace GameEventConstant {
extern const GameEventInfo* const MISSION_PASS;
extern const GameEventInfo* const WEEKLY_CHALLENGE;
extern const GameEventInfo* const TOURNAMENT;
extern const GameEventInfo* const MAGIC_CAULDRON;
extern const GameEventInfo* const BUTTERFLY_CHALLENGE;
extern const GameEventInfo* const PERSONAL_WINSTREAK_CHALLENGE;
// Mission pass, weekly challenge, tournament, butterfly challenge, personal winstreak.
const std::vector<const GameEventInfo*>& GameEvents();
}  // namespace GameEventConstant
