/*
 * Checks how the tournament calendar turns the current time into a period number, a state and an
 * event, and how the countdown text follows. The fixture gives a TimeCalculator new event
 * channels, a text variable and a state object, and counts what is raised. A test sets the
 * calendar, moves the clock, calls StartCheckTimeForTournament and reads back state, prefs,
 * counters and text. The prefs carry over between calls within a test, so the order in which they
 * are written matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/events/tournament/TournamentSchedule.h"
#include "support/EngineFixture.h"

using namespace Tournament;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// The startTime and disableTour channels are counted here but stay unconnected until the level
// gate test hands them to its ConditionChecker.
class TournamentScheduleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TournamentActionsRequired::Clear();
        // The configuration is shared, so it is rebuilt before each test; a calendar set by
        // Calendar would otherwise carry over into the next one.
        TournamentBaseClass::Config() = TournamentConfig::BuiltIn();
        for (auto* e : {&active, &conclude, &disable, &startTime, &disableTour}) {
            *e = std::make_shared<SoSystem::GameEvent>();
        }
        Count(active, actives);
        Count(conclude, concludes);
        Count(disable, disables);
        Count(startTime, starts);
        Count(disableTour, disableTours);
        timeText = std::make_shared<SoSystem::StringVariable>();
        calculator = engine::GameObject::Create("Time")->AddComponent<TimeCalculator>();
        calculator->eventTimeCalculatorActiveTournament = active;
        calculator->eventTimeCalculatorConcludeTournament = conclude;
        calculator->eventConditionCheckerTimeCalculatorDisableTour = disable;
        calculator->timeValueText = timeText;
        calculator->tournamentState = state;
    }
    void TearDown() override {
        // The level gate test installs a callback that refers to a local variable, so the
        // callbacks must go before another test could call one.
        TournamentActionsRequired::Clear();
        EngineFixture::TearDown();
    }
    void Count(const EventChannel& e, int& counter) {
        e->Subcribe(
            SoSystem::GameEvent::Action(&counter, "count", [&counter](const auto&) { ++counter; }));
    }
    // The date is month/day/year. Periods repeat every daysLast + between days: with 3 and 1, the
    // first runs from day 0 to day 3 and the second begins at day 4.
    void Calendar(const std::string& date, int daysLast, int between) {
        TournamentBaseClass::Config()->timeInput = TimeInput{date, daysLast, between};
    }
    const TournamentDataPrefs& Prefs() {
        return TournamentBaseClass::Config()->tournamentDataPrefs;
    }
    // Local time is UTC in these tests (the fixture's offset is 0).
    void At(DateTime start, double days) {
        SetNow(DateTime(start.Ticks() + static_cast<int64_t>(days * TimeSpan::TicksPerDay),
                        DateTimeKind::Utc));
    }

    EventChannel active, conclude, disable, startTime, disableTour;
    int actives = 0, concludes = 0, disables = 0, starts = 0, disableTours = 0;
    std::shared_ptr<SoSystem::StringVariable> timeText;
    std::shared_ptr<TournamentStateData> state = std::make_shared<TournamentStateData>();
    TimeCalculator* calculator = nullptr;
    const DateTime d = DateTime(2027, 3, 1, 0, 0, 0, DateTimeKind::Utc);
};

// The end moment still counts as running when a gap follows (3.0 of 3 + 1), but with no gap the
// same moment opens the next period (7.0 of 7 + 0).
TEST_F(TournamentScheduleTest, TodaysPeriodAndStateFollowTheCalendar) {
    struct Case {
        const char* what;
        int daysLast, between;
        double daysAfterStart;
        bool joined;
        TournamentState expected;
        int period;  // 0: the stored index stays as it was
    } cases[] = {
        {"the first day", 7, 0, 0.5, false, TournamentState::Active, 1},
        {"between two, joined", 3, 1, 3.5, true, TournamentState::Concluded, 1},
        {"between two, not joined", 3, 1, 3.5, false, TournamentState::Disable, 1},
        {"the next one", 3, 1, 4.0, false, TournamentState::Active, 2},
        {"exactly at the end", 3, 1, 3.0, false, TournamentState::Active, 1},
        {"a period boundary", 7, 0, 7.0, false, TournamentState::Active, 2},
        {"before the start", 7, 0, -0.25, false, TournamentState::Disable, 0},
    };
    for (const auto& c : cases) {
        // No period has this number, so finding it again proves that a check before the start
        // leaves the index alone.
        Prefs().SetCurrentTournamentIndexPrefs(-5);
        Calendar("3/1/2027", c.daysLast, c.between);
        // Storing the calendar's own date first keeps the check from treating it as a new
        // tournament, which would clear the joined flag written next.
        Prefs().SetCurrentTournamentStartDate("3/1/2027");
        Prefs().SetHasJoinTournamentDataPrefs(c.joined ? 1 : 0);
        Prefs().SetLastTournamentIndexPrefs(c.period);  // no unseen earlier result
        At(d, c.daysAfterStart);
        actives = concludes = disables = 0;
        calculator->IsFinish = false;
        calculator->StartCheckTimeForTournament();
        EXPECT_EQ(state->state, c.expected) << c.what;
        EXPECT_EQ(Prefs().GetCurrentTournamentIndex(), c.period ? c.period : -5) << c.what;
        EXPECT_EQ(actives, c.expected == TournamentState::Active ? 1 : 0) << c.what;
        EXPECT_EQ(concludes, c.expected == TournamentState::Concluded ? 1 : 0) << c.what;
        EXPECT_EQ(disables, c.expected == TournamentState::Disable ? 1 : 0) << c.what;
    }
}

// Days round up, so 6.5 days left reads 7, and a day and a minute reads 2. Under a day the text
// turns to hours, minutes and seconds.
TEST_F(TournamentScheduleTest, TheCountdownShowsDaysThenTheClockThenTheCompletedText) {
    Calendar("3/1/2027", 7, 0);
    At(d, 0.5);
    calculator->StartCheckTimeForTournament();
    EXPECT_EQ(timeText->Value(), "7 DAYS");

    struct Case {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan(6, 23, 0, 0), "7 DAYS"}, {TimeSpan(1, 0, 1, 0), "2 DAYS"},
        {TimeSpan(23, 0, 0), "23:00:00"},  {TimeSpan(5, 7, 9), "05:07:09"},
        {TimeSpan(0, 0, 0), "00:00:00"},
    };
    TournamentStateData s;
    for (const auto& c : cases)
        EXPECT_EQ(calculator->DisplayTime(c.left, s, conclude, disable, "DONE"), c.text);
    // Zero time left still prints the clock and does not finish, which agrees with the end moment
    // counting as active.
    EXPECT_FALSE(calculator->IsFinish);

    // 23 hours before the end, the running countdown reads the clock (stepping moves it 1.1 s).
    At(d, 7.0 - (23.0 * 3600 + 1.5) / 86400);
    StepSeconds(1.1);
    EXPECT_EQ(timeText->Value(), "23:00:00");

    // Past the end: finished, and the state follows the joined flag.
    Prefs().SetHasJoinTournamentDataPrefs(1);
    // This is about 86 s past the end. With no gap a fresh check would find period 2 here, but the
    // countdown already running closes the period it was started for.
    At(d, 7.001);
    StepSeconds(1.1);
    EXPECT_TRUE(calculator->IsFinish);
    EXPECT_EQ(timeText->Value(), "COMPLETED");
    EXPECT_EQ(state->state, TournamentState::Concluded);
    EXPECT_EQ(concludes, 1);
}

TEST_F(TournamentScheduleTest, ASecondStartReplacesTheRunningCountdown) {
    Calendar("3/1/2027", 7, 0);
    At(d, 0.5);
    int changes = 0;
    timeText->OnValueChange.Subscribe(
        SoSystem::Handler<std::string>(&changes, "n", [&changes](std::string) { ++changes; }));
    calculator->StartCheckTimeForTournament();
    calculator->StartCheckTimeForTournament();
    calculator->StartCheckTimeForTournament();
    changes = 0;
    // One routine writes the text once a second (the text itself may not change).
    At(d, 6.9);  // under a day left: the clock text changes every second
    StepSeconds(3.05);
    // Three writes are expected in 3.05 s, and one either way allows for where the seconds fall.
    // Three routines side by side would write about nine times.
    EXPECT_LE(changes, 4);
    EXPECT_GE(changes, 2);
}

TEST_F(TournamentScheduleTest, AnUnseenResultOfAnEarlierTournamentConcludes) {
    Calendar("3/1/2027", 7, 0);
    Prefs().SetCurrentTournamentStartDate("3/1/2027");
    Prefs().SetHasJoinTournamentDataPrefs(1);
    // The player last took part in period 1 and day 8 falls in period 2, so the result of period 1
    // is still owed to them.
    Prefs().SetLastTournamentIndexPrefs(1);
    At(d, 8);  // period 2
    calculator->StartCheckTimeForTournament();
    EXPECT_EQ(state->state, TournamentState::Concluded);
    EXPECT_EQ(Prefs().GetCurrentTournamentIndex(), 2);
    // Marking the result as shown is what lets the next check reach the running period.
    Prefs().SetHasShowFinished(1);
    calculator->StartCheckTimeForTournament();
    EXPECT_EQ(state->state, TournamentState::Active);
}

TEST_F(TournamentScheduleTest, ANewStartDateResetsThePlayersStateOnce) {
    Calendar("3/1/2027", 7, 0);
    At(d, 1);
    Prefs().SetHasJoinTournamentDataPrefs(1);
    Prefs().SetPlayerCurrentScorePrefs(9);
    calculator->StartCheckTimeForTournament();  // the first run: nothing stored yet
    EXPECT_EQ(Prefs().GetPlayerCurrentScorePrefs(), 0);
    EXPECT_EQ(Prefs().GetCurrentStartDate(), "3/1/2027");
    Prefs().SetHasJoinTournamentDataPrefs(1);
    Prefs().SetPlayerCurrentScorePrefs(9);
    calculator->StartCheckTimeForTournament();
    EXPECT_EQ(Prefs().GetPlayerCurrentScorePrefs(), 9);
    // An earlier date resets the player too, so what counts is that it differs from the stored
    // one.
    Calendar("2/22/2027", 7, 0);
    calculator->StartCheckTimeForTournament();
    EXPECT_EQ(Prefs().GetPlayerCurrentScorePrefs(), 0);
    EXPECT_EQ(Prefs().GetHasJoinTournamentDataPrefs(), 0);
}

TEST_F(TournamentScheduleTest, AnUnreadableTuningDateMakesTheTournamentUnavailable) {
    // Day 1 would lie inside a running period if this year-first date were read, so the disabled
    // state comes from the format alone.
    Calendar("2027-03-01", 7, 0);
    At(d, 1);
    calculator->StartCheckTimeForTournament();
    EXPECT_EQ(state->state, TournamentState::Disable);
    EXPECT_EQ(disables, 1);
}

// The level needed is inclusive: 9 of 10 raises the disable event, 10 raises the start event.
TEST_F(TournamentScheduleTest, TheLevelGateAndTheOpenWindow) {
    auto* checker = engine::GameObject::Create("Gate")->AddComponent<ConditionChecker>();
    checker->levelToOpen = std::make_shared<SoSystem::IntegerVariable>();
    checker->levelToOpen->SetValue(10);
    checker->isOpeningUI = std::make_shared<SoSystem::BoolVariable>();
    checker->eventConditionCheckerStartTimeCalculator = startTime;
    checker->eventConditionCheckerDisableTour = disableTour;
    int level = 9;
    TournamentActionsRequired::GetCurrentLevel = [&level] { return level; };
    checker->StartTournament();
    EXPECT_EQ(disableTours, 1);
    EXPECT_EQ(starts, 0);
    level = 10;
    checker->StartTournament();
    EXPECT_EQ(starts, 1);
    checker->isOpeningUI->SetValue(true);
    checker->StartTournament();
    EXPECT_EQ(starts + disableTours, 2);

    // Without the host's level the check reports and does nothing.
    checker->isOpeningUI->SetValue(false);
    TournamentActionsRequired::GetCurrentLevel = nullptr;
    checker->StartTournament();
    EXPECT_EQ(starts + disableTours, 2);
    EXPECT_TRUE(Logged("You must set action GetCurrentLevel"));
}

}  // namespace
