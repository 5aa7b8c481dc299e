// The flower-sort game in the mini-game popup of the game scene, as a player reaches it: Play on
// the offer loads it with the stored level, its pause button opens the shell's pause panel over
// it, and Home leaves it with the level counted.
#include <gtest/gtest.h>

#include <string>

#include "../screens_end/EndScreensFixture.h"
#include "engine/core/GameObject.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/host/MiniGameManager.h"
#include "game/minigames/host/YorpMiniGamePausePanel.h"
#include "game/minigames/host/YorpMiniGameUI.h"
#include "game/screens/modes/StateMiniGame.h"
#include "support/level/RemoteValues.h"

namespace {

constexpr const char* kShell = "ScreensCanvas/MiniGame/Panel/MiniGameUI/";
constexpr const char* kGame = "ScreensCanvas/MiniGame/MiniGameManager/Mini02FlowerSort(Clone)/";

class FlowerSortInPopupTest : public screens_end_test::EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        testing_support::SetRemoteValue("MiniGame", "1|1|100|0", [this] { Step(); });
        popup = PopupAs<StateMiniGame>("MiniGame");
        ASSERT_NE(popup, nullptr);
    }
    MiniGames::M02FS::Mini02FlowerSort* Play() {
        Open("MiniGame");
        StepSeconds(0.6);
        EXPECT_TRUE(Click(std::string(kShell) + "StartPanel/Play"));
        // The boot, the grid's bring-in and the mission's 2 s.
        StepSeconds(5);
        return dynamic_cast<MiniGames::M02FS::Mini02FlowerSort*>(
            popup->miniGameManager->miniGame.get());
    }
    StateMiniGame* popup = nullptr;
};

TEST_F(FlowerSortInPopupTest, PlayLoadsTheGameWithItsStoredLevelOverTheWholeScreen) {
    MiniGames::MiniGameManager::SetLevelOfMiniGame(0, 4);
    MiniGames::M02FS::Mini02FlowerSort* game = Play();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->level(), 4);
    EXPECT_EQ(MiniGames::M02FS::ResourceLoadManager::CurrentLevel(), 4);
    EXPECT_TRUE(Showing("MiniGame"));
    EXPECT_NE(engine::GameObject::Find(std::string(kGame) + "Gameplay/Conveyor"), nullptr);
}

// While no panel shows, the popup's dim lets the taps through to the game.
TEST_F(FlowerSortInPopupTest, ThePauseButtonOpensThePausePanelAndHomeLeavesWithTheLevelCounted) {
    // Level 1's first play runs the tutorial, which keeps touches off the game at first.
    MiniGames::MiniGameManager::SetLevelOfMiniGame(0, 2);
    MiniGames::M02FS::Mini02FlowerSort* game = Play();
    ASSERT_NE(game, nullptr);
    YorpMiniGameUI* shell = popup->miniGameUI.get();
    ASSERT_TRUE(Click(std::string(kGame) + "SafeArea/PauseButton"));
    StepSeconds(0.6);
    EXPECT_TRUE(MiniGames::M02FS::PlayerDataManager::I()->IsPause());
    EXPECT_EQ(shell->currentPanel.get(), shell->pausePanel.get());

    ASSERT_TRUE(Click(std::string(kShell) + "PausePanel/Resume"));
    StepSeconds(0.6);
    EXPECT_FALSE(MiniGames::M02FS::PlayerDataManager::I()->IsPause());

    ASSERT_TRUE(Click(std::string(kGame) + "SafeArea/PauseButton"));
    StepSeconds(0.6);
    ASSERT_TRUE(Click(std::string(kShell) + "PausePanel/Home"));
    StepSeconds(1);
    EXPECT_FALSE(Showing("MiniGame"));
    EXPECT_EQ(engine::GameObject::Find(std::string(kGame) + "Gameplay"), nullptr);
    EXPECT_EQ(MiniGames::MiniGameManager::GetLevelOfMiniGame(0), 3);
}

}  // namespace
