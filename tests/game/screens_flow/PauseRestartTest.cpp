// The pause popup and the restart confirmation: resume, home, the toggles, and restarts with and
// without something at stake.
#include "FlowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/ads/AudioAdListenerInstaller.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEvent.h"
#include "game/level/play/boosters/BoosterButton.h"
#include "game/level/play/boosters/BurstLoseStreakPanel.h"
#include "game/level/play/tiles/ClockController.h"
#include "support/level/RemoteConfigProbe.h"
#include "tests/support/screens/GameScreenProbe.h"

namespace screens_flow_test {
namespace {

class PauseRestartTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        PlayLevel();
        StepSeconds(1.5);
    }
    // What the in-level screen does before it opens the pause popup.
    void OpenPause() {
        runner->OnPause();
        states->LoadPopup("Pause");
        StepSeconds(0.3);
        ASSERT_TRUE(Showing("Pause"));
        mode->journal.clear();
        sdk::AnalyticsJournal::Clear();
    }
    // Restart from pause with `stars` at stake, once the confirmation has opened.
    void OpenConfirmation(int stars) {
        StateGame::StarCount(stars);
        OpenPause();
        pause->OnRestartClicked();
        StepSeconds(0.9);
    }
    // The first captured log line holding `fragment`; -1 when none.
    int LogIndex(const std::string& fragment) const {
        const auto& lines = LogLines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    int Fails() const {
        int n = 0;
        for (auto& e : mode->journal) n += e == "failedOrRestart";
        return n;
    }
};

TEST_F(PauseRestartTest, ResumeGivesTouchBackAfterThreeTenths) {
    OpenPause();
    const float t0 = engine::Time::unscaledTime();
    pause->OnCloseClicked();
    EXPECT_TRUE(runner->DisableTouch());
    StepTo(t0, 0.27f);
    EXPECT_TRUE(runner->DisableTouch());
    StepTo(t0, 0.34f);
    EXPECT_FALSE(runner->DisableTouch());
    StepSeconds(0.3);
    EXPECT_FALSE(Showing("Pause"));
    EXPECT_TRUE(mode->journal.empty());
}

TEST_F(PauseRestartTest, HomeKeepsTheSavedLevelAndSendsNoFail) {
    struct Case {
        int levelIndex;
        float generalCounter;
        bool interstitial;  // both general rules hold: an interstitial plays first
    };
    for (const Case c : {Case{5, 100, false}, Case{20, 0, false}, Case{20, 100, true}}) {
        SCOPED_TRACE(testing::Message() << c.levelIndex << " " << c.generalCounter);
        engine::PlayerPrefs::SetInt("level", c.levelIndex);
        if (states->CurrentStateName() != "Game") PlayLevel();
        GameData::SaveGame(R"({"level":5})");
        OpenPause();
        states->SetInterGeneralTimerCounter(c.generalCounter);
        pause->OnHomeClicked();
        const auto checks = AdChecks("PauseHome");
        if (c.interstitial) {
            // The popup stays until the ad has ended, whatever its result.
            EXPECT_TRUE(checks.empty());
            StepSeconds(0.3);
            EXPECT_TRUE(Showing("Pause"));
            ASSERT_TRUE(StepUntil([this] { return transition->IsPlayingShowAnimation; }, 1200));
        } else {
            ASSERT_EQ(checks.size(), 1u);
            EXPECT_EQ(checks[0].value("enough_level_to_show_inter", false), c.levelIndex + 1 >= 10);
            EXPECT_EQ(checks[0].value("enough_cool_down_general", false), c.generalCounter > 30);
            StepSeconds(0.1);
            EXPECT_TRUE(transition->IsPlayingShowAnimation);
        }
        EXPECT_TRUE(runner->DragableObjects().empty());
        StepSeconds(1.6);
        EXPECT_EQ(states->CurrentStateName(), "Home");
        EXPECT_FALSE(Showing("Pause"));
        EXPECT_TRUE(GameData::HasSaveGame());
        EXPECT_EQ(Fails(), 0);
        EXPECT_EQ(CountSent("Pause_Restart"), 0);
        EXPECT_FALSE(Logged("OnLevelFail"));
    }
}

TEST_F(PauseRestartTest, HomeFindsNoLessonHandLeftOverFromTheLevel) {
    struct Case {
        const char* name;
        double shownFor;  // seconds of the lesson before Pause and Home
    } cases[] = {{"the hand is up", 1.0}, {"the hand is still due", 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (states->CurrentStateName() != "Game") PlayLevel();
        ASSERT_FALSE(runner->DragableObjects().empty());
        game->ShowTutorialAnimationOnTransform("a lesson",
                                               &runner->DragableObjects()[0]->transform());
        StepSeconds(c.shownFor);
        EXPECT_EQ(engine::GameObject::Find("TutHandSprite(Clone)") != nullptr, c.shownFor > 0.4);
        OpenPause();
        pause->OnHomeClicked();
        StepSeconds(2);
        ASSERT_EQ(states->CurrentStateName(), "Home");
        EXPECT_EQ(engine::GameObject::Find("TutHandSprite(Clone)"), nullptr)
            << "the lesson's hand stands over home";
    }
}

TEST_F(PauseRestartTest, TheBackKeyGoesHomeOnlyWhileTheMachineIsIdle) {
    OpenPause();
    states->LoadPopup("RestartConfirm");  // the machine is busy while a popup opens
    ASSERT_TRUE(states->IsBusy());
    pause->OnKeyBack();
    EXPECT_TRUE(AdChecks("PauseHome").empty());
    StepSeconds(0.3);
    // On the confirmation the back key does nothing.
    confirm->OnKeyBack();
    EXPECT_TRUE(Showing("RestartConfirm"));
    pause->OnKeyBack();
    EXPECT_EQ(AdChecks("PauseHome").size(), 1u);
}

TEST_F(PauseRestartTest, TogglesFlipTheirSwitchesAndMusicPausesTheTrack) {
    OpenPause();
    EXPECT_EQ(pause->Sound->sprite, pause->SoundOn);
    pause->OnSoundClicked();
    EXPECT_FALSE(GameData::GetIsSound());
    EXPECT_EQ(pause->Sound->sprite, pause->SoundOff);
    pause->OnVibrateClicked();
    EXPECT_FALSE(GameData::GetIsVibrate());
    EXPECT_EQ(pause->Vibrate->sprite, pause->VibrateOff);
    pause->OnMusicClicked();
    EXPECT_FALSE(GameData::GetIsMusic());
    EXPECT_EQ(pause->Music->sprite, pause->MusicOff);
    pause->OnMusicClicked();
    EXPECT_TRUE(GameData::GetIsMusic());
    EXPECT_EQ(pause->Music->sprite, pause->MusicOn);
}

TEST_F(PauseRestartTest, WithoutStakesRestartHappensAtOnce) {
    ASSERT_EQ(StateGame::StarCount(), 0);
    OpenPause();
    const int starts = mode->starts;
    pause->OnRestartClicked();
    EXPECT_EQ(Fails(), 1);
    EXPECT_EQ(CountSent("Pause_Restart"), 1);
    EXPECT_TRUE(Logged("Restart -> IncreaseStartIndex"));
    // The live events hear of the loss before the mode records the failed attempt.
    ASSERT_GE(LogIndex("GameEventManager - OnLevelFail"), 0);
    EXPECT_LT(LogIndex("GameEventManager - OnLevelFail"), LogIndex("FlowMode - failed or restart"));
    EXPECT_EQ(StateBoosterSelection::Play_Placement, "restart");
    // Level 6 starts again directly, reporting the abandoned level first.
    EXPECT_EQ(mode->starts, starts + 1);
    const std::vector<std::string> expected{"failedOrRestart", "end:lost:restart", "start:restart"};
    EXPECT_EQ(mode->journal, expected);
    StepSeconds(0.6);
    EXPECT_TRUE(ShowingPopups().empty());
    EXPECT_FALSE(Showing("RestartConfirm"));
}

TEST_F(PauseRestartTest, FromLevel15RestartGoesThroughTheBoosterSelection) {
    for (const int index : {13, 14}) {
        SCOPED_TRACE(index);
        engine::PlayerPrefs::SetInt("level", index);
        OpenPause();
        GameData::SaveGame(R"({"level":14})");  // what the pause popup saved
        const int starts = mode->starts;
        pause->OnRestartClicked();
        StepSeconds(0.5);
        EXPECT_EQ(Showing("StateBoosterSelect"), index == 14);
        // Directly: the level starts again. Through the selection: no start before its Play
        // (the journal below), but the restarted level's record goes at once.
        EXPECT_EQ(mode->starts, starts + 1);
        EXPECT_FALSE(GameData::HasSaveGame());
        if (index == 14) {
            EXPECT_EQ(StateBoosterSelection::ItemIDSinkPlacement(),
                      StateBoosterSelection::kRestartSink);
            selection->OnPlayClicked();
            const std::vector<std::string> expected{"failedOrRestart", "end:lost:restart",
                                                    "start:restart"};
            EXPECT_EQ(mode->journal, expected);
        }
        StepSeconds(0.6);
    }
}

TEST_F(PauseRestartTest, WithStarsAtStakeTheConfirmationAsksThenRunsTheFailHooks) {
    StateGame::StarCount(3);
    OpenPause();
    const int starts = mode->starts;
    const float t0 = engine::Time::unscaledTime();
    pause->OnRestartClicked();
    EXPECT_EQ(Fails(), 0);
    StepTo(t0, 0.45f);
    EXPECT_FALSE(Showing("RestartConfirm"));
    StepTo(t0, 0.6f);
    ASSERT_TRUE(Showing("RestartConfirm"));
    EXPECT_TRUE(confirm->Step1Panel->activeSelf());
    EXPECT_FALSE(confirm->Step2Panel->activeSelf());
    EXPECT_EQ(confirm->SadStarQuantity->text, "x3");
    EXPECT_TRUE(confirm->StarLayoutElement->gameObject().activeSelf());
    EXPECT_EQ(Fails(), 0);

    StepSeconds(0.3);
    EXPECT_FALSE(Logged("OnLevelFail"));
    confirm->OnRestartClick();
    EXPECT_EQ(Fails(), 1);
    EXPECT_TRUE(Logged("GameEventManager - OnLevelFail"));
    EXPECT_EQ(CountSent("Pause_Restart"), 1);
    EXPECT_EQ(mode->starts, starts + 1);
    StepSeconds(0.6);
    EXPECT_FALSE(Showing("RestartConfirm"));
}

// An event result on the confirmation, answering as it is told.
class ResultNode : public GameEventNode {
public:
    bool showsSomething = false;
    int shown = 0;
    int hidden = 0;
    const GameEventInfo& GameEventType() const override {
        return *::GameEventConstant::WEEKLY_CHALLENGE;
    }
    bool OnShow() override {
        ++shown;
        return showsSomething;
    }
    void OnHide() override { ++hidden; }
};

TEST_F(PauseRestartTest, EventResultsAreAskedAndOneThatShowsIsAtStakeWithoutStars) {
    const bool answers[][2] = {{false, false}, {false, true}, {true, true}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(std::to_string(answer[0]) + std::to_string(answer[1]));
        confirm->ListGameEventNodes.clear();
        ResultNode* nodes[2];
        for (int i = 0; i < 2; ++i) {
            nodes[i] = engine::GameObject::CreateUI("Result")->AddComponent<ResultNode>();
            nodes[i]->showsSomething = answer[i];
            confirm->ListGameEventNodes.emplace_back(nodes[i]);
        }
        const bool atStake = answer[0] || answer[1];
        StateGame::StarCount(0);
        OpenPause();
        // As the pause popup opens it when collected objects are at stake.
        states->ExitPopUp();
        states->LoadPopup("RestartConfirm");
        StepSeconds(0.9);
        EXPECT_EQ(nodes[0]->shown, 1) << "every result is asked, not only up to the first";
        EXPECT_EQ(nodes[1]->shown, 1);
        EXPECT_EQ(confirm->Step1Panel->activeSelf(), atStake);
        EXPECT_FALSE(confirm->StarLayoutElement->gameObject().activeSelf())
            << "no stars: the row holds only the results";
        if (atStake) {
            EXPECT_EQ(Fails(), 0);
            confirm->OnRestartClick();
        }
        StepSeconds(0.9);
        EXPECT_EQ(Fails(), 1) << "the level restarts, at once when nothing is at stake";
        EXPECT_FALSE(Showing("RestartConfirm"));
        if (atStake) {
            EXPECT_GE(nodes[0]->hidden, 1) << "leaving the confirmation hides them";
        }
        StepSeconds(0.6);
    }
}

// In the classic mode the basket's points are the confirmation's second step: shown after the
// stars, with the points at stake, and left when the restart goes ahead.
TEST_F(PauseRestartTest, BasketPointsAreTheSecondStepInTheClassicMode) {
    struct Case {
        const char* name;
        bool mainMode;
        int streak;
        int stars;
        int shownPoints;  // 0: no second step
    };
    const Case cases[] = {
        {"two wins in a row", true, 2, 1, 2},     {"capped at five", true, 9, 1, 5},
        {"the points alone", true, 3, 0, 3},      {"no streak", true, 0, 1, 0},
        {"not the classic mode", false, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = true;
        testing_support::RemoteConfigProbe::Values().PalvineBurstStartLevel = 10;
        engine::PlayerPrefs::SetInt("level", 12);
        engine::PlayerPrefs::SetInt("requiredLevelForPalvineBurst", 12);
        engine::PlayerPrefs::SetInt("WinningStreakOnThisLevel", c.streak);
        mode->mainMode = c.mainMode;
        if (states->CurrentStateName() != "Game") PlayLevel();
        OpenConfirmation(c.stars);
        ASSERT_TRUE(Showing("RestartConfirm"));
        const int fails = Fails();
        // Step 1 is skipped when only the points are at stake.
        EXPECT_EQ(confirm->Step1Panel->activeSelf(), c.stars > 0);
        if (c.stars > 0) confirm->OnRestartClick();
        if (c.shownPoints > 0) {
            EXPECT_FALSE(confirm->Step1Panel->activeSelf());
            ASSERT_TRUE(confirm->Step2Panel->activeSelf());
            EXPECT_EQ(confirm->Step2Panel_BurstLose->burstAmountText->text,
                      std::to_string(c.shownPoints));
            const auto& icons = confirm->Step2Panel_BurstLose->burstBasketIcon->BasketIconList;
            for (size_t i = 0; i < icons.size(); ++i)
                EXPECT_EQ(icons[i]->activeSelf(), static_cast<int>(i) == c.shownPoints) << i;
            EXPECT_EQ(Fails(), fails);
            confirm->OnRestartClick();
        }
        EXPECT_FALSE(confirm->Step2Panel->activeSelf());
        EXPECT_EQ(Fails(), fails + 1);
        StepSeconds(0.9);
        EXPECT_FALSE(Showing("RestartConfirm"));
    }
    testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = false;
    mode->mainMode = false;
}

TEST_F(PauseRestartTest, CancellingTheConfirmationResumesTheLevel) {
    OpenConfirmation(2);
    ASSERT_TRUE(Showing("RestartConfirm"));
    const float t0 = engine::Time::unscaledTime();
    confirm->OnCancelClicked();
    StepTo(t0, 0.27f);
    EXPECT_TRUE(runner->DisableTouch());
    StepTo(t0, 0.34f);
    EXPECT_FALSE(runner->DisableTouch());
    StepSeconds(0.5);
    EXPECT_FALSE(Showing("RestartConfirm"));
    EXPECT_EQ(Fails(), 0);
    EXPECT_EQ(StateGame::StarCount(), 2);
}

// Both buttons sit clear of the board's rim: the lower one once all but touched it.
TEST_F(PauseRestartTest, TheConfirmationsButtonsKeepClearOfItsBoardsRim) {
    OpenConfirmation(2);
    ASSERT_TRUE(Showing("RestartConfirm"));
    const engine::Transform& panel = confirm->moveablePanel->transform();
    const engine::Transform* board = panel.Find("Board");
    ASSERT_NE(board, nullptr);
    using engine::ui::RectTransformUtility;
    const engine::Rect b = RectTransformUtility::ScreenRect(*board->gameObject().rectTransform());
    // The rim and its shadow take about 30 of the board's 1000 units.
    const float margin = 50 * b.height / board->gameObject().rectTransform()->rect().height;
    for (const char* name : {"ButtonRestart", "ButtonCancel"}) {
        SCOPED_TRACE(name);
        const engine::Transform* button = panel.Find(name);
        ASSERT_NE(button, nullptr);
        const engine::Rect r =
            RectTransformUtility::ScreenRect(*button->gameObject().rectTransform());
        EXPECT_GE(r.y - b.y, margin);
        EXPECT_GE(b.y + b.height - (r.y + r.height), margin);
        EXPECT_GE(r.x - b.x, margin);
        EXPECT_GE(b.x + b.width - (r.x + r.width), margin);
    }
}

}  // namespace
}  // namespace screens_flow_test

namespace screens_flow_test {
namespace {

// The in-level shop button names a popup the scene does not have (the shop is not built): the
// level must stay playable, with the clock running and taps taken, and no shield up.
TEST_F(PauseRestartTest, APopupThatCannotOpenLeavesTheLevelPlaying) {
    ASSERT_FALSE(states->FindPopupByName("Shop"));
    engine::PlayerPrefs::SetInt("level", 5);  // a timed level
    PlayLevel();
    runner->Clock().GetClockController()->Init(100, 100);
    const float before = runner->Clock().GetClockController()->RemainTime();
    for (const auto& open : std::vector<std::function<void()>>{
             [this] { game->OnOpenShop(); },
             [this] { game->OpenPopupOverLevel(*runner, "NoSuchPopup"); }}) {
        open();
        EXPECT_FALSE(runner->DisableTouch());
        EXPECT_FALSE(states->IsShieldOn());
        EXPECT_FALSE(states->IsBusy());
    }
    StepSeconds(2);
    EXPECT_LT(runner->Clock().GetClockController()->RemainTime(), before - 1.0f);
    // The pause popup that is there still pauses the level.
    game->OnPauseClicked();
    EXPECT_TRUE(runner->DisableTouch());
}

// A new clock (a level start or a continue) ends any freeze, so the booster bar is redrawn with
// it: a Freeze button left unusable by the last freeze would otherwise stay so.
TEST_F(PauseRestartTest, ANewClockRedrawsTheBoosterBar) {
    GameScenes::ConnectAppServices();
    engine::PlayerPrefs::SetInt("level", 20);
    PlayLevel();
    ClockController* clock = runner->Clock().GetClockController();
    ASSERT_NE(clock, nullptr);
    const auto& freeze = testing_support::GameScreenProbe(*game).FreezeBoosterButton();
    ASSERT_TRUE(freeze && freeze->MainButton);
    clock->StartFreeze();
    game->UpdateBoosterUI();
    ASSERT_FALSE(freeze->MainButton->interactable());
    clock->Init(60, 60);
    EXPECT_TRUE(freeze->MainButton->interactable());
}

// Leaving the level takes the audio ad's icon off the screen.
TEST_F(PauseRestartTest, LeavingTheLevelTakesTheAudioAdIconAway) {
    engine::PlayerPrefs::SetInt("level", 5);
    PlayLevel();
    AudioAdListenerInstaller::CheckAndShowAudioAds("play", true, [](bool) {});
    ASSERT_EQ(AudioAdListenerInstaller::AudioAdIconLocation(), "play");
    game->OnExit(false);
    EXPECT_EQ(AudioAdListenerInstaller::AudioAdIconLocation(), "");
}

}  // namespace
}  // namespace screens_flow_test
