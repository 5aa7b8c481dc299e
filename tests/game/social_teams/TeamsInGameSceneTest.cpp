#include <gtest/gtest.h>

#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/shop/StateShop.h"
#include "game/social/services/GuildManager.h"
#include "game/social/services/LeaderboardManager.h"
#include "support/EngineFixture.h"

namespace {

class TeamsInGameSceneTest : public testing_support::EngineFixture {};

// The game scene carries the board and team managers, and the home screen refreshes the coin
// texts a moment after a team is made or changed.
TEST_F(TeamsInGameSceneTest, TeamChangesRefreshTheCoinTextsAMomentLater) {
    GameData::ForceUpdateLevel(4);
    GameScenes::Register();
    engine().scenes().LoadScene(GameScenes::kGameScene);
    Step(2);
    ASSERT_TRUE(GuildManager::instance());
    ASSERT_TRUE(LeaderboardManager::instance());
    ASSERT_TRUE(FriendManager::instance());
    int refreshed = 0;
    StateShop::OnUpdateCoin().AddListener([&] { ++refreshed; });
    for (GuildEvent* event : {&GuildListener::OnCreate(), &GuildListener::OnUpdateInfo()}) {
        const int before = refreshed;
        event->Invoke(false, std::nullopt, nullptr);
        Step(1);
        EXPECT_EQ(refreshed, before);
        StepSeconds(0.3);
        EXPECT_EQ(refreshed, before + 1);
    }
}

}  // namespace
