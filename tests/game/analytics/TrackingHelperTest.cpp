// The tracking state's texts and its reset.
#include <gtest/gtest.h>

#include "engine/web/Network.h"
#include "game/analytics/GameEventLog.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/data/GameData.h"
#include "support/EngineFixture.h"

namespace {

class TrackingHelperTest : public testing_support::EngineFixture {};

TEST_F(TrackingHelperTest, ValuesAreSentAsTheirTexts) {
    EXPECT_EQ(TrackingHelper::GetGameModeValue(GameMode::Main), "main");
    EXPECT_EQ(TrackingHelper::GetGameModeValue(GameMode::VeradEvezu), "bloom_merge");
    EXPECT_EQ(TrackingHelper::GetGameModeValue(GameMode::MiniGame), "minigame");

    const std::pair<int, const char*> screens[] = {
        {0, "shop_screen"},       {1, "home_screen"},  {2, "main_gameplay"},
        {3, "collection_screen"}, {4, "team_screen"},  {5, "leader_board_screen"},
        {6, "home_screen"},       {-1, "home_screen"},
    };
    for (auto [id, text] : screens) EXPECT_EQ(TrackingHelper::GetGameScreenIDValue(id), text) << id;

    EXPECT_EQ(TrackingHelper::GetLevelDifficultyValue(0), "normal");
    EXPECT_EQ(TrackingHelper::GetLevelDifficultyValue(1), "hard");
    EXPECT_EQ(TrackingHelper::GetLevelDifficultyValue(2), "super");
    EXPECT_EQ(TrackingHelper::GetLevelDifficultyValue(7), "normal");
}

TEST_F(TrackingHelperTest, ConnectionFollowsTheDevice) {
    EXPECT_EQ(TrackingHelper::GetInternetConnectionValue(), "online");
    engine::Network::SetOffline(true);
    EXPECT_EQ(TrackingHelper::GetInternetConnectionValue(), "offline");
}

TEST_F(TrackingHelperTest, ResetClearsTheLevelCountersButNotScreenOrMode) {
    TrackingHelper::MiniLightingCount = 2;
    TrackingHelper::MiniClockCount = 1;
    TrackingHelper::ContinueTimeUpCount = 3;
    TrackingHelper::CachedPlacement = "home";
    TrackingHelper::GameScreenId = InGameScreenId::ShopScreen;
    TrackingHelper::CurrentGameMode = GameMode::MiniGame;
    TrackingHelper::ResetTrackingValues();
    EXPECT_EQ(TrackingHelper::MiniLightingCount, 0);
    EXPECT_EQ(TrackingHelper::MiniClockCount, 0);
    EXPECT_EQ(TrackingHelper::ContinueTimeUpCount, 0);
    EXPECT_EQ(TrackingHelper::CachedPlacement, "");
    EXPECT_EQ(TrackingHelper::GameScreenId, InGameScreenId::ShopScreen);
    EXPECT_EQ(TrackingHelper::GetGameModeValue(), "minigame");
}

TEST_F(TrackingHelperTest, ANewEngineStartsFromHomeMainAndAnOpenSession) {
    TrackingHelper::GameScreenId = InGameScreenId::TeamScreen;
    TrackingHelper::CurrentGameMode = GameMode::VeradEvezu;
    TrackingHelper::MiniClockCount = 4;
    TrackingHelper::ConnectPlayerValues([] { return 3; }, [] { return 3; });
    GameEventLog::sessionFlag = false;
    Restart();
    EXPECT_EQ(TrackingHelper::GetGameScreenIDValue(), "home_screen");
    EXPECT_EQ(TrackingHelper::GetGameModeValue(), "main");
    EXPECT_EQ(TrackingHelper::MiniClockCount, 0);
    // The test's own connection is gone; the player data store's is back.
    EXPECT_EQ(TrackingHelper::CurrentLevel(), std::optional<int>(GameData::GetCurrentLevel() + 1));
    EXPECT_TRUE(GameEventLog::sessionFlag);
}

}  // namespace
