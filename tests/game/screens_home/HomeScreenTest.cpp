#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEvent.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/home/PlayButton.h"
#include "sdk/android/LocalAndroidActivity.h"
#include "support/level/RunnerProbe.h"
#include "tests/support/screens/HomeProbe.h"

using testing_support::RunnerProbe;

namespace {

using testing_support::HomeProbe;

using home_test::HomeFixture;

class HomeScreenTest : public HomeFixture {
protected:
    // Lets the entry's automatic sequence finish (it may open the chests that are due).
    void Settle() {
        ASSERT_GE(SecondsUntil([&] {
                      return !home->AutoShowPopupCheck() && !sm->IsBusy() && StackNames().empty();
                  }),
                  0);
    }
};

TEST_F(HomeScreenTest, ChestBarsShowProgressAndCompleteChestsPulse) {
    BuildHome(1);
    Settle();
    const float b = HomeProbe(home).ProgressLevelStarBorderValue();
    struct Case {
        int level, nextChest, stars;
        const char* levelText;
        float levelShare;
        bool levelComplete;
        const char* starText;
        bool starComplete;
    };
    const Case cases[] = {
        {0, 1, 0, "1/5", 0.2f, false, "0/1000", false},
        {4, 1, 999, "5/5", 1.0f, true, "999/1000", false},
        {4, 2, 1000, "5/10", 0.0f, false, "1000/1000", true},
        {7, 2, 500, "8/10", 0.6f, false, "500/1000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelText);
        GameData::ForceUpdateLevel(c.level);
        engine::PlayerPrefs::SetInt("LevelChestReward", c.nextChest);
        GameData::SetStarChestProgress(c.stars);
        home->UpdateProgressChest();
        EXPECT_EQ(HomeProbe(home).TextLevelChestProgress()->text, c.levelText);
        EXPECT_EQ(HomeProbe(home).TextStarChestProgress()->text, c.starText);
        EXPECT_NEAR(HomeProbe(home).ImageProgressLevel()->fillAmount(),
                    b + c.levelShare * (1 - 2 * b), 1e-5);
        EXPECT_NEAR(HomeProbe(home).ImageProgressStar()->fillAmount(),
                    b + c.stars / 1000.0f * (1 - 2 * b), 1e-5);
        EXPECT_EQ(HomeProbe(home).LevelChestCompletePart()->activeSelf(), c.levelComplete);
        EXPECT_EQ(HomeProbe(home).LevelChestIncompletePart()->activeSelf(), !c.levelComplete);
        EXPECT_EQ(HomeProbe(home).StarChestCompletePart()->activeSelf(), c.starComplete);
        EXPECT_EQ(HomeProbe(home).StarChestInconpletePart()->activeSelf(), !c.starComplete);
        EXPECT_EQ(HomeProbe(home).SequenceLevelChest().IsActive(), c.levelComplete);
        EXPECT_EQ(HomeProbe(home).SequenceStarChest().IsActive(), c.starComplete);
    }
    // The complete chest's image swells towards 1.07 and back.
    GameData::SetStarChestProgress(1000);
    home->UpdateProgressChest();
    StepSeconds(0.5);
    EXPECT_GT(HomeProbe(home).StarChestImage()->localScale().x, 1.05f);
}

TEST_F(HomeScreenTest, ChestBarsHoldWhileAFlyInIsPending) {
    BuildHome(1);
    Settle();
    StateHomeAnimation::NeedPlayAnimation(true);
    GameData::ForceUpdateLevel(3);
    home->UpdateProgressChest();
    EXPECT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "2/5");
    home->UpdateLevelChestProgress();  // what the level fly-in calls when it lands
    EXPECT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "4/5");
}

TEST_F(HomeScreenTest, ChestButtonsOpenWhenCompleteElseShowTheirInformation) {
    BuildHome(2);
    Settle();
    ASSERT_TRUE(engine::GameObject::Find("ButtonLevelChest"));
    ASSERT_TRUE(Click("ButtonLevelChest"));
    StepSeconds(0.5);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"StateLevelChest"});
    sm->ExitPopUp();
    StepSeconds(0.5);
    ASSERT_TRUE(Click("ButtonStarChest"));
    StepSeconds(0.5);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"StateStarChest"});
    sm->ExitPopUp();
    StepSeconds(0.5);

    // Level index 4 reaches the first chest; a full star chest. Each is used up at its claim.
    claimChests = false;
    GameData::ForceUpdateLevel(4);
    GameData::SetStarChestProgress(1000);
    home->OnLevelChestClicked();
    StepSeconds(0.5);
    EXPECT_FALSE(StateOpenChest::IsStarChest);
    EXPECT_TRUE(ChestShowing());
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 1);
    ASSERT_TRUE(ClaimShownChest());
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 2);
    EXPECT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "5/10");
    EXPECT_NEAR(HomeProbe(home).ImageProgressLevel()->fillAmount(),
                HomeProbe(home).ProgressLevelStarBorderValue(), 1e-5);
    RunSeconds(3);
    home->OnStarChestClicked();
    StepSeconds(0.5);
    EXPECT_TRUE(StateOpenChest::IsStarChest);
    EXPECT_EQ(GameData::GetStarChestProgress(), 1000);
    ASSERT_TRUE(ClaimShownChest());
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
    EXPECT_EQ(HomeProbe(home).TextStarChestProgress()->text, "0/1000");
}

TEST_F(HomeScreenTest, PiggyBankButtonFromLevelFive) {
    for (int level : {3, 4}) {
        GameData::ForceUpdateLevel(level);
        if (!home) BuildHome(level);
        home->UpdatePiggyBankUI();
        EXPECT_EQ(HomeProbe(home).ButtonPiggyBank()->activeSelf(), level == 4) << level;
    }
}

TEST_F(HomeScreenTest, PlayIsIgnoredWhileTheTransitionCovers) {
    BuildHome(2);
    Settle();
    const int plays = RunnerProbe(runner)._playCountOnThisSession();
    transition->PlayShowAnimation();
    ASSERT_TRUE(transition->IsPlayingShowAnimation);
    home->OnPlayClicked();
    home->OnPlayClicked();
    EXPECT_EQ(HomeProbe(home)._playClickBlockedTimes(), 0);  // not even counted
    StepSeconds(3);
    EXPECT_EQ(RunnerProbe(runner)._playCountOnThisSession(), plays);
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(HomeScreenTest, FirstPlayTapDuringTheAutomaticCheckIsSwallowed) {
    BuildHome(2);
    const int plays = RunnerProbe(runner)._playCountOnThisSession();
    ASSERT_TRUE(home->AutoShowPopupCheck());  // the run waits its 0.02 s
    home->OnPlayClicked();
    EXPECT_TRUE(Logged("OnPlayClicked _playClickBlockedTimes 1"));
    StepSeconds(3);
    EXPECT_EQ(RunnerProbe(runner)._playCountOnThisSession(), plays);
    home->OnEnter(false);  // a new entry: the check runs again
    home->OnPlayClicked();
    home->OnPlayClicked();
    EXPECT_EQ(StateBoosterSelection::Play_Placement, "play_home");
    EXPECT_TRUE(StateBoosterSelection::ActiveCloseButton);
    EXPECT_GE(
        SecondsUntil([&] { return RunnerProbe(runner)._playCountOnThisSession() == plays + 1; }),
        0);
}

TEST_F(HomeScreenTest, PlayBelowLevelFifteenStartsTheLevelFromFifteenOpensBoosterSelection) {
    for (int finished : {13, 14}) {
        SCOPED_TRACE(finished);
        if (!home) BuildHome(finished);
        GameData::ForceUpdateLevel(finished);
        Settle();
        const int plays = RunnerProbe(runner)._playCountOnThisSession();
        const int selections = boosterSelect->enters;
        home->OnPlayClicked();
        StepSeconds(3);
        if (finished + 1 < 15) {
            EXPECT_EQ(RunnerProbe(runner)._playCountOnThisSession(), plays + 1);
            EXPECT_EQ(boosterSelect->enters, selections);
        } else {
            EXPECT_EQ(RunnerProbe(runner)._playCountOnThisSession(), plays);
            EXPECT_EQ(boosterSelect->enters, selections + 1);
        }
        if (sm->CurrentStateName() != "Home") {
            sm->LoadState("Home");
            StepSeconds(0.5);
        }
        sm->ExitPopUpAll();
        StepSeconds(0.5);
    }
}

TEST_F(HomeScreenTest, PlayRestoresASavedLevelBehindTheTransition) {
    BuildHome(20);
    Settle();
    GameData::SaveGame("{\"level\":20}");
    const int plays = RunnerProbe(runner)._playCountOnThisSession();
    home->OnPlayClicked();
    EXPECT_FALSE(HomeProbe(home).ButtonPlay()->interactable());
    EXPECT_TRUE(sm->IsShieldOn());
    EXPECT_TRUE(transition->IsPlayingShowAnimation);
    StepSeconds(0.9);
    EXPECT_EQ(sm->CurrentStateName(), "Home");
    const double toGame = SecondsUntil([&] { return sm->CurrentStateName() == "Game"; });
    ASSERT_GE(toGame, 0);
    EXPECT_LT(toGame, 0.3);
    EXPECT_EQ(RunnerProbe(runner)._playCountOnThisSession(), plays);
    const double toRunner =
        SecondsUntil([&] { return RunnerProbe(runner)._playCountOnThisSession() != plays; });
    EXPECT_GT(toRunner, 0.25);
    EXPECT_LT(toRunner, 0.6);
    EXPECT_EQ(boosterSelect->enters, 0);  // no booster selection for a saved level
}

TEST_F(HomeScreenTest, BackKeySendsTheAppToTheBackgroundUnlessBusy) {
    BuildHome(2);
    Settle();
    auto& activity = sdk::AndroidActivity::Shared();
    engine::InputInjector::KeyDown(engine::KeyCode::Escape);
    Step();
    engine::InputInjector::KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(activity.MovedToBackCount(), 1);
    EXPECT_TRUE(activity.InBackground());
    EXPECT_EQ(sm->CurrentStateName(), "Home");  // the app is not closed, home stays

    sm->LoadPopup("StateBoosterSelect");  // the machine is busy while it opens
    ASSERT_TRUE(sm->IsBusy());
    home->OnKeyBack();
    EXPECT_EQ(activity.MovedToBackCount(), 1);
}

TEST_F(HomeScreenTest, CoinFountainFliesAtMostTenCoinsAndCountsUpToTheBalance) {
    BuildHome(2);
    Settle();
    for (int volume : {3, 25}) {
        SCOPED_TRACE(volume);
        GameData::SetGem(100);
        home->UpdateCoinQuanlity();
        engine::AudioRecorder::Clear();
        const double start = engine::Time::realtimeSinceStartup();
        home->DoAnimIncreaseGem(volume);
        EXPECT_EQ(GameData::GetGem(), 100 + volume);  // stored at once
        EXPECT_TRUE(sm->IsShieldOn());
        StepSeconds(0.2);
        size_t spawned = 0;
        for (const auto& pool : GPoolManager::instance()->Pools())
            if (pool->template_().name() == "HomeCoin") spawned = pool->SpawnedCount();
        EXPECT_EQ(spawned, static_cast<size_t>(std::min(volume, 10)));
        EXPECT_EQ(HomeProbe(home).CoinQuanlity()->text, "100");
        StepSeconds(0.7);
        const double fountain = SoundAt("Coin Fountain", start);
        ASSERT_GE(fountain, 0);
        EXPECT_NEAR(fountain - start, 0.7, 0.05);
        int shown = std::stoi(HomeProbe(home).CoinQuanlity()->text);
        EXPECT_GT(shown, 100);
        EXPECT_LT(shown, 100 + volume);
        StepSeconds(0.5);
        EXPECT_EQ(HomeProbe(home).CoinQuanlity()->text, std::to_string(100 + volume));
        EXPECT_FALSE(sm->IsShieldOn());
        for (const auto& pool : GPoolManager::instance()->Pools())
            if (pool->template_().name() == "HomeCoin") {
                EXPECT_EQ(pool->SpawnedCount(), 0u);
            }
    }
}

TEST_F(HomeScreenTest, PiggyBankWobblesUntilStopped) {
    BuildHome(5);
    Settle();
    home->PlayPiggyAnim();
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        float z = HomeProbe(home).PiggyBank()->localEulerAngles().z;
        if (z > 180) z -= 360;
        widest = std::max(widest, std::abs(z));
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_LE(widest, 10.0f);
    home->StopPiggyBankAnim();
    EXPECT_FALSE(HomeProbe(home).piggyBankSequence().IsActive());
    EXPECT_NEAR(HomeProbe(home).PiggyBank()->localEulerAngles().z, 0, 1e-3);
}

TEST_F(HomeScreenTest, SocialHostAnswersAndCountdownFormat) {
    BuildHome(9);
    Settle();
    EXPECT_EQ(home->UserLevel(), 10);
    home->UserGold(321);
    EXPECT_EQ(home->UserGold(), 321);
    EXPECT_EQ(GameData::GetGem(), 321);
    EXPECT_EQ(home->LeaderboardScore("Xq7LmR2vTz9KpB4nWc1s"), 10);
    EXPECT_EQ(home->LeaderboardScore("another-board-id-000"), -1);
    EXPECT_EQ(home->LeaderboardScore(""), -1);
    EXPECT_EQ(StateHome::FormatTimeLeft(30 * 3600 + 5 * 60 + 9.7), "30:05:09");
    EXPECT_EQ(StateHome::FormatTimeLeft(59), "00:00:59");
}

// A live-event widget that counts what the home screen tells it.
class CountingNode : public GameEventNode {
public:
    int shown = 0, hidden = 0;
    const GameEventInfo& GameEventType() const override {
        return *GameEventConstant::WEEKLY_CHALLENGE;
    }
    bool OnShow() override {
        ++shown;
        return true;
    }
    void OnHide() override { ++hidden; }
};

TEST_F(HomeScreenTest, LiveEventNodesAreShownOnEntryAndRefreshAndHiddenOnExit) {
    BuildHome(9);
    Settle();
    auto* node = engine::GameObject::Create("Node")->AddComponent<CountingNode>();
    HomeProbe(home).ListGameEventNodes().emplace_back(node);
    HomeProbe(home).ListGameEventNodes().emplace_back(nullptr);  // a widget gone with its object
    home->OnEnter(false);
    EXPECT_EQ(node->shown, 1);
    home->UpdateGameEventButtons();
    EXPECT_EQ(node->shown, 2);
    EXPECT_EQ(node->hidden, 0);
    home->OnExit(false);
    EXPECT_EQ(node->hidden, 1);
}

}  // namespace

TEST_F(HomeScreenTest, PlayButtonFollowsALevelChangedWhileHomeShows) {
    BuildHome(2);
    Settle();
    ASSERT_EQ(sm->CurrentState(), home);
    engine::ui::Text* label = HomeProbe(home).playButton()->textLevel.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Level 3");
    GameData::ForceUpdateLevel(9);  // as a cloud pull does
    EXPECT_EQ(label->text, "Level 10");
    GameData::IncreaseLevel();
    EXPECT_EQ(label->text, "Level 11");
    GameData::ForceUpdateLevel(-1);  // refused: the level and the button stay
    EXPECT_EQ(label->text, "Level 11");
}
