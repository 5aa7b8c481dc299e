#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/events/fakeplayers/GESocial_Adapter.h"
#include "game/events/tournament/TournamentSchedule.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

using namespace Tournament;

namespace {

RewardPack Pack(int placement, std::vector<int> amounts) {
    RewardPack pack;
    pack.placement = placement;
    for (int a : amounts) pack.rewardsInPack.push_back({a, RewardType::Coin, nullptr});
    return pack;
}

class TournamentConfigTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TournamentActionsRequired::Clear();
        TournamentBaseClass::Config() = TournamentConfig::BuiltIn();
    }
    void TearDown() override {
        TournamentActionsRequired::Clear();
        EngineFixture::TearDown();
    }
    TournamentConfig& Config() { return *TournamentBaseClass::Config(); }
};

TEST(TournamentRewardTable, PaysExactPlacementsOnly) {
    RewardTable table;
    ASSERT_TRUE(
        table.SetNewRewardTable({Pack(1, {10}), Pack(2, {10}), Pack(3, {10}), Pack(10, {10})}));
    for (int place : {1, 2, 3, 10}) EXPECT_TRUE(table.CheckIfHasReward(place)) << place;
    for (int place : {0, 4, 5, 6, 7, 8, 9, 11, 50})
        EXPECT_FALSE(table.CheckIfHasReward(place)) << place;
    EXPECT_EQ(table.PackFor(10)->rewardsInPack[0].amount, 10);
}

TEST(TournamentRewardTable, AnInvalidPackKeepsTheWholeTable) {
    RewardTable table;
    ASSERT_TRUE(table.SetNewRewardTable({Pack(1, {5})}));
    struct Case {
        const char* what;
        RewardPack pack;
        bool valid;
    } cases[] = {
        {"a reward of 0", Pack(2, {10, 0}), false},
        {"a negative reward", Pack(2, {-1}), false},
        {"placement 0", Pack(0, {10}), false},
        {"no rewards", Pack(2, {}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardTable::CheckValid(c.pack), c.valid) << c.what;
        RewardTable copy = table;
        EXPECT_EQ(copy.SetNewRewardTable({Pack(3, {7}), c.pack}), c.valid) << c.what;
        EXPECT_EQ(copy.rewardPacks.size(), c.valid ? 2u : 1u) << c.what;
        EXPECT_EQ(copy.rewardPacks[0].placement, c.valid ? 3 : 1) << c.what;
    }
}

TEST(TournamentTimeInput, AcceptsMonthDayFourDigitYearAndACalendarThatMoves) {
    struct Case {
        const char* date;
        int daysLast;
        int between;
        bool valid;
    } cases[] = {
        {"3/5/2025", 7, 0, true},
        {"03/05/2025", 7, 0, true},
        {"12/31/2025", 1, 3, true},
        {"2025/3/5", 7, 0, false},
        {"3/5/25", 7, 0, false},
        {"13/5/2025", 7, 0, false},
        {"", 7, 0, false},
        // No periods at all: the search for today's period would never end.
        {"3/5/2025", 0, 0, false},
        {"3/5/2025", 0, 5, false},
        {"3/5/2025", 7, -1, false},
        {"3/5/2025", 2000000000, 0, false},
    };
    for (const auto& c : cases) {
        TimeInput current{"1/1/2027", 3, 1};
        const TimeInput next{c.date, c.daysLast, c.between};
        EXPECT_EQ(TimeInput::CheckForValid(next), c.valid) << c.date << " " << c.daysLast;
        EXPECT_EQ(current.SetNewTimeInput(next), c.valid);
        EXPECT_EQ(current.DateStart, c.valid ? c.date : "1/1/2027");
        EXPECT_EQ(current.DaysLast, c.valid ? c.daysLast : 3);
    }
}

TEST_F(TournamentConfigTest, AFreshInstallReadsThePlayerDefaultsAndARestartClearsOnlyItsKeys) {
    const TournamentDataPrefs& prefs = Config().tournamentDataPrefs;
    EXPECT_EQ(prefs.GetPlayerNamePrefs(), "YOU");
    EXPECT_EQ(prefs.GetPlayerCountryPrefs(), "OTH");
    EXPECT_EQ(prefs.GetHasJoinTournamentDataPrefs(), 0);
    EXPECT_EQ(prefs.GetCurrentStartDate(), "");
    EXPECT_EQ(prefs.GetCurrentDayShow(), "");

    prefs.SetHasJoinTournamentDataPrefs(1);
    prefs.IncreaseCurrentScorePrefs(4);
    prefs.IncreaseCurrentScorePrefs(3);
    prefs.SetPlayerLastScorePrefs(6);
    prefs.SetHasOpenPopupBeforeJoin(1);
    prefs.IncreaseTimeShowPopup();
    prefs.IncreaseTimeShowPopup();
    prefs.SetHasClaimRewardPrefs(1);
    prefs.SetLastTournamentIndexPrefs(3);
    prefs.SetHasShowFinished(1);
    EXPECT_EQ(prefs.GetPlayerCurrentScorePrefs(), 7);
    EXPECT_EQ(prefs.GetTimeShowPopUp(), 2);

    prefs.RestartTournamentData();
    EXPECT_EQ(prefs.GetHasJoinTournamentDataPrefs(), 0);
    EXPECT_EQ(prefs.GetPlayerCurrentScorePrefs(), 0);
    EXPECT_EQ(prefs.GetPlayerLastScore(), 0);
    EXPECT_EQ(prefs.GetHasShowPopupBeforeJoin(), 0);
    EXPECT_EQ(prefs.GetTimeShowPopUp(), 0);
    EXPECT_EQ(prefs.GetHasClaimRewardPrefs(), 1);
    EXPECT_EQ(prefs.GetLastTournamentIndex(), 3);
    EXPECT_EQ(prefs.GetHasShowFinished(), 1);
}

TEST_F(TournamentConfigTest, TheBuiltInTuningHasAValidCalendarIconsAndAFlagForEveryCountry) {
    const TournamentConfig& c = Config();
    EXPECT_TRUE(TimeInput::CheckForValid(c.timeInput));
    for (const auto& pack : c.rewardTable.rewardPacks) EXPECT_TRUE(RewardTable::CheckValid(pack));
    for (int type = 0; type <= 6; ++type)
        EXPECT_NE(c.rewardIconsList.GetRewardIcon(static_cast<RewardType>(type)), nullptr) << type;
    EXPECT_GE(c.rewardIconsList.giftBoxIcons.size(), 4u);
    const auto& countries = QVXGameEvent::GESocial_Adapter::FakeCountries();
    EXPECT_EQ(c.countryFlagCollection.CountryFlagsDic.size(), countries.size());
    for (auto code : countries) {
        auto it = c.countryFlagCollection.CountryFlagsDic.find(std::string(code));
        ASSERT_NE(it, c.countryFlagCollection.CountryFlagsDic.end()) << code;
        EXPECT_NE(it->second, nullptr) << code;
    }
    EXPECT_TRUE(c.countryFlagCollection.CountryFlagsDic.count(c.CountryCodeDefault));
}

class RemoteRecordTest : public TournamentConfigTest {
protected:
    void SetUp() override {
        TournamentConfigTest::SetUp();
        levelToOpen = std::make_shared<SoSystem::IntegerVariable>();
        maxCoefficient = std::make_shared<SoSystem::IntegerVariable>();
        startCheck = std::make_shared<SoSystem::GameEvent>();
        startCheck->Subcribe(
            SoSystem::GameEvent::Action(this, "count", [this](const auto&) { ++checks; }));
        levelToOpen->SetValue(7);
        maxCoefficient->SetValue(2);
        table.MaxUserAmount = 20;
        handler = engine::GameObject::Create("Remote")->AddComponent<RemoteConfigHandler>();
    }
    void Apply(const std::string& text) {
        handler->LoadConfig(text, levelToOpen, table, maxCoefficient, startCheck);
    }
    static std::string Record(const std::string& date, int level, int users, int coefficient,
                              int amount) {
        return R"({"LevelOpenTournament":)" + std::to_string(level) + R"(,"MaxUsersAllow":)" +
               std::to_string(users) + R"(,"MaxUpdateCoefficient":)" + std::to_string(coefficient) +
               R"(,"TimeInput":{"DateStart":")" + date +
               R"(","DaysLast":5,"DaysBetweenEvent":2},"RewardTable":{"rewardPacks":[{"placement":1,"rewardsInPack":[{"amount":)" +
               std::to_string(amount) + R"(,"type":3}]}]}})";
    }

    std::shared_ptr<SoSystem::IntegerVariable> levelToOpen, maxCoefficient;
    std::shared_ptr<SoSystem::GameEvent> startCheck;
    ParticipantDataTable table;
    RemoteConfigHandler* handler = nullptr;
    int checks = 0;
};

TEST_F(RemoteRecordTest, AppliesEachPartOnlyWhileTheOnesBeforeItPass) {
    struct Case {
        const char* what;
        std::string text;
        bool calendar, rewards, gates;
    } cases[] = {
        {"a whole record", Record("2/1/2027", 12, 40, 6, 100), true, true, true},
        {"a reward of 0", Record("2/1/2027", 12, 40, 6, 0), true, false, false},
        {"level 0", Record("2/1/2027", 0, 40, 6, 100), true, true, false},
        {"no participants", Record("2/1/2027", 12, 0, 6, 100), true, true, false},
        {"more participants than a window holds", Record("2/1/2027", 12, 100000, 6, 100), true,
         true, false},
        {"a two-digit year", Record("2/1/27", 12, 40, 6, 100), false, false, false},
        {"empty", "", false, false, false},
        {"not JSON", "{\"LevelOpenTournament\":", false, false, false},
        {"a member of the wrong kind", R"({"LevelOpenTournament":"12"})", false, false, false},
        {"nested without end", std::string(100000, '[') + std::string(100000, ']'), false, false,
         false},
    };
    for (const auto& c : cases) {
        TournamentBaseClass::Config() = TournamentConfig::BuiltIn();
        levelToOpen->SetValue(7);
        maxCoefficient->SetValue(2);
        table.MaxUserAmount = 20;
        checks = 0;
        Apply(c.text);
        EXPECT_EQ(Config().timeInput.DateStart, c.calendar ? "2/1/2027" : "1/4/2027") << c.what;
        EXPECT_EQ(Config().rewardTable.rewardPacks.size(), c.rewards ? 1u : 4u) << c.what;
        EXPECT_EQ(levelToOpen->Value(), c.gates ? 12 : 7) << c.what;
        EXPECT_EQ(table.MaxUserAmount, c.gates ? 40 : 20) << c.what;
        EXPECT_EQ(maxCoefficient->Value(), c.gates ? 6 : 2) << c.what;
        EXPECT_EQ(checks, c.gates ? 1 : 0) << c.what;
    }
}

TEST_F(RemoteRecordTest, TheSampleRemoteFileApplies) {
    const auto file = engine::Files::ReadText(std::filesystem::path(TESSERA_ASSETS_DIR) / ".." /
                                              "docs/scripts/star_tournament_remote.json");
    ASSERT_TRUE(file.has_value());
    const auto j = nlohmann::json::parse(*file);
    Apply(j.at("StarTournament").get<std::string>());
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(levelToOpen->Value(), 10);
    EXPECT_EQ(Config().rewardTable.rewardPacks.size(), 3u);
}

TEST_F(RemoteRecordTest, TheLocalValuesMakeARecordThatApplies) {
    handler->levelToOpen = levelToOpen;
    handler->maxUpdateCoefficient = maxCoefficient;
    handler->eventRemoteConfigHandlerStartCheckCondition = startCheck;
    handler->participantDataTable = std::make_shared<ParticipantDataTable>();
    handler->LoadLocalValue();
    EXPECT_EQ(levelToOpen->Value(), Config().LevelToStartTemp);
    EXPECT_EQ(handler->participantDataTable->MaxUserAmount, Config().MaxUserAmountTemp);
    EXPECT_EQ(checks, 1);
}

TEST_F(RemoteRecordTest, TheRemoteValueSwitchesTheTournamentOnForHomeOnlyWhenNotEmpty) {
    for (const std::string& value : {std::string(), Record("2/1/2027", 12, 40, 6, 100)}) {
        Restart();
        TournamentBaseClass::Config() = TournamentConfig::BuiltIn();
        testing_support::RemoteConfigProbe::Values().isFinish = false;
        testing_support::RemoteConfigProbe::Values().tournament_remote_value = value;
        auto* remote = engine::GameObject::Create("Yorp")->AddComponent<YorpRemoteConfigHandler>();
        remote->levelToOpen = levelToOpen;
        Step(3);
        EXPECT_TRUE(YorpRemoteConfigHandler::DisableForAutoShow()) << "before the fetch ends";
        testing_support::RemoteConfigProbe::Values().isFinish = true;
        Step(2);
        EXPECT_EQ(YorpRemoteConfigHandler::DisableForAutoShow(), value.empty());
        EXPECT_EQ(Config().timeInput.DateStart, value.empty() ? "1/4/2027" : "2/1/2027");
    }
    testing_support::RemoteConfigProbe::Values().isFinish = false;
    testing_support::RemoteConfigProbe::Values().tournament_remote_value.clear();
}

}  // namespace
