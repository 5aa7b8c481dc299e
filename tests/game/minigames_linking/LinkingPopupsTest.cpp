// The linking game's end of level and its popups, in the game scene as the app builds it: the
// win and its reward, the continue offer, the lose popup, the pause question and the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../screens_end/EndScreensFixture.h"
#include "BoardFixture.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/minigames/linking/BallGoal.h"
#include "game/minigames/linking/ContinuePopup.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/GoalsPopup.h"
#include "game/minigames/linking/LinkingGameScene.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/TutorialPopup.h"
#include "game/minigames/linking/UIItemBallGoal.h"
#include "game/minigames/linking/UIListView.h"
#include "game/minigames/linking/WinPopupNoPiggyBank.h"
#include "game/minigames/linking/config.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

// Root object of the opened game. The button paths in these tests continue from it, so renaming an
// object in the scene breaks the clicks.
constexpr const char* kScene = "LinkingGame(Clone)/";

// Drives the game mostly as a player would, by clicking buttons found by path and letting time
// pass, and looks at popups, coins, sounds and analytics events. Where play would take too long,
// the tests raise the board's callbacks or call its cheat methods.
class LinkingPopupsTest : public screens_end_test::EndScreensFixture {
protected:
    // The hub's row for `level` played: the save's level and reward, then the game.
    void PlayLevel(int level, int coinReward = 1) {
        // The level and reward have to be in the save before the game opens, since opening it
        // takes no level argument.
        Pellarin::UserData& record = Pellarin::CurrentUserData();
        record.currentLevel = level;
        record.coinReward = coinReward;
        board = LinkingGameScene::Open();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(board, nullptr);
        screen = board->m_GameUIManager.get();
        StepSeconds(1.5);  // the board slides in
    }
    // Level 3 again on the board already open, or opened.
    void FreshPlay() {
        if (!board) return PlayLevel(3);
        Pellarin::CurrentUserData().currentLevel = 3;
        board->StartNextLevel();
        StepSeconds(1.5);
    }
    // The popups are stored by their enum value, so the order of LinkingPopup and of the list must
    // agree. The result can be null.
    GamePopup* Popup(LinkingPopup type) const {
        return screen->_listPopup[static_cast<size_t>(type)].get();
    }
    // Looks at the whole hierarchy, so a popup under an inactive parent counts as closed, as does
    // one that does not exist.
    bool Open(LinkingPopup type) const {
        GamePopup* p = Popup(type);
        return p && p->gameObject().activeInHierarchy();
    }
    // Clicks nothing: it tells whether the button could be clicked. A missing object or a missing
    // button also gives false, so a mistyped path would satisfy an EXPECT_FALSE.
    static bool Clicks(const std::string& path) {
        const engine::GameObject* go = engine::GameObject::Find(kScene + path);
        const auto* button = go ? go->GetComponent<engine::ui::Button>() : nullptr;
        return button && button->interactable();
    }
    // Returns the level of each such event in the order sent, and checks on the way that it is
    // marked as belonging to this game.
    std::vector<int> Levels(const std::string& event) {
        std::vector<int> out;
        for (const auto& r : Events(event)) {
            EXPECT_EQ(TextParam(r, "type"), "link");
            out.push_back(std::stoi(TextParam(r, "level")));
        }
        return out;
    }
    // Plays of the clip of that name, and the volume of the last.
    static int Plays(const std::string& name, float* volume = nullptr) {
        // The volume is left alone when the clip never played, so a caller that starts it at 0
        // sees its own value.
        int n = 0;
        for (const auto& e : engine::AudioRecorder::Events()) {
            if (e.kind != engine::AudioEventKind::Play || e.clip != name) continue;
            ++n;
            if (volume) *volume = e.volume;
        }
        return n;
    }

    // Neither pointer owns its object. The board stays null until PlayLevel, which is how
    // FreshPlay knows whether a scene is open.
    PellarinManager* board = nullptr;
    GameUIManager* screen = nullptr;
};

TEST_F(LinkingPopupsTest, AWinRecordsTheLevelAndOpensItsPopupAfterOneAndAHalfSeconds) {
    PlayLevel(3, 5);
    // Calling an unset callback would end in an exception, so its presence is checked first.
    ASSERT_TRUE(board->onGoalsMet);
    board->onGoalsMet();  // what the end-of-turn check raises when the goals are met
    const Pellarin::UserData& record = Pellarin::CurrentUserData();
    // The win is recorded and reported at once, long before the popup appears, so it is kept even
    // if the player leaves during the wait. The save already names level 4, while the event still
    // reports level 3.
    EXPECT_EQ(record.completeLevelList, std::vector<int>{3});
    EXPECT_EQ(record.currentLevel, 4);
    EXPECT_TRUE(board->isGameOver);
    EXPECT_TRUE(config::NoAction);
    EXPECT_EQ(Levels("minigame_win"), std::vector<int>{3});
    // 1.4 seconds is just short of the delay, and the further 0.2 brings the total to 1.6, just
    // past it. Input stays blocked until the popup opens.
    StepSeconds(1.4);
    EXPECT_FALSE(Open(LinkingPopup::WinNoPiggy));
    StepSeconds(0.2);
    ASSERT_TRUE(Open(LinkingPopup::WinNoPiggy));
    EXPECT_FALSE(config::NoAction);
    auto* win = static_cast<WinPopupNoPiggyBank*>(Popup(LinkingPopup::WinNoPiggy));
    // This is the coin reward handed to PlayLevel, shown without a sign; a doubled claim adds a
    // plus.
    EXPECT_EQ(win->_textQuantity->text, "5");
    float volume = 0;
    EXPECT_EQ(Plays("Sound -008", &volume), 1);
    EXPECT_FLOAT_EQ(volume, 0.8f);

    // Next level: the level after the one won, on a new board.
    StepSeconds(0.5);
    ASSERT_TRUE(Click(std::string(kScene) + "WinPopup/Panel/NextLevel"));
    StepSeconds(1);
    EXPECT_FALSE(Open(LinkingPopup::WinNoPiggy));
    EXPECT_EQ(screen->levelText->text, "Level 4");
    EXPECT_FALSE(board->isGameOver);

    // A level won twice is listed twice.
    Pellarin::CurrentUserData().currentLevel = 3;
    // Wins level 3 again; the list of completed levels is not filtered for duplicates.
    board->cheatWin();
    EXPECT_EQ(Pellarin::CurrentUserData().completeLevelList, (std::vector<int>{3, 3}));
}

TEST_F(LinkingPopupsTest, ClaimingTwiceAfterAVideoDoublesTheRewardAndLeavesForTheHub) {
    // The rewarded video has to be loaded before the game opens, otherwise the double claim has
    // nothing to show.
    ASSERT_TRUE(RewardedReady());
    PlayLevel(2, 1);
    const int coins = GameData::GetGem();
    board->cheatWin();
    StepSeconds(2);
    ASSERT_TRUE(Open(LinkingPopup::WinNoPiggy));
    auto* win = static_cast<WinPopupNoPiggyBank*>(Popup(LinkingPopup::WinNoPiggy));
    ASSERT_TRUE(Click(std::string(kScene) + "WinPopup/Panel/ClaimX2"));
    // The reward arrives some frames after the click, so the loop waits for the flag. The limit of
    // 600 steps turns a reward that never comes into a failed check instead of a hang.
    for (int i = 0; i < 600 && !win->_didClaimReward; ++i) Step();
    ASSERT_TRUE(win->_didClaimReward);
    EXPECT_EQ(win->_textQuantity->text, "+2");
    EXPECT_EQ(Plays("Game Bonus_2_Points"), 1);
    EXPECT_FALSE(Clicks("WinPopup/Panel/Claim"));
    EXPECT_FALSE(Clicks("WinPopup/Panel/ClaimX2"));
    // Calls the handler directly, past the disabled button, to test the popup's own guard.
    win->OnClickClaim();  // refused: the reward is claimed once
    StepSeconds(1.2);     // the punch, then the reward's flight
    // The reward of 1 is doubled to 2 and paid once; a second claim getting through would raise
    // the sum further.
    EXPECT_EQ(GameData::GetGem(), coins + 2);
    // The stored balance must match the one in memory, or the coins would be lost on the next
    // start.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("diamond", 0), coins + 2);
    // Then home: the hub's transition covers the screen and the game goes back to the pool.
    StepSeconds(3);
    EXPECT_FALSE(board->gameObject().activeInHierarchy());
}

TEST_F(LinkingPopupsTest, TheContinueOfferListsTheGoalsLeftAndItsPriceFromTheRemoteValue) {
    // Set before the game opens, so the offer finds this price whenever it reads the value.
    testing_support::RemoteConfigProbe::Values().coinToContinue = 120;
    PlayLevel(3);
    // The current design counts down what is left, while the default design keeps the level's full
    // goals. The row is listed because the default asks for 30, and it shows 0 because nothing is
    // left.
    board->m_CurrentLevelDesign.allBallNeed = 0;  // an all-dots goal already finished
    board->m_DefaultLevelDesign.allBallNeed = 30;
    board->onOutOfMoves();
    EXPECT_TRUE(board->isGameOver);
    EXPECT_FALSE(Open(LinkingPopup::Continue));  // a frame later
    Step();
    ASSERT_TRUE(Open(LinkingPopup::Continue));
    auto* offer = static_cast<ContinuePopup*>(Popup(LinkingPopup::Continue));
    EXPECT_EQ(Plays("ClockEnd"), 1);
    EXPECT_EQ(offer->continuePriceText->text, "120");
    EXPECT_EQ(offer->coinText->text, std::to_string(GameData::GetGem()));
    const auto& goals = board->m_CurrentLevelDesign.typeBall;
    // One row for each goal entry, plus the all-dots row, which comes last.
    ASSERT_EQ(offer->_listGoals->Count(), static_cast<int>(goals.size()) + 1);
    for (size_t i = 0; i < goals.size(); ++i) {
        auto* row = static_cast<UIItemBallGoal*>(offer->_listGoals->getItem(static_cast<int>(i)));
        EXPECT_EQ(row->Data.id, goals[i].id);
        EXPECT_EQ(row->Data.count, goals[i].count);
    }
    auto* all =
        static_cast<UIItemBallGoal*>(offer->_listGoals->getItem(offer->_listGoals->Count() - 1));
    // The all-dots row belongs to no single colour and is marked by the id -1.
    EXPECT_EQ(all->Data.id, -1);
    EXPECT_EQ(all->Data.count, 0);
    EXPECT_TRUE(all->_checkUI->activeSelf());  // met: a tick, no number
    EXPECT_FALSE(all->_goalTxt->gameObject().activeSelf());
}

TEST_F(LinkingPopupsTest, ContinuingForCoinsTakesTheExactPriceAndOneCoinShortOpensTheShop) {
    struct Case {
        const char* name;
        int balance;
        bool continues;
    };
    // The row that ends with the shop open comes last, because the next FreshPlay would otherwise
    // start underneath it.
    const Case cases[] = {{"exact balance", 100, true}, {"one coin short", 99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshPlay();
        GameData::SetGem(c.balance);
        // With no moves left beforehand, the count afterwards is exactly what one continue grants.
        board->moveCount = 0;
        board->cheatContinue();
        StepSeconds(0.5);
        ASSERT_TRUE(Open(LinkingPopup::Continue));
        // Events add up over the test, so the check below counts from here: exactly one purchase
        // must be added.
        const size_t sinksBefore = Events("resource_change").size();
        ASSERT_TRUE(Click(std::string(kScene) + "ContinuePopup/Panel/UseCoin"));
        StepSeconds(0.5);
        if (c.continues) {
            EXPECT_EQ(GameData::GetGem(), 0);
            EXPECT_EQ(board->moveCount, ContinuePopup::kMovesPerContinue);
            EXPECT_FALSE(board->isGameOver);
            EXPECT_FALSE(Open(LinkingPopup::Continue));
            // The event describes the spending: a coin sink of 100 for a continue in the mini
            // game. It must agree with the balance, which went from 100 to 0.
            const auto sinks = Events("resource_change");
            ASSERT_EQ(sinks.size(), sinksBefore + 1);
            EXPECT_EQ(TextParam(sinks.back(), "flowType"), "sink");
            EXPECT_EQ(TextParam(sinks.back(), "itemType"), "continue");
            EXPECT_EQ(TextParam(sinks.back(), "itemID"), "mini_game");
            EXPECT_EQ(TextParam(sinks.back(), "currency"), "coin");
            EXPECT_EQ(TextParam(sinks.back(), "amount"), "100");
        } else {
            // A refused purchase takes nothing and gives no moves.
            EXPECT_EQ(GameData::GetGem(), 99);
            EXPECT_EQ(board->moveCount, 0);
            EXPECT_TRUE(Showing("Shop"));
            EXPECT_TRUE(Open(LinkingPopup::Continue));  // waiting under the shop
            // The shop draws over the game while it is open.
            EXPECT_GT(states->FindPopupByName("Shop")->Canvas()->sortingOrder,
                      LinkingGameScene::kSortingOrder);
        }
    }
}

// The offer stays open beneath the shop, so its coin text was filled in before the purchase and
// has to be refreshed when the shop closes.
TEST_F(LinkingPopupsTest, CoinsBoughtInTheShopShowOnTheOfferWhenTheShopCloses) {
    FreshPlay();
    GameData::SetGem(0);
    board->moveCount = 0;
    board->cheatContinue();
    StepSeconds(0.5);
    ASSERT_TRUE(Open(LinkingPopup::Continue));
    auto* offer = static_cast<ContinuePopup*>(Popup(LinkingPopup::Continue));
    EXPECT_EQ(offer->coinText->text, "0");
    ASSERT_TRUE(Click(std::string(kScene) + "ContinuePopup/Panel/UseCoin"));
    StepSeconds(0.5);
    ASSERT_TRUE(Showing("Shop"));
    // Raises the balance directly in place of a store purchase; the offer hears of it when the
    // shop closes.
    GameData::IncreaseGem(500, "shop");  // a pack bought
    ASSERT_TRUE(Click("ScreensCanvas/Shop/Panel/Title/GameStateTitle(Clone)/ButtonClose"));
    StepSeconds(0.5);
    EXPECT_FALSE(Showing("Shop"));
    ASSERT_TRUE(Open(LinkingPopup::Continue));
    EXPECT_EQ(offer->coinText->text, "500");
    ASSERT_TRUE(Click(std::string(kScene) + "ContinuePopup/Panel/UseCoin"));
    StepSeconds(0.5);
    // The second click succeeds with the new coins: 500 less the price of 100.
    EXPECT_EQ(GameData::GetGem(), 400);
    EXPECT_EQ(board->moveCount, ContinuePopup::kMovesPerContinue);
}

TEST_F(LinkingPopupsTest, NoThanksLeadsToTheLosePopupWhoseRestartKeepsTheGoalsOnANewBoard) {
    PlayLevel(4);
    // A copy, not a reference: the restart may rewrite the board's record, and the comparison
    // below needs the earlier goals.
    const auto goals = board->m_DefaultLevelDesign.typeBall;
    // A dot taken off the list shows whether the board is dealt again.
    const size_t cells = board->m_ListBall.size();
    // The list owns its dots, so this leaves it one short. The final size check can only hold if
    // the restart fills the list again.
    board->m_ListBall.pop_back();
    board->moveCount = 0;
    board->cheatContinue();
    StepSeconds(0.5);
    ASSERT_TRUE(Click(std::string(kScene) + "ContinuePopup/Panel/NoThanks"));
    Step();
    EXPECT_FALSE(Open(LinkingPopup::Continue));
    ASSERT_TRUE(Open(LinkingPopup::Lose));
    // One sound and one fail event show that the loss is handled once, when the offer is declined.
    EXPECT_EQ(Plays("GameOver"), 1);
    EXPECT_EQ(Levels("minigame_fail"), std::vector<int>{4});
    StepSeconds(0.5);
    ASSERT_TRUE(Click(std::string(kScene) + "LosePopup/Panel/Restart"));
    StepSeconds(1.5);
    EXPECT_FALSE(Open(LinkingPopup::Lose));
    EXPECT_FALSE(board->isGameOver);
    // The restart returns to the level's full number of moves, although the count was forced to 0
    // above.
    EXPECT_EQ(board->moveCount, board->m_DefaultLevelDesign.moveCount);
    ASSERT_EQ(board->m_CurrentLevelDesign.typeBall.size(), goals.size());
    for (size_t i = 0; i < goals.size(); ++i) {
        EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[i].id, goals[i].id);
        EXPECT_EQ(board->m_CurrentLevelDesign.typeBall[i].count, goals[i].count);
    }
    EXPECT_EQ(board->m_ListBall.size(), cells);
}

// Giving up takes three popups in turn: the settings, the question whether to quit, and the lose
// popup. The game itself stays open until the last one is closed.
TEST_F(LinkingPopupsTest, QuittingFromThePauseQuestionOpensTheLosePopupNotHome) {
    PlayLevel(3);
    ASSERT_TRUE(Click(std::string(kScene) + "SafeArea/Top/Settings"));
    StepSeconds(0.5);
    ASSERT_TRUE(Open(LinkingPopup::Setting));
    ASSERT_TRUE(Click(std::string(kScene) + "SettingPopup/Panel/ExitGame"));
    // The question opens only after the settings have gone: not yet at 0.1 seconds, but there by
    // 0.4.
    StepSeconds(0.1);
    EXPECT_FALSE(Open(LinkingPopup::Pause));  // the settings close first
    StepSeconds(0.3);
    ASSERT_TRUE(Open(LinkingPopup::Pause));
    EXPECT_EQ(engine::GameObject::Find(std::string(kScene) + "PausePopup/Panel/Warning")
                  ->GetComponent<engine::ui::Text>()
                  ->text,
              "Are you sure you\nwant to quit?");
    StepSeconds(0.3);
    ASSERT_TRUE(Click(std::string(kScene) + "PausePopup/Panel/Quit"));
    Step();
    EXPECT_FALSE(Open(LinkingPopup::Pause));
    EXPECT_TRUE(Open(LinkingPopup::Lose));
    // The scene is still active, so quitting counts as a loss first and does not jump straight to
    // the hub.
    EXPECT_TRUE(board->gameObject().activeInHierarchy());

    // The lose popup's close leaves for the hub: the goals preview resets, the scene goes.
    GoalsPopup::IsReset() = false;
    StepSeconds(0.5);
    ASSERT_TRUE(Click(std::string(kScene) + "LosePopup/Panel/Close"));
    // The flag is already set right after the click, while the scene itself is gone only after the
    // transition, which gets three seconds here. It was cleared above so that a value left by
    // another test cannot pass.
    EXPECT_TRUE(GoalsPopup::IsReset());
    StepSeconds(3);
    EXPECT_FALSE(board->gameObject().activeInHierarchy());
}

TEST_F(LinkingPopupsTest, ClosingTheLevelOneTutorialRecordsItAndReleasesItsPicture) {
    PlayLevel(1);  // a first play of level 1: the match tutorial
    // Opens by itself for level 1, as no finished tutorial is on record yet.
    ASSERT_TRUE(Open(LinkingPopup::Tutorial));
    auto* tutorial = static_cast<TutorialPopup*>(Popup(LinkingPopup::Tutorial));
    EXPECT_EQ(tutorial->m_InstructionText->text, TutorialPopup::kMatch);
    EXPECT_TRUE(config::NoAction);
    EXPECT_EQ(Events("minigame_tutorial_show").size(), 1u);
    ASSERT_TRUE(Click(std::string(kScene) + "TutorialPopup/Panel/OK"));
    // The finished tutorial is kept as its number followed by a comma. It is written on the click,
    // before the popup has closed, so leaving during the animation does not bring the tutorial
    // back.
    EXPECT_EQ(engine::PlayerPrefs::GetString("tt", ""), "1,");
    EXPECT_EQ(Events("minigame_tutorial_finish").size(), 1u);
    StepSeconds(0.5);
    EXPECT_FALSE(config::NoAction);
    // The picture has to outlast the closing animation: it is still there half a second after the
    // click and released by 1.1 seconds. Releasing it earlier would blank the popup while it is
    // visible.
    EXPECT_FALSE(tutorial->tutorialImage->texture.empty());
    StepSeconds(0.6);
    EXPECT_TRUE(tutorial->tutorialImage->texture.empty());
    // Level 1 again: no tutorial.
    board->StartNextLevel();
    StepSeconds(1);
    // The record written above keeps the tutorial closed on a second play of the same level.
    EXPECT_FALSE(Open(LinkingPopup::Tutorial));
}

}  // namespace

namespace {

// The goals preview, in the linking scene alone.
class GoalsPopupTest : public LinkingBoardFixture {
protected:
    // The base set-up has to run first, because the popup is looked up in the scene it creates.
    void SetUp() override {
        LinkingBoardFixture::SetUp();
        popup = GoalsPopup::Ins();
        ASSERT_NE(popup, nullptr);
    }
    // Treats an unset reference as hidden, so a scene without the mark passes where no mark is
    // expected.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Height of the goals board within its parent, the one coordinate that the difficulty can
    // move.
    float BoardY() const {
        return popup->goalsBoard->gameObject().rectTransform()->anchoredPosition.y;
    }

    // Belongs to the scene; the fixture only keeps a pointer to it.
    GoalsPopup* popup = nullptr;
};

TEST_F(GoalsPopupTest, EachDifficultyHasItsTextMarksAndBoardHeight) {
    board->StartGame();
    struct Case {
        LevelDesign::Difficult difficult;
        const char* detail;  // null: hidden
        bool left, right;
        bool shortBoard;  // else the board stays where it was
    };
    const Case cases[] = {{LevelDesign::Difficult::Normal, nullptr, false, false, true},
                          {LevelDesign::Difficult::SuperHard, "Super Hard", false, true, false},
                          {LevelDesign::Difficult::UltraHard, "Ultra Hard", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficult));
        // Puts the board at a height no difficulty uses. Without this, the rows after Normal would
        // start at the short height, and "stays where it was" could not be told from "was moved
        // there".
        popup->goalsBoard->gameObject().rectTransform()->SetAnchoredPosition({0, 123});
        popup->SetupWithLevelDesign(LevelDesign(3, 30, 0, 15, c.difficult));
        EXPECT_EQ(popup->txtDetail->gameObject().activeSelf(), c.detail != nullptr);
        // The guard is needed because comparing a string with a null pointer is undefined.
        if (c.detail) {
            EXPECT_EQ(popup->txtDetail->text, c.detail);
        }
        EXPECT_EQ(Shown(popup->exclamationMarkLeft), c.left);
        EXPECT_EQ(Shown(popup->exclamationMarkRight), c.right);
        EXPECT_EQ(BoardY(), c.shortBoard ? GoalsPopup::yShort : 123);
    }
}

TEST_F(GoalsPopupTest, AfterAReturnHomeItGivesTheBoardItsSampleGoals) {
    Pellarin::CurrentUserData().currentLevel = 3;
    board->StartGame();
    // Taken before the popup is filled, so the check below can tell whether filling it changed the
    // board's goals.
    const size_t levelGoals = board->m_DefaultLevelDesign.typeBall.size();
    // With a level in play and no return home, the board keeps its goals.
    GoalsPopup::IsReset() = false;
    popup->SetDetail();
    EXPECT_EQ(popup->txtTitle->text, "Level 3");
    EXPECT_EQ(board->m_DefaultLevelDesign.typeBall.size(), levelGoals);
    EXPECT_EQ(popup->listGoals->Count(), static_cast<int>(levelGoals) + 1);  // + all dots (80)

    // The home button sets the flag; the sample's three goals of 14 replace the level's.
    screen->OnHomeBtnClick();
    EXPECT_TRUE(GoalsPopup::IsReset());
    // The same call now takes the other branch: it finds the flag, gives the board the sample
    // goals and clears the flag, so the reset happens once per return home.
    popup->SetDetail();
    EXPECT_FALSE(GoalsPopup::IsReset());
    ASSERT_EQ(board->m_DefaultLevelDesign.typeBall.size(), 3u);
    for (const auto& goal : board->m_DefaultLevelDesign.typeBall) EXPECT_EQ(goal.count, 14);
    ASSERT_EQ(popup->listGoals->Count(), 4);
    // The three sample goals fill rows 0 to 2, so the all-dots row is number 3, the last of the
    // four.
    auto* all = static_cast<BallGoal*>(popup->listGoals->getItem(3));
    EXPECT_EQ(all->Data.id, -1);
    EXPECT_EQ(all->Data.count, 80);
    EXPECT_EQ(popup->goalsBoard->padding.left, 0);
}

}  // namespace
