/*
 * Checks the simulated rivals of a tournament: how hours since the start are counted, how
 * participants are spawned, scored and saved, and what opening the window refreshes. A DataManager
 * works on a shared participant table, which InitTournamentData fills, UpdateParticipantData moves
 * forward and UpdateDataEachTimeOpen reloads from a saved file. Scores depend on the clock, the
 * stored period index and random draws. The tests therefore fix the clock, narrow a random range
 * to one value where an exact score is wanted, and compare frequencies or bounds elsewhere.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/web/Network.h"
#include "game/events/fakeplayers/GESocial_Adapter.h"
#include "game/events/tournament/TournamentSimulation.h"
#include "support/EngineFixture.h"

using namespace Tournament;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// The calendar set here begins at the same moment as start, with 7-day periods and no gap, so
// period n begins 168 x (n - 1) hours after it. The shown counter tells how often the leaderboard
// event was raised.
class TournamentSimulationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TournamentActionsRequired::Clear();
        TournamentBaseClass::Config() = TournamentConfig::BuiltIn();
        Config().timeInput = TimeInput{"3/1/2027", 7, 0};
        Config().tournamentDataPrefs.SetCurrentTournamentIndexPrefs(1);
        engine::GameObject::Create("Names")->AddComponent<RandomNameAndCountryPicker>();
        auto* host = engine::GameObject::Create("Data");
        manager = host->AddComponent<DataManager>();
        manager->noInternetPanel = host->AddComponent<NoInternetPanel>();
        manager->maxCoefficient = std::make_shared<SoSystem::IntegerVariable>();
        manager->maxCoefficient->SetValue(4);
        manager->tournamentStateData = std::make_shared<TournamentStateData>();
        manager->participantDataTable = std::make_shared<ParticipantDataTable>();
        manager->eventPlayerDataManagerShowLeaderboard = std::make_shared<SoSystem::GameEvent>();
        manager->eventPlayerDataManagerShowLeaderboard->Subcribe(
            SoSystem::GameEvent::Action(this, "shown", [this](const auto&) { ++shown; }));
    }
    void TearDown() override {
        engine::Network::SetReachabilitySource(nullptr);
        TournamentActionsRequired::Clear();
        EngineFixture::TearDown();
    }
    TournamentConfig& Config() { return *TournamentBaseClass::Config(); }
    const TournamentDataPrefs& Prefs() { return Config().tournamentDataPrefs; }
    ParticipantDataTable& Table() { return *manager->participantDataTable; }
    void AtHour(double hours) {
        SetNow(DateTime(start.Ticks() + static_cast<int64_t>(hours * TimeSpan::TicksPerHour),
                        DateTimeKind::Utc));
    }
    // Updates until every participant has drawn at least once (a quarter of the draws skip).
    void UpdateManyTimes() {
        // The chance that all 40 draws skip is 0.25 to the 40th power, too small to matter. With a
        // one-value range the repeats cannot change a score already reached.
        for (int i = 0; i < 40; ++i) manager->UpdateParticipantData(Table());
    }

    DataManager* manager = nullptr;
    int shown = 0;
    const DateTime start = DateTime(2027, 3, 1, 0, 0, 0, DateTimeKind::Utc);
};

// The count starts at the period held in the prefs, not at one worked out from the clock: hour 171
// reads 3 in period 2 and 171 in period 1. Fractions drop toward zero, so -5.5 gives -5.
TEST_F(TournamentSimulationTest, TheHoursCountFromTheStartOfTheCurrentPeriod) {
    struct Case {
        double hoursAfterStart;
        int period;
        int hours;
    } cases[] = {
        {10.5, 1, 10}, {30, 1, 30},        {0.2, 1, 0},
        {-5.5, 1, -5}, {7 * 24 + 3, 2, 3}, {7 * 24 + 3, 1, 171},
    };
    for (const auto& c : cases) {
        Prefs().SetCurrentTournamentIndexPrefs(c.period);
        AtHour(c.hoursAfterStart);
        EXPECT_EQ(DataProcessor::CalculateHoursSinceStart(), c.hours) << c.hoursAfterStart;
    }
}

// The new score is base + coefficient x hours since the participant was generated: 40 + 3 x 20 =
// 100. Zero hours count as one, giving 43, and 40 + 2 x 20 = 80 loses to the 100 already held.
TEST_F(TournamentSimulationTest, AScoreGrowsFromItsBaseByItsHoursAndNeverFalls) {
    struct Case {
        const char* what;
        int generatedAt, nowHour, coefficient, score, expected;
    } cases[] = {
        {"20 hours at 3", 10, 30, 3, 40, 100},
        {"no hours count as one", 10, 10, 3, 40, 43},
        {"a lower draw keeps the best", 10, 30, 2, 100, 100},
    };
    for (const auto& c : cases) {
        // A coefficient range of one value: [c, c + 1).
        Config().UpdateScoreMin = c.coefficient;
        manager->maxCoefficient->SetValue(c.coefficient + 1);
        ParticipantData p(c.score, "A", "FR", 40);
        p.hoursPastSinceOpen = c.generatedAt;
        // A limit of one leaves no room for newcomers, so the updates touch this participant
        // alone.
        Table().SetNewTable(1, {p});
        AtHour(c.nowHour + 0.5);
        UpdateManyTimes();
        EXPECT_EQ(Table().participantsList[0].score, c.expected) << c.what;
        // The base has to stay put, or the 40 updates would pile growth on top of growth.
        EXPECT_EQ(Table().participantsList[0].baseScore, 40) << c.what;
    }
}

TEST_F(TournamentSimulationTest, AQuarterOfTheUpdateDrawsLeaveTheParticipantAlone) {
    Config().UpdateScoreMin = 1;
    manager->maxCoefficient->SetValue(2);
    AtHour(20);
    int skipped = 0;
    const int rounds = 4000;
    for (int i = 0; i < rounds; ++i) {
        // A score does not fall, so the table is made anew for each round. A draw that is not
        // skipped adds at least 1 (coefficient 1, one hour or more), which leaves 0 to mean
        // skipped.
        Table().SetNewTable(1, {ParticipantData(0, "A", "FR", 0)});
        manager->UpdateParticipantData(Table());
        if (Table().participantsList[0].score == 0) ++skipped;
    }
    EXPECT_NEAR(static_cast<double>(skipped) / rounds, 0.25, 0.03);
}

// The spawn leaves at least one place free: 50 missing give 25 to 49, 2 give 1, and 1 gives none.
TEST_F(TournamentSimulationTest, AJoinSpawnsBetweenHalfAndAllButOneOfTheMissingAndSavesThem) {
    struct Case {
        int maxUsers;
        int low, high;
    } cases[] = {{50, 25, 49}, {1, 0, 0}, {2, 1, 1}};
    for (const auto& c : cases) {
        std::set<int> counts;
        for (int round = 0; round < 12; ++round) {
            Table().MaxUserAmount = c.maxUsers;
            shown = 0;
            manager->InitTournamentData();
            // From the second round on, the table may hold rows from the round before, so an empty
            // list here also shows that the call clears it at once.
            EXPECT_TRUE(Table().participantsList.empty()) << "the spawn waits a frame";
            Step(2);
            const int n = static_cast<int>(Table().participantsList.size());
            counts.insert(n);
            EXPECT_GE(n, c.low);
            EXPECT_LE(n, c.high);
            EXPECT_EQ(shown, 1);
            const auto saved = manager->DataHandler.Load();
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(saved->participantDataTableData.participantsList, Table().participantsList);
        }
        if (c.high > c.low) {
            EXPECT_GT(counts.size(), 1u) << "the count is drawn";
        }
    }
    // These are the rows of the last case, which come to one participant, so the order of the
    // cases decides what is checked here.
    for (const auto& p : Table().participantsList) {
        EXPECT_FALSE(p.userName.empty());
        EXPECT_TRUE(Config().countryFlagCollection.CountryFlagsDic.count(p.country)) << p.country;
    }
}

TEST_F(TournamentSimulationTest, AFullTableGetsNoNewParticipantsAtUpdates) {
    AtHour(5);
    Table().SetNewTable(3, {ParticipantData(1, "A", "FR", 1), ParticipantData(2, "B", "FR", 2),
                            ParticipantData(3, "C", "FR", 3)});
    UpdateManyTimes();
    EXPECT_EQ(Table().participantsList.size(), 3u);
    Table().MaxUserAmount = 30;
    manager->UpdateParticipantData(Table());
    // With 3 of 30 places taken, 27 are missing and at most 26 are filled, which makes 29.
    EXPECT_LE(Table().participantsList.size(), 29u);
}

TEST_F(TournamentSimulationTest, NewParticipantsStartLowOrByTheHours) {
    Config().PercentToBeMin = 0.3f;
    Config().InitStartScore = {0, 5};
    Config().InitRandomScoreMin = 1;
    Config().LimitBeforeRandom = 1000000;
    manager->maxCoefficient->SetValue(4);
    AtHour(84.5);  // half of a 7-day tournament: c = 84 / 168 x 4 = 2, so k is 1 or 2
    int low = 0;
    for (int i = 0; i < 2000; ++i) {
        const ParticipantData p = manager->GenerateUser("A", "FR");
        EXPECT_EQ(p.baseScore, p.score);
        EXPECT_EQ(p.hoursPastSinceOpen, 84);
        if (p.score <= 5) {
            ++low;
        } else {
            EXPECT_TRUE(p.score == 84 || p.score == 168) << p.score;
        }
    }
    // The draws 0.0, 0.1 and 0.2 start low: 0.05 + 0.1 + 0.1 of all draws.
    EXPECT_NEAR(low / 2000.0, 0.25, 0.04);

    // Above the limit the start score is drawn from the capped range.
    Config().PercentToBeMin = 0;
    // Both possible scores, 84 and 168, exceed 50, so each draw falls back to 60 to 70. The zero
    // percentage rules out low starts even for a draw of 0.0.
    Config().LimitBeforeRandom = 50;
    Config().MaxVectorInitUserScore = {60, 70};
    for (int i = 0; i < 50; ++i) {
        const int score = manager->GenerateUser("A", "FR").score;
        EXPECT_GE(score, 60);
        EXPECT_LE(score, 70);
    }
}

// The wait is compared with the minutes part of the elapsed time, not its total: 65 minutes are 1
// h 5 min, so 5 fails against 10, while 70 minutes leave 10 and pass.
TEST_F(TournamentSimulationTest, ScoresMoveOnlyPastTheMinutesPartOfTheThrottle) {
    Config().MinutesPassBeforeUpdateLeaderboard = 10;
    AtHour(1);
    EXPECT_TRUE(manager->HaveTimePassSinceLastOpen(10)) << "the first opening of a run";
    struct Case {
        int minutesLater;
        bool update;
    } cases[] = {{5, false}, {65, false}, {70, true}};
    for (const auto& c : cases) {
        manager->IsFirstTimeOpen = false;
        manager->CurrentTime = DateTime::Now();
        SetNow(DateTime(DateTime::UtcNow().Ticks() + c.minutesLater * TimeSpan::TicksPerMinute,
                        DateTimeKind::Utc));
        EXPECT_EQ(manager->HaveTimePassSinceLastOpen(10), c.update) << c.minutesLater;
    }
}

TEST_F(TournamentSimulationTest, TheWindowRefreshOfAJoinedPlayer) {
    Prefs().SetHasJoinTournamentDataPrefs(1);
    Prefs().SetPlayerCurrentScorePrefs(12);
    manager->tournamentStateData->state = TournamentState::Active;
    Config().UpdateScoreMin = 3;
    manager->maxCoefficient->SetValue(4);
    ParticipantData p(40, "A", "FR", 40);
    p.hoursPastSinceOpen = 10;
    // Saved to the file alone; the table in memory stays as it was, so the participant found later
    // must have been loaded.
    manager->DataHandler.Save(TournamentData([&] {
        ParticipantDataTable t;
        t.SetNewTable(1, {p});
        return t;
    }()));
    int sounds = 0;
    TournamentActionsRequired::OnOpenTourSound = [&sounds] { ++sounds; };
    AtHour(30.5);
    manager->UpdateDataEachTimeOpen();
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Prefs().GetPlayerLastScore(), 12);
    ASSERT_EQ(Table().participantsList.size(), 1u);
    const int first = Table().participantsList[0].score;
    EXPECT_TRUE(first == 40 || first == 100) << first;  // drawn, or skipped by the quarter
    EXPECT_EQ(manager->DataHandler.Load()->participantDataTableData.participantsList[0].score,
              first);

    // Five minutes later the throttle keeps the scores, but the file is read again.
    Table().participantsList[0].score = 1;
    SetNow(DateTime(DateTime::UtcNow().Ticks() + 5 * TimeSpan::TicksPerMinute, DateTimeKind::Utc));
    manager->UpdateDataEachTimeOpen();
    // The score 1 existed in memory alone, so getting first back shows that the file replaced it.
    EXPECT_EQ(Table().participantsList[0].score, first);

    // Concluded: the file is read, the result marked shown, no score moves.
    manager->tournamentStateData->state = TournamentState::Concluded;
    // Turning the first opening back on lifts the throttle, which leaves the concluded state as
    // the reason the score holds.
    manager->IsFirstTimeOpen = true;
    manager->UpdateDataEachTimeOpen();
    EXPECT_EQ(Prefs().GetHasShowFinished(), 1);
    EXPECT_EQ(Table().participantsList[0].score, first);
}

TEST_F(TournamentSimulationTest, AnOfflineRefreshShowsTheNoticeAndLoadsNothing) {
    engine::Network::SetReachabilitySource(
        [] { return engine::NetworkReachability::NotReachable; });
    std::vector<std::string> panels;
    int hidden = 0;
    TournamentActionsRequired::ShowPanel = [&panels](const std::string& m) { panels.push_back(m); };
    TournamentActionsRequired::HidePanel = [&hidden] { ++hidden; };
    manager->noInternetPanel->secondsToDisappear = 0.5f;
    Prefs().SetHasJoinTournamentDataPrefs(1);
    manager->UpdateDataEachTimeOpen();
    EXPECT_EQ(panels, std::vector<std::string>{"Please check your internet connection"});
    EXPECT_EQ(shown, 0);
    StepSeconds(0.3);
    EXPECT_EQ(hidden, 0);
    StepSeconds(0.4);
    EXPECT_EQ(hidden, 1);

    TournamentActionsRequired::ShowPanel = nullptr;
    manager->UpdateDataEachTimeOpen();
    Step(2);
    EXPECT_TRUE(Logged("You must set action ShowPanel"));
}

TEST_F(TournamentSimulationTest, RewardPacksAreDressedWithTheirGiftBoxAndIcons) {
    manager->UpdateRewardPack();
    const auto& boxes = Config().rewardIconsList.giftBoxIcons;
    for (const auto& pack : Config().rewardTable.rewardPacks) {
        // Places 1 to 3 use boxes 0 to 2 and lower places share the last box, so placements must
        // start at 1 and the list needs a box for each of the first three.
        const auto& box =
            pack.placement <= 3 ? boxes[static_cast<size_t>(pack.placement - 1)] : boxes.back();
        EXPECT_EQ(pack.giftBoxIconClose, box.CloseIcon) << pack.placement;
        EXPECT_EQ(pack.giftBoxIconOpen, box.OpenIcon) << pack.placement;
        for (const auto& r : pack.rewardsInPack)
            EXPECT_EQ(r.RewardIcon, Config().rewardIconsList.GetRewardIcon(r.type));
    }
}

TEST_F(TournamentSimulationTest, TheNamesAreTheFakePlayersOnesOneALine) {
    const auto& names = RandomNameAndCountryPicker::m_namesList();
    const auto& fake = QVXGameEvent::GESocial_Adapter::FakeNames();
    ASSERT_EQ(names.size(), fake.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // Trailing spaces are dropped from the source names while leading ones are kept, and the
        // order is the same in both lists.
        std::string expected(fake[i]);
        while (!expected.empty() && expected.back() == ' ') expected.pop_back();
        ASSERT_EQ(names[i], expected) << i;
    }
}

}  // namespace
