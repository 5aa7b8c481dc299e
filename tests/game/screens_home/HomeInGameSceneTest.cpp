#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/screens/components/PlaceholderPopup.h"
#include "game/screens/home/StateHome.h"
#include "game/screens/home/StateHomeAnimation.h"
#include "support/EngineFixture.h"
#include "tests/support/screens/HomeProbe.h"

namespace {

using testing_support::HomeProbe;

class HomeInGameSceneTest : public testing_support::EngineFixture {};

// The game scene as the app builds it: home is the first screen of a returning player, and
// every popup the home screen opens by name is there to be opened.
TEST_F(HomeInGameSceneTest, GameSceneCarriesHomeAndTheHomePopups) {
    GameData::ForceUpdateLevel(4);
    GameScenes::Register();
    engine().scenes().LoadScene(GameScenes::kGameScene);
    Step(2);
    auto* sm = engine::FindObjectOfType<StateManager>();
    ASSERT_TRUE(sm);
    EXPECT_EQ(sm->CurrentStateName(), "Home");
    ASSERT_TRUE(sm->StateHome);
    EXPECT_TRUE(HomeProbe(sm->StateHome.get()).stateHomeAnimation());
    for (const char* name :
         {"OpenChest", "StateLevelChest", "StateStarChest", "StateEventOffer", "StateSpecialOffer",
          "StatePiggyBank", "DailyReward", "StateSelectFakeAdMGLevel", "StateBoosterSelect"})
        EXPECT_TRUE(sm->FindPopupByName(name)) << name;

    // Level index 4 completes the first level chest: the entry opens it by itself; it is used
    // up only when claimed.
    StepSeconds(1);
    GameState* chest = sm->FindPopupByName("OpenChest");
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->CanvasEnabled());
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 1);
}

}  // namespace
