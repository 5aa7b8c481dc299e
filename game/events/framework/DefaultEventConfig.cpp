/*
 * Answers from a live event's schedule record whether the event runs, which season it is in and
 * when a season begins and ends. Read copies JSON fields into the record, IsValid judges them, and
 * the date questions parse the date text afresh on each call, so a changed field takes effect at
 * once. Questions about a date pass through IsInEvent before any period is counted. Hour and day
 * loops measure exact spans, while month loops count calendar months. The rest reads the remote
 * event list and defines the fixed event identities.
 */
#include "game/events/framework/DefaultEventConfig.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

bool IsKnownLoopType(const std::string& t) {
    return t == EventLoopType::NONE || t == EventLoopType::HOUR || t == EventLoopType::DAY ||
           t == EventLoopType::MONTH;
}

// A string field; false when present with another kind.
bool ReadString(const nlohmann::json& j, const char* name, std::string& out) {
    // A missing or null field counts as success and leaves out untouched, so defaults survive. The
    // contains test must come first, because indexing a const json object with an absent key is
    // undefined.
    if (!j.contains(name) || j[name].is_null()) return true;
    if (!j[name].is_string()) return false;
    out = j[name].get<std::string>();
    return true;
}

bool ReadInt32(const nlohmann::json& j, const char* name, int32_t& out) {
    if (!j.contains(name) || j[name].is_null()) return true;
    const auto& v = j[name];
    if (v.is_number_integer()) {
        // Widened to 64 bits before the range test, so 3000000000 is refused instead of being cut
        // down to a wrong int32.
        const int64_t n = v.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = static_cast<int32_t>(n);
        return true;
    }
    return false;
}

// Year 2024 with index 14 gives 2025 and month 3, so 1 March 2025. The index must not be negative,
// or the remainder could give a month below 1.
DateTime FirstOfMonth(int64_t year, int64_t monthIndex0) {
    // monthIndex0 counts months from January of `year`, from 0.
    const int64_t y = year + monthIndex0 / 12;
    const int m = static_cast<int>(monthIndex0 % 12) + 1;
    if (y > 9999) return DateTime::MaxValue();
    return DateTime(static_cast<int>(y), m, 1);
}

}  // namespace

// --- EventLoopConfig ---

bool EventLoopConfig::IsValid() const {
    if (!IsKnownLoopType(type)) {
        engine::Log::Error("EventLoopConfig: type not found.");
        return false;
    }
    // A "none" loop skips the number checks and may keep the default -1 in both fields. For the
    // other types that default makes a missing field fail.
    if (type != EventLoopType::NONE && value < 0) {
        engine::Log::Error("EventLoopConfig: value negative.");
        return false;
    }
    if (type != EventLoopType::NONE && delay < 0) {
        engine::Log::Error("EventLoopConfig: delay negative.");
        return false;
    }
    return true;
}

std::optional<TimeSpan> EventLoopConfig::SeasonTimeSpan() const {
    if (type == EventLoopType::HOUR) return TimeSpan(value * TimeSpan::TicksPerHour);
    if (type == EventLoopType::DAY) return TimeSpan(value * TimeSpan::TicksPerDay);
    return std::nullopt;
}

std::optional<TimeSpan> EventLoopConfig::DelayTimeSpan() const {
    if (type == EventLoopType::HOUR) return TimeSpan(delay * TimeSpan::TicksPerHour);
    if (type == EventLoopType::DAY) return TimeSpan(delay * TimeSpan::TicksPerDay);
    return std::nullopt;
}

bool EventLoopConfig::Read(const nlohmann::json& j) {
    if (!j.is_object()) return false;
    return ReadString(j, "type", type) && ReadInt32(j, "value", value) &&
           ReadInt32(j, "delay", delay);
}

// --- DefaultEventConfig ---

const std::vector<std::string>& DefaultEventConfig::SUPPORTED_FORMATS() {
    // A 24-hour clock: remote records start events in the afternoon too.
    static const std::vector<std::string> formats = {"yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss"};
    return formats;
}

std::optional<DateTime> DefaultEventConfig::ParseDate(const std::string& text) {
    if (text.empty()) return std::nullopt;
    for (const std::string& format : SUPPORTED_FORMATS()) {
        DateTime d;
        if (DateTime::TryParseExact(text, format, d, engine::DateStyles::None,
                                    engine::DateCulture::Invariant))
            return d;
    }
    return std::nullopt;
}

DateTime DefaultEventConfig::Local(std::optional<DateTime> date) {
    return date ? *date : DateTime::Now();
}

DateTime DefaultEventConfig::StartDate() const {
    if (auto d = ParseDate(startDate)) return *d;
    return DateTime(2100, 1, 1);
}

std::optional<DateTime> DefaultEventConfig::EndDate() const { return ParseDate(endDate); }

bool DefaultEventConfig::IsLoop() const { return loop && loop->type != EventLoopType::NONE; }

// Looks at the raw text, not the parsed date: an end date that is present but unreadable does not
// make the loop endless, and IsInEvent then answers false.
bool DefaultEventConfig::IsLoopForever() const { return IsLoop() && endDate.empty(); }

// Stops at the first failure. The loop object is required even for a one-off event, which states
// type "none", and testing for it early lets the last check dereference it. A bad loop logs its
// own error before this warning.
bool DefaultEventConfig::IsValid() const {
    auto fail = [this](const char* why) {
        engine::Log::Warning("EventConfig ", _key, why);
        return false;
    };
    if (startDate.empty()) return fail(": startDate is required.");
    if (!ParseDate(startDate)) return fail(": startDate is invalid.");
    if (!loop) return fail(": loop is required.");
    if (!IsLoopForever() && endDate.empty()) return fail(": endDate is required.");
    if (!endDate.empty() && !ParseDate(endDate)) return fail(": endDate is invalid.");
    if (!loop->IsValid()) return fail(": EventLoopConfig is not valid.");
    return true;
}

bool DefaultEventConfig::IsInEvent(std::optional<DateTime> date) const {
    const DateTime d = Local(date);
    if (IsLoopForever()) return d >= StartDate();
    const auto end = EndDate();
    // A record with neither an end nor an endless loop is invalid; it is never running.
    return end && GameEventUtils::DateTimeInRange(d, StartDate(), *end);
}

bool DefaultEventConfig::IsPreEvent(std::optional<DateTime> date) const {
    return Local(date) < StartDate();
}

bool DefaultEventConfig::IsEndEvent(std::optional<DateTime> date) const {
    if (IsLoopForever()) return false;
    const auto end = EndDate();
    return end && Local(date) >= *end;
}

// The day plays no part: 31 January to 1 February counts as 1. November 2024 to February 2025 is 1
// * 12 + (2 - 11) = 3. The absolute value hides which side of the start the date is on, so callers
// check IsInEvent first.
int64_t DefaultEventConfig::MonthsFromStart(DateTime date) const {
    const DateTime start = StartDate();
    return std::llabs(static_cast<int64_t>(date.Year() - start.Year()) * 12 +
                      (date.Month() - start.Month()));
}

// Needs an hour or day loop, since the other types have no spans to dereference; both callers test
// the type beforehand.
double DefaultEventConfig::PeriodSeconds() const {
    return (*loop->SeasonTimeSpan() + *loop->DelayTimeSpan()).TotalSeconds();
}

bool DefaultEventConfig::IsInSeason(std::optional<DateTime> date) const {
    const DateTime d = Local(date);
    if (!IsInEvent(d)) return false;
    if (!IsLoop()) return true;
    if (loop->type == EventLoopType::MONTH) {
        const int64_t m = MonthsFromStart(d);
        // With value 2 and delay 1 the period is 3 months: months 0 and 1 are in season, month 2
        // is the pause, and month 3 has remainder 0 and opens the next season.
        const int64_t p = static_cast<int64_t>(loop->value) + loop->delay;
        // With value and delay both 0 the division is avoided; m is not below 0, so the answer is
        // false.
        const int64_t rest = p == 0 ? m : m % p;
        return rest < loop->value;
    }
    if (loop->type != EventLoopType::HOUR && loop->type != EventLoopType::DAY) return false;
    // For an hour loop of value 2 and delay 1, P is 10800 and S is 7200. Four hours in, 14400
    // leaves 3600 and the season runs; two and a half hours in, 9000 is past S and falls in the
    // pause.
    const double e = (d - StartDate()).TotalSeconds();
    const double P = PeriodSeconds();
    const double S = loop->SeasonTimeSpan()->TotalSeconds();
    return std::fmod(e, P) < S;  // a zero period gives NaN: never in season
}

bool DefaultEventConfig::IsInDelayTime(std::optional<DateTime> date) const {
    // Resolved once so that both tests judge the same instant; without a date each would read the
    // clock for itself.
    const DateTime d = Local(date);
    return IsInEvent(d) && !IsInSeason(d);
}

// A pause carries the number of the season before it. With a period of 3 hours, 2.5 hours in gives
// season 1 and 4 hours in gives floor(1.33 + 1) = 2.
int32_t DefaultEventConfig::GetSeason(std::optional<DateTime> date) const {
    const DateTime d = Local(date);
    if (!IsInEvent(d)) return -1;
    if (!IsLoop()) return 1;
    if (loop->type == EventLoopType::MONTH) {
        const int64_t p = static_cast<int64_t>(loop->value) + loop->delay;
        if (p == 0) return 1;
        return static_cast<int32_t>(MonthsFromStart(d) / p + 1);
    }
    if (loop->type != EventLoopType::HOUR && loop->type != EventLoopType::DAY) return -1;
    const double P = PeriodSeconds();
    if (P <= 0) return 1;  // a zero period never runs a season; its number stays the first
    return static_cast<int32_t>(std::floor((d - StartDate()).TotalSeconds() / P + 1));
}

std::optional<DateTime> DefaultEventConfig::GetSeasonStartDate(int32_t season) const {
    if (season < 1) return std::nullopt;
    const DateTime start = StartDate();
    if (!IsLoop()) return season == 1 ? std::optional<DateTime>(start) : std::nullopt;
    DateTime computed;
    if (loop->type == EventLoopType::MONTH) {
        const int64_t c =
            (start.Month() - 1) + (static_cast<int64_t>(loop->value) + loop->delay) * (season - 1);
        computed = FirstOfMonth(start.Year(), c);
        // Season 1 computes to the first of the start month, which can lie before the event; a
        // start on 15 January stays 15 January.
        if (computed < start) computed = start;
    } else if (loop->type == EventLoopType::HOUR || loop->type == EventLoopType::DAY) {
        const TimeSpan period = *loop->SeasonTimeSpan() + *loop->DelayTimeSpan();
        computed = start.AddTicks(period.ticks * (season - 1));
    } else {
        return std::nullopt;
    }
    if (!endDate.empty()) {
        if (auto end = EndDate(); end && computed >= *end) return std::nullopt;
    }
    return computed;
}

std::optional<DateTime> DefaultEventConfig::GetSeasonEndDate(int32_t season) const {
    if (season < 1) return std::nullopt;
    if (!IsLoop()) return season == 1 ? EndDate() : std::nullopt;
    const auto seasonStart = GetSeasonStartDate(season);
    if (!seasonStart) return std::nullopt;
    DateTime computed;
    if (loop->type == EventLoopType::MONTH) {
        // Month() counts from 1 and the index from 0, so this is the month after the season.
        // January with value 1 gives index 1, and 1 February less a second is 31 January 23:59:59.
        // Hour and day loops return the first instant after the season instead.
        const int64_t d = (seasonStart->Month()) + static_cast<int64_t>(loop->value) - 1;
        computed = FirstOfMonth(seasonStart->Year(), d).AddSeconds(-1);
    } else {
        // GetSeasonStartDate gives none for an unknown type, so the loop is by hour or day here
        // and the span exists.
        computed = *seasonStart + *loop->SeasonTimeSpan();
    }
    if (!endDate.empty()) {
        if (auto end = EndDate(); end && computed >= *end) return end;
    }
    return computed;
}

bool DefaultEventConfig::Read(const nlohmann::json& j) {
    if (!j.is_object()) return false;
    if (!ReadString(j, "_key", _key) || !ReadString(j, "startDate", startDate) ||
        !ReadString(j, "endDate", endDate))
        return false;
    if (j.contains("enable") && !j["enable"].is_null()) {
        if (!j["enable"].is_boolean()) return false;
        enable = j["enable"].get<bool>();
    }
    if (j.contains("loop") && !j["loop"].is_null()) {
        // Stored only once fully read: a bad loop leaves the old one in place, and a good one
        // replaces it whole instead of merging.
        EventLoopConfig l;
        if (!l.Read(j["loop"])) return false;
        loop = l;
    }
    return true;
}

bool GameEventUtils::DateTimeInRange(DateTime date, DateTime fromDate, DateTime toDate) {
    return fromDate <= date && date < toDate;
}

// --- the event list ---

std::optional<GameEventConfig> GameEventConfig::Parse(const std::string& text, std::string* error) {
    const auto doc = engine::ParseJson(text, error);
    if (!doc) return std::nullopt;
    GameEventConfig config;
    if (!doc->is_object() || !doc->contains("events") || !(*doc)["events"].is_array())
        return config;
    for (const auto& e : (*doc)["events"]) {
        if (!e.is_object()) continue;
        QVXGameEvent::GameEventData entry;
        const auto key = e.find("key");
        const auto type = e.find("type");
        // An object whose key or type is missing or not a string is still added with that field
        // empty, so users of the list must expect empty text.
        if (key != e.end() && key->is_string()) entry.key = key->get<std::string>();
        if (type != e.end() && type->is_string()) entry.type = type->get<std::string>();
        config.events.push_back(std::move(entry));
    }
    return config;
}

// --- identities ---

namespace GameEventConstant {
namespace {
const GameEventInfo kMissionPass("missionpass", "Mission Pass");
const GameEventInfo kWeekly("collectobject", "Weekly Challenge");
const GameEventInfo kTournament("tournamentV2", "Tournament");
const GameEventInfo kCauldron("magiccauldron", "Magic Cauldron");
const GameEventInfo kButterfly("butterflychallenge", "Butterfly Challenge");
const GameEventInfo kWinstreak("personalwinstreak", "Personal Winstreak");
}  // namespace
const GameEventInfo* const MISSION_PASS = &kMissionPass;
const GameEventInfo* const WEEKLY_CHALLENGE = &kWeekly;
const GameEventInfo* const TOURNAMENT = &kTournament;
const GameEventInfo* const MAGIC_CAULDRON = &kCauldron;
const GameEventInfo* const BUTTERFLY_CHALLENGE = &kButterfly;
const GameEventInfo* const PERSONAL_WINSTREAK_CHALLENGE = &kWinstreak;

// The magic cauldron has an identity but is not in this list, so code that walks the list does not
// meet it.
const std::vector<const GameEventInfo*>& GameEvents() {
    static const std::vector<const GameEventInfo*> list = {MISSION_PASS, WEEKLY_CHALLENGE,
                                                           TOURNAMENT, BUTTERFLY_CHALLENGE,
                                                           PERSONAL_WINSTREAK_CHALLENGE};
    return list;
}
}  // namespace GameEventConstant
