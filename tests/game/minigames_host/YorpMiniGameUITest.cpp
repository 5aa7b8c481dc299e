// The mini-game popup in the game scene: the shell's start, continue, lose and win panels as the
// player meets them, with the analytics, coins and stored level they leave behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screens_end/EndScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateTitle.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/minigames/host/MiniGame.h"
#include "game/minigames/host/MiniGameManager.h"
#include "game/minigames/host/YorpMiniGameAskForContinuePanel.h"
#include "game/minigames/host/YorpMiniGameLosePanel.h"
#include "game/minigames/host/YorpMiniGamePausePanel.h"
#include "game/minigames/host/YorpMiniGameStartPanel.h"
#include "game/minigames/host/YorpMiniGameUI.h"
#include "game/minigames/host/YorpMiniGameWinPanel.h"
#include "game/screens/modes/StateMiniGame.h"
#include "sdk/ads/LocalAdMediation.h"
#include "support/level/RemoteValues.h"

namespace {

constexpr const char* kShell = "ScreensCanvas/MiniGame/Panel/MiniGameUI/";

class CountingGame : public MiniGames::MiniGame {
public:
    MiniGames::MiniGameData loaded;
    int revives = 0, restarts = 0;
    void Load(MiniGames::MiniGameData data) override {
        MiniGame::Load(data);
        loaded = data;
    }
    void ReviveGame() override { ++revives; }
    void RestartGame() override { ++restarts; }
};

class YorpMiniGameUITest : public screens_end_test::EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        // The flower-sort entry of the host's list loads this stand-in game.
        engine::Resources::RegisterPrefab("MiniGames/FlowerSort/Mini02FlowerSort",
                                          engine::Prefab("Counting", [](engine::GameObject& root) {
                                              root.AddComponent<CountingGame>();
                                          }));
        testing_support::SetRemoteValue("MiniGame", "1|1|100|0", [this] { Step(); });
        popup = PopupAs<StateMiniGame>("MiniGame");
        ASSERT_NE(popup, nullptr);
        ui = popup->miniGameUI.get();
        ASSERT_NE(ui, nullptr);
    }
    void OpenOffer() {
        Open("MiniGame");
        StepSeconds(0.6);
        sdk::AnalyticsJournal::Clear();
    }
    // Plays from the offer and waits for the game.
    CountingGame* Play() {
        OpenOffer();
        EXPECT_TRUE(Click(std::string(kShell) + "StartPanel/Play"));
        StepSeconds(0.5);
        return dynamic_cast<CountingGame*>(popup->miniGameManager->miniGame.get());
    }
    void Lose() {
        ui->EndGame(false);
        StepSeconds(0.6);
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            if (r.name.rfind("Minigame_", 0) == 0) out.push_back(r.name);
        return out;
    }
    static std::string Param(const std::string& event, const std::string& key) {
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            if (r.name == event) {
                auto it = r.params.find(key);
                if (it == r.params.end()) return "";
                if (auto* s = std::get_if<std::string>(&it->second)) return *s;
                if (auto* i = std::get_if<int64_t>(&it->second)) return std::to_string(*i);
            }
        return "";
    }
    bool Presenting(const YorpMiniGameUIPanel* panel) const {
        return panel && panel->IsPresenting && panel->gameObject().activeInHierarchy();
    }

    StateMiniGame* popup = nullptr;
    YorpMiniGameUI* ui = nullptr;
};

TEST_F(YorpMiniGameUITest, TheOfferShowsThePreviewAndRewardAndTracksItsShow) {
    ui->startPanel->previewSprites = {{"Sprites/UI/star", {}}, {"Sprites/UI/coin", {}}};
    OpenOffer();
    ui->AskForPlayOnMiniGame(5, false);
    StepSeconds(0.5);
    EXPECT_TRUE(Presenting(ui->startPanel.get()));
    EXPECT_EQ(ui->startPanel->previewImage->sprite.path, "Sprites/UI/star");
    EXPECT_EQ(ui->startPanel->rewardedCoinText->text, "+100");
    GameStateTitle* title = ui->startPanel->titleDetail->_instantiateTitle.get();
    ASSERT_NE(title, nullptr);
    engine::ui::Button* close = ui->startPanel->titleDetail->buttonClose();
    EXPECT_TRUE(close == nullptr || !close->gameObject().activeInHierarchy());
    EXPECT_EQ(Sent(), std::vector<std::string>{"Minigame_Show"});
    EXPECT_EQ(Param("Minigame_Show", "product_name"), "FlowerSort");
}

TEST_F(YorpMiniGameUITest, PlayHidesThePanelsAndLoadsTheGameWithItsStoredLevel) {
    MiniGames::MiniGameManager::SetLevelOfMiniGame(0, 6);
    CountingGame* game = Play();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->loaded, (MiniGames::MiniGameData{{"level", "6"}, {"canvas_sort_order", "15"}}));
    EXPECT_FALSE(ui->startPanel->gameObject().activeInHierarchy());
    EXPECT_EQ(ui->currentPanel.get(), nullptr);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Minigame_Play"});
    EXPECT_EQ(Param("Minigame_Play", "product_name"), "FlowerSort");
    EXPECT_EQ(TrackingHelper::CurrentGameMode, GameMode::MiniGame);
}

TEST_F(YorpMiniGameUITest, SkipTracksAfterTheFadeOutAndClosesAsSkipped) {
    OpenOffer();
    ASSERT_TRUE(Click(std::string(kShell) + "StartPanel/Skip"));
    EXPECT_TRUE(Sent().empty());  // the skip waits for the panel's fade-out
    StepSeconds(1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Minigame_Skip"});
    EXPECT_FALSE(Showing("MiniGame"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateMiniGame::_lastLevelMiniGamePlayedKey, -1),
              GameData::GetCurrentLevel());
    // A skip leaves the mini-game's level alone.
    EXPECT_EQ(engine::PlayerPrefs::GetString(MiniGames::MiniGameManager::kLevelsKey, ""), "");
}

TEST_F(YorpMiniGameUITest, ThreeLossesOfferTheContinueTwiceThenTheLosePanelUntracked) {
    ASSERT_NE(Play(), nullptr);
    GameData::IncreaseGem(1000);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Lose();
        ASSERT_TRUE(Presenting(ui->askForContinuePanel.get()));
        ASSERT_TRUE(Click(std::string(kShell) + "AskForContinuePanel/ContinueByCoin"));
        StepSeconds(0.5);
    }
    EXPECT_EQ(ui->reviveCount, 2);
    Lose();
    EXPECT_TRUE(Presenting(ui->losePanel.get()));
    EXPECT_EQ(ui->losePanel->detailText->text, "You lost 100 coins");
    EXPECT_EQ(Sent(), std::vector<std::string>{"Minigame_Play"});
}

TEST_F(YorpMiniGameUITest, NoThanksShowsTheLosePanelTracksTheLossAndResetsTheCount) {
    ASSERT_NE(Play(), nullptr);
    ui->reviveCount = 1;
    Lose();
    ASSERT_TRUE(Click(std::string(kShell) + "AskForContinuePanel/NoThanks"));
    StepSeconds(0.6);
    EXPECT_TRUE(Presenting(ui->losePanel.get()));
    EXPECT_EQ(ui->reviveCount, 0);
    EXPECT_EQ(Param("Minigame_Result", "result"), "lose");
}

TEST_F(YorpMiniGameUITest, AContinueForCoinsNeedsThePriceAndOpensTheShopWithoutIt) {
    CountingGame* game = Play();
    ASSERT_NE(game, nullptr);
    GameData::IncreaseGem(99 - GameData::GetGem());
    Lose();
    EXPECT_EQ(ui->askForContinuePanel->textCoin->text, "100");
    ASSERT_TRUE(Click(std::string(kShell) + "AskForContinuePanel/ContinueByCoin"));
    StepSeconds(0.5);
    EXPECT_TRUE(Showing("Shop"));
    EXPECT_EQ(GameData::GetGem(), 99);
    EXPECT_EQ(game->revives, 0);
    EXPECT_TRUE(ui->askForContinuePanel->IsPresenting);

    states->ExitPopUp();
    StepSeconds(0.5);
    GameData::IncreaseGem(1);
    sdk::AnalyticsJournal::Clear();
    ASSERT_TRUE(Click(std::string(kShell) + "AskForContinuePanel/ContinueByCoin"));
    StepSeconds(0.5);
    EXPECT_EQ(GameData::GetGem(), 0);
    EXPECT_EQ(game->revives, 1);
    EXPECT_EQ(ui->reviveCount, 1);
    EXPECT_EQ(Param("resource_change", "itemType"), "continue");
    EXPECT_EQ(Param("resource_change", "itemID"), "mini_game");
    EXPECT_EQ(Param("resource_change", "amount"), "100");
    EXPECT_EQ(Param("resource_change", "level"), "6");  // five levels finished
    EXPECT_FALSE(ui->askForContinuePanel->IsPresenting);
}

TEST_F(YorpMiniGameUITest, AContinueForARewardedVideoRevives) {
    ASSERT_TRUE(RewardedReady());
    CountingGame* game = Play();
    ASSERT_NE(game, nullptr);
    Lose();
    ASSERT_TRUE(ui->askForContinuePanel->continueByVideoButton->gameObject().activeSelf());
    ClearLog();
    ASSERT_TRUE(Click(std::string(kShell) + "AskForContinuePanel/ContinueByVideo"));
    for (int i = 0; i < 600 && game->revives == 0; ++i) Step();
    EXPECT_EQ(game->revives, 1);
    EXPECT_TRUE(Logged("Game Bonus_2_Points"));
    EXPECT_TRUE(ui->askForContinuePanel->didContinueClicked);
}

// A video closed before its reward leaves the continue and the doubled claim undone: no revive,
// no coins, the coin and claim buttons still there; the video button hides while no video is
// ready and comes back by itself once the next one has loaded.
TEST_F(YorpMiniGameUITest, AVideoClosedBeforeItsRewardLeavesTheChoiceOpenUntilTheNextVideo) {
    struct Case {
        const char* panel;
        bool win;
    };
    for (const Case c : {Case{"AskForContinuePanel", false}, Case{"WinPanel", true}}) {
        SCOPED_TRACE(c.panel);
        ASSERT_TRUE(RewardedReady());
        CountingGame* game = Play();
        ASSERT_NE(game, nullptr);
        const int coins = GameData::GetGem();
        if (c.win) {
            ui->EndGame(true);
            StepSeconds(0.6);
        } else {
            Lose();
        }
        engine::ui::Button* video = c.win ? ui->winPanel->claimX2Button.get()
                                          : ui->askForContinuePanel->continueByVideoButton.get();
        engine::ui::Button* other = c.win ? ui->winPanel->claimButton.get()
                                          : ui->askForContinuePanel->continueByCoinButton.get();
        ASSERT_TRUE(video->gameObject().activeSelf());
        sdk::LocalAdMediation& mediation = sdk::LocalAdMediation::Shared();
        mediation.SetClosedBeforeReward(true);
        mediation.SetLoadDelay(sdk::AdFormat::Rewarded, 6);  // no next video for a while
        const std::string path =
            std::string(kShell) + c.panel + (c.win ? "/ClaimX2" : "/ContinueByVideo");
        ASSERT_TRUE(Click(path));
        // The video plays for a second, is closed, and the ad layer waits 2 s for a late reward.
        StepSeconds(3.5);
        mediation.SetClosedBeforeReward(false);
        mediation.SetLoadDelay(sdk::AdFormat::Rewarded, 0.5);
        EXPECT_EQ(game->revives, 0);
        EXPECT_FALSE(ui->askForContinuePanel->didContinueClicked);
        EXPECT_FALSE(ui->winPanel->didClaimReward);
        EXPECT_EQ(GameData::GetGem(), coins);
        if (c.win) {
            EXPECT_EQ(ui->winPanel->textQuantity->text, "+100");
        }
        EXPECT_TRUE(other->gameObject().activeSelf());
        ASSERT_FALSE(AdsManager::IsRewardAvailable());
        EXPECT_FALSE(video->gameObject().activeSelf()) << "a video button without a video";
        for (int i = 0; i < 600 && !AdsManager::IsRewardAvailable(); ++i) Step();
        ASSERT_TRUE(AdsManager::IsRewardAvailable());
        StepSeconds(2.1);  // the panel looks again every 2 s
        EXPECT_TRUE(video->gameObject().activeSelf());
        EXPECT_TRUE(Presenting(c.win ? static_cast<YorpMiniGameUIPanel*>(ui->winPanel.get())
                                     : ui->askForContinuePanel.get()));
        ui->ExitGame(ui->currentPanel.get());
        StepSeconds(1);
    }
}

TEST_F(YorpMiniGameUITest, ClaimPressedTwiceGrantsTheRewardOnceAndLeavesAsPlayed) {
    ASSERT_NE(Play(), nullptr);
    const int coins = GameData::GetGem();
    ui->EndGame(true);
    StepSeconds(0.6);
    EXPECT_EQ(Param("Minigame_Result", "result"), "win");
    EXPECT_EQ(ui->winPanel->textQuantity->text, "+100");
    ASSERT_TRUE(Click(std::string(kShell) + "WinPanel/Claim"));
    ui->winPanel->ClaimButtonClicked();
    EXPECT_EQ(GameData::GetGem(), coins + 100);
    EXPECT_EQ(Param("resource_change", "flowType"), "source");
    EXPECT_EQ(Param("resource_change", "level"), "6");  // five levels finished
    StepSeconds(2);
    EXPECT_EQ(GameData::GetGem(), coins + 100);
    EXPECT_FALSE(Showing("MiniGame"));
    EXPECT_EQ(popup->miniGameManager->miniGame.get(), nullptr);
    EXPECT_EQ(MiniGames::MiniGameManager::GetLevelOfMiniGame(0), 2);
}

TEST_F(YorpMiniGameUITest, ClaimTwiceForAVideoDoublesTheRewardAndDisablesThePlainClaim) {
    ASSERT_TRUE(RewardedReady());
    ASSERT_NE(Play(), nullptr);
    const int coins = GameData::GetGem();
    ui->EndGame(true);
    StepSeconds(0.6);
    ASSERT_TRUE(Click(std::string(kShell) + "WinPanel/ClaimX2"));
    for (int i = 0; i < 600 && !ui->winPanel->didClaimReward; ++i) Step();
    ASSERT_TRUE(ui->winPanel->didClaimReward);
    EXPECT_EQ(ui->winPanel->textQuantity->text, "+200");
    // The punch swings the amount's scale before the claim flies.
    Step(3);
    EXPECT_NE(ui->winPanel->textQuantity->transform().localScale().x, 1.0f);
    ui->winPanel->ClaimButtonClicked();
    StepSeconds(0.6);
    EXPECT_EQ(GameData::GetGem(), coins + 200);
    StepSeconds(2);
    EXPECT_EQ(GameData::GetGem(), coins + 200);
}

// The three ends of a run: closed at the offer (nothing stored, the offer comes again), and
// home from the pause panel (the game exits and its level goes up).
TEST_F(YorpMiniGameUITest, CloseStoresNothingAndHomeFromPauseLeavesAsPlayed) {
    OpenOffer();
    ui->OnStartCloseClicked();
    StepSeconds(1);
    EXPECT_FALSE(Showing("MiniGame"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateMiniGame::_lastLevelMiniGamePlayedKey));
    EXPECT_TRUE(StateMiniGame::NeedToPlayMiniGameNow());

    CountingGame* game = Play();
    ASSERT_NE(game, nullptr);
    ui->PauseGame();
    StepSeconds(0.6);
    ASSERT_TRUE(Click(std::string(kShell) + "PausePanel/Restart"));
    StepSeconds(0.3);
    EXPECT_EQ(game->restarts, 1);
    ui->PauseGame();
    StepSeconds(0.6);
    ASSERT_TRUE(Click(std::string(kShell) + "PausePanel/Home"));
    StepSeconds(1);
    EXPECT_FALSE(Showing("MiniGame"));
    EXPECT_EQ(popup->miniGameManager->miniGame.get(), nullptr);
    EXPECT_EQ(MiniGames::MiniGameManager::GetLevelOfMiniGame(0), 2);
    EXPECT_FALSE(StateMiniGame::NeedToPlayMiniGameNow());
}

TEST_F(YorpMiniGameUITest, APanelEntersFromNinetyPercentOverFourTenthsOfASecond) {
    ASSERT_NE(Play(), nullptr);
    ui->PauseGame();
    Step();  // the delayed entry
    engine::Transform& t = ui->pausePanel->transform();
    const float start = t.localScale().x;
    EXPECT_NEAR(start, 0.9f, 0.01f);
    StepSeconds(0.2);
    // Quadratic ease-in: a quarter of the way at half the time.
    EXPECT_NEAR(t.localScale().x, 0.925f, 0.01f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
    EXPECT_TRUE(Presenting(ui->pausePanel.get()));
}

}  // namespace
