/*
 * Checks how an event record read from JSON turns its start date, end date and loop into an event
 * state and a numbered season. Record() builds a config from text, and the tables probe it with
 * dates just before and at each boundary. Seasons count from 1, and -1 stands for a date outside
 * the event. The last tests cover the list of events and the comparison of event identities.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "support/EngineFixture.h"

using engine::DateTime;

namespace {

class EventSchedule : public testing_support::EngineFixture {
protected:
    // Parses the text and reads it under the key Sched, which the validity messages repeat. The
    // check inside is an EXPECT because gtest's ASSERT macros return without a value and so cannot
    // be used in a function that returns one.
    static DefaultEventConfig Record(const std::string& json) {
        DefaultEventConfig c;
        c.SetKey("Sched");
        EXPECT_TRUE(c.Read(nlohmann::json::parse(json))) << json;
        return c;
    }
    // Matches a part of a line, so the expected text may have other words around it in the log.
    bool LoggedLine(const std::string& line) const {
        for (const auto& l : LogLines())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
};

TEST_F(EventSchedule, ValidityNamesTheFirstProblem) {
    struct Case {
        const char* json;
        bool valid;
        // Text that some log line must contain, or null when the log is not checked.
        const char* logged;
    } cases[] = {
        {R"({"startDate":"","endDate":"2027-02-01","loop":{"type":"none"}})", false,
         "EventConfig Sched: startDate is required."},
        {R"({"startDate":"2027/01/01","endDate":"2027-02-01","loop":{"type":"none"}})", false,
         "EventConfig Sched: startDate is invalid."},
        {R"({"startDate":"2027-01-01","endDate":"2027-02-01"})", false,
         "EventConfig Sched: loop is required."},
        {R"({"startDate":"2027-01-01","loop":{"type":"none"}})", false,
         "EventConfig Sched: endDate is required."},
        {R"({"startDate":"2027-01-01","endDate":"soon","loop":{"type":"none"}})", false,
         "EventConfig Sched: endDate is invalid."},
        {R"({"startDate":"2027-01-01","loop":{"type":"days","value":1,"delay":0}})", false,
         "EventLoopConfig: type not found."},
        {R"({"startDate":"2027-01-01","loop":{"type":"Hour","value":1,"delay":0}})", false,
         "EventConfig Sched: EventLoopConfig is not valid."},
        {R"({"startDate":"2027-01-01","loop":{"type":"day","delay":0}})", false,
         "EventLoopConfig: value negative."},
        {R"({"startDate":"2027-01-01","loop":{"type":"day","value":3}})", false,
         "EventLoopConfig: delay negative."},
        {R"({"startDate":"2027-01-01","loop":{"type":"day","value":0,"delay":0}})", true, nullptr},
        {R"({"startDate":"2027-01-01","endDate":"2027-02-01","loop":{"type":"none"}})", true,
         nullptr},
        {R"({"startDate":"2099-12-31 23:59:59","loop":{"type":"day","value":7,"delay":0}})", true,
         nullptr},
        // Afternoon starts read on a 24-hour clock.
        {R"({"startDate":"2027-01-01 15:30:00","endDate":"2027-01-02 23:00:00","loop":{"type":"none"}})",
         true, nullptr},
        {R"({"startDate":"2027-01-01 24:00:00","endDate":"2027-01-02","loop":{"type":"none"}})",
         false, "EventConfig Sched: startDate is invalid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Without this a message left by an earlier case could satisfy the check of the current
        // one.
        ClearLog();
        EXPECT_EQ(Record(c.json).IsValid(), c.valid);
        if (c.logged) {
            EXPECT_TRUE(LoggedLine(c.logged));
        }
    }
}

TEST_F(EventSchedule, DatesReadTwentyFourHourTimesAndFallBackWhenUnreadable) {
    auto c = Record(
        R"({"startDate":"2027-03-05 13:00:00","endDate":"2027-03-05 23:59:59","loop":{"type":"none"}})");
    // The start is itself inside the event: 12:59:59 is still before it and 13:00:00 is in.
    EXPECT_EQ(c.StartDate(), DateTime(2027, 3, 5, 13, 0, 0));
    EXPECT_EQ(*c.EndDate(), DateTime(2027, 3, 5, 23, 59, 59));
    EXPECT_FALSE(c.IsInEvent(DateTime(2027, 3, 5, 12, 59, 59)));
    EXPECT_TRUE(c.IsInEvent(DateTime(2027, 3, 5, 13, 0, 0)));

    auto bad = Record(
        R"({"startDate":"2027-03-05T13:00:00","endDate":"","loop":{"type":"day","value":1,"delay":0}})");
    // The T between date and time is not accepted, so the start falls back to 2100-01-01. That
    // keeps an event with an unreadable start in the future instead of opening it at once. An
    // empty end date reads as no end.
    EXPECT_EQ(bad.StartDate(), DateTime(2100, 1, 1));
    EXPECT_TRUE(bad.IsPreEvent(DateTime(2099, 12, 31)));
    EXPECT_FALSE(bad.EndDate());
}

TEST_F(EventSchedule, EndIsExclusive) {
    auto c = Record(R"({"startDate":"2027-01-01","endDate":"2027-01-08","loop":{"type":"none"}})");
    const DateTime end(2027, 1, 8);
    // The event covers start <= date < end. With the end at 2027-01-08 00:00:00, 23:59:59 on the
    // 7th is the last second inside, and at midnight the event is already over.
    EXPECT_TRUE(c.IsInEvent(end.AddSeconds(-1)));
    EXPECT_FALSE(c.IsEndEvent(end.AddSeconds(-1)));
    EXPECT_FALSE(c.IsInEvent(end));
    EXPECT_TRUE(c.IsEndEvent(end));
    EXPECT_TRUE(c.IsPreEvent(DateTime(2026, 12, 31, 23, 59, 59)));
    EXPECT_EQ(c.GetSeason(end), -1);
    EXPECT_EQ(c.GetSeason(DateTime(2027, 1, 3)), 1);
    // An event without a loop has the single season 1, whose bounds are those of the event.
    // Numbers 0 and 2 name no season and give no date.
    EXPECT_EQ(c.GetSeasonStartDate(1), DateTime(2027, 1, 1));
    EXPECT_EQ(c.GetSeasonEndDate(1), end);
    EXPECT_FALSE(c.GetSeasonStartDate(2));
    EXPECT_FALSE(c.GetSeasonStartDate(0));
    EXPECT_FALSE(c.GetSeasonEndDate(0));

    auto forever =
        Record(R"({"startDate":"2027-01-01","loop":{"type":"day","value":1,"delay":0}})");
    // With a loop and no end date the event stays open however far ahead the date is.
    EXPECT_TRUE(forever.IsInEvent(DateTime(2090, 1, 1)));
    EXPECT_FALSE(forever.IsEndEvent(DateTime(2090, 1, 1)));
}

// Seasons of the three loop kinds, probed on both sides of each boundary.
TEST_F(EventSchedule, SeasonsOfDayMonthAndHourLoopsAtTheirBoundaries) {
    const DateTime start(2027, 1, 15, 10, 0, 0);
    struct Case {
        // Just the loop object; the test body joins it to a fixed start date to make the full
        // record.
        const char* loop;
        DateTime date;
        // The season the date belongs to. A date in the pause after a season still carries that
        // season's number, and a date before the start gives -1.
        int season;
        // False in the pause between two seasons and before the start. A loop whose value is 0 has
        // no playing time, so its dates are never in season here.
        bool inSeason;
    } cases[] = {
        {R"({"type":"day","value":7,"delay":0})", DateTime(2027, 1, 15, 10, 0, 0), 1, true},
        {R"({"type":"day","value":7,"delay":0})", DateTime(2027, 1, 22, 9, 59, 59), 1, true},
        {R"({"type":"day","value":7,"delay":0})", DateTime(2027, 1, 22, 10, 0, 0), 2, true},
        {R"({"type":"day","value":2,"delay":1})", DateTime(2027, 1, 17, 9, 59, 59), 1, true},
        {R"({"type":"day","value":2,"delay":1})", DateTime(2027, 1, 17, 10, 0, 0), 1, false},
        {R"({"type":"day","value":2,"delay":1})", DateTime(2027, 1, 18, 10, 0, 0), 2, true},
        {R"({"type":"hour","value":20,"delay":4})", DateTime(2027, 1, 16, 5, 59, 59), 1, true},
        {R"({"type":"hour","value":20,"delay":4})", DateTime(2027, 1, 16, 6, 0, 0), 1, false},
        {R"({"type":"hour","value":20,"delay":4})", DateTime(2027, 1, 16, 6, 30, 0), 1, false},
        {R"({"type":"hour","value":20,"delay":4})", DateTime(2027, 1, 16, 10, 0, 0), 2, true},
        {R"({"type":"month","value":1,"delay":1})", DateTime(2027, 1, 31, 23, 59, 59), 1, true},
        {R"({"type":"month","value":1,"delay":1})", DateTime(2027, 2, 1, 0, 0, 0), 1, false},
        {R"({"type":"month","value":1,"delay":1})", DateTime(2027, 3, 1, 0, 0, 0), 2, true},
        {R"({"type":"month","value":2,"delay":1})", DateTime(2027, 12, 31, 23, 0, 0), 4, false},
        {R"({"type":"month","value":2,"delay":1})", DateTime(2028, 1, 1, 0, 0, 0), 5, true},
        {R"({"type":"month","value":0,"delay":0})", DateTime(2027, 6, 1), 1, false},
        {R"({"type":"hour","value":0,"delay":0})", DateTime(2027, 6, 1), 1, false},
        {R"({"type":"day","value":1,"delay":0})", DateTime(2027, 1, 15, 9, 59, 59), -1, false},
    };
    // Day and hour periods last value plus delay and count from the start's own time of day: 2
    // days plus 1 give a season up to 17 January 10:00, a pause up to the 18th 10:00, then season
    // 2. Month periods count whole calendar months from the start's month: with 2 plus 1, December
    // 2027 is month 11, so 11 / 3 = 3 gives season 4 and the remainder 2 is the pause, while
    // January 2028 is month 12 and opens season 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loop) + " at " + c.date.ToString("yyyy-MM-dd HH:mm:ss"));
        auto r =
            Record(std::string(R"({"startDate":"2027-01-15 10:00:00","loop":)") + c.loop + "}");
        // Stops the test if the start was not read, since the fallback start would make the
        // table's dates meaningless.
        ASSERT_EQ(r.StartDate(), start);
        EXPECT_EQ(r.GetSeason(c.date), c.season);
        EXPECT_EQ(r.IsInSeason(c.date), c.inSeason);
        // The pause is what remains of a started event outside its seasons, so a date before the
        // start is in neither.
        EXPECT_EQ(r.IsInDelayTime(c.date), c.season != -1 && !c.inSeason);
    }
}

TEST_F(EventSchedule, SeasonStartsAndEndsAreCutByTheEndDate) {
    struct Case {
        const char* json;
        int season;
        // Expected bounds, with nullopt for a season that does not exist. An hour season ends at
        // the instant its pause begins: 20 plus 4 hours from 15 January 10:00 put season 3 at the
        // 17th 10:00, ending on the 18th at 06:00. A month season ends on its last second,
        // 23:59:59.
        std::optional<DateTime> start, end;
    } cases[] = {
        // A month loop's first season starts at the start itself and ends with its month.
        {R"({"startDate":"2027-01-15 10:00:00","loop":{"type":"month","value":1,"delay":1}})", 1,
         DateTime(2027, 1, 15, 10, 0, 0), DateTime(2027, 1, 31, 23, 59, 59)},
        {R"({"startDate":"2027-01-15 10:00:00","loop":{"type":"month","value":1,"delay":1}})", 2,
         DateTime(2027, 3, 1), DateTime(2027, 3, 31, 23, 59, 59)},
        {R"({"startDate":"2027-11-15","loop":{"type":"month","value":2,"delay":1}})", 2,
         DateTime(2028, 2, 1), DateTime(2028, 3, 31, 23, 59, 59)},
        {R"({"startDate":"2027-01-15 10:00:00","loop":{"type":"hour","value":20,"delay":4}})", 3,
         DateTime(2027, 1, 17, 10, 0, 0), DateTime(2027, 1, 18, 6, 0, 0)},
        {R"({"startDate":"2027-01-01","endDate":"2027-01-20","loop":{"type":"day","value":7,"delay":0}})",
         3, DateTime(2027, 1, 15), DateTime(2027, 1, 20)},
        {R"({"startDate":"2027-01-01","endDate":"2027-01-15","loop":{"type":"day","value":7,"delay":0}})",
         3, std::nullopt, std::nullopt},
        {R"({"startDate":"2027-01-01","endDate":"2027-01-15","loop":{"type":"day","value":7,"delay":0}})",
         0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " season " + std::to_string(c.season));
        auto r = Record(c.json);
        // Season 3 of a 7-day loop from 1 January starts on the 15th and would run to the 22nd, so
        // an event ending on the 20th cuts it there. If the event ends on the 15th, the season
        // would start at the exclusive end, so both bounds are empty.
        EXPECT_EQ(r.GetSeasonStartDate(c.season), c.start);
        EXPECT_EQ(r.GetSeasonEndDate(c.season), c.end);
    }
}

TEST_F(EventSchedule, EventListKeepsEntriesInOrderAndRefusesText) {
    auto list = GameEventConfig::Parse(
        R"({"events":[{"key":"WC1","type":"collectobject"},{"key":"MP","type":"missionpass"},{"key":"WC2","type":"collectobject"}]})");
    ASSERT_TRUE(list);
    // Two entries share a type, and both stay in the list because the key tells them apart.
    ASSERT_EQ(list->events.size(), 3u);
    EXPECT_EQ(list->events[2].key, "WC2");
    EXPECT_EQ(list->events[1].type, "missionpass");

    // Valid JSON without an events array is an empty list, not a failure. Text that does not parse
    // gives no list and fills in the error.
    auto noArray = GameEventConfig::Parse(R"({"other":1})");
    ASSERT_TRUE(noArray);
    EXPECT_TRUE(noArray->events.empty());

    std::string error;
    EXPECT_FALSE(GameEventConfig::Parse("{\"events\":[", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(EventSchedule, IdentitiesCompareById) {
    EXPECT_EQ(GameEventConstant::WEEKLY_CHALLENGE->Id, "collectobject");
    EXPECT_TRUE(GameEventConstant::MISSION_PASS->IsSameId(GameEventConstant::MISSION_PASS));
    EXPECT_FALSE(GameEventConstant::MISSION_PASS->IsSameId(GameEventConstant::TOURNAMENT));
    EXPECT_FALSE(GameEventConstant::MISSION_PASS->IsSameId(nullptr));
    // The same id with another display name still counts as the same event, so the comparison must
    // not look at the name or at the object's address.
    const GameEventInfo copy("missionpass", "Other name");
    EXPECT_TRUE(copy.IsSameId(GameEventConstant::MISSION_PASS));
    ASSERT_EQ(GameEventConstant::GameEvents().size(), 5u);
    // Position in the list is part of what is checked, so reordering the events breaks this line.
    EXPECT_EQ(GameEventConstant::GameEvents()[3], GameEventConstant::BUTTERFLY_CHALLENGE);
}

}  // namespace
