#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AdsManager.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/screens/home/StateHome.h"
#include "game/screens/level/StateGame.h"
#include "game/screens/settings/StateSetting.h"
#include "support/EngineFixture.h"
#include "tests/support/screens/GameScreenProbe.h"

using screens_test::Journal;
using screens_test::Recorder;
using screens_test::RecordingState;

namespace {

using testing_support::GameScreenProbe;

using Home = Recorder<StateHome>;
using Game = Recorder<StateGame>;
using Setting = Recorder<StateSetting>;

class StateManagerTest : public testing_support::EngineFixture {
protected:
    void Build(int finishedLevels) {
        GameData::ForceUpdateLevel(finishedLevels);
        Journal().clear();
        home = GameState::CreateScreen<Home>("Home", nullptr, 0);
        game = GameState::CreateScreen<Game>("Game", nullptr, 0);
        auto* pause =
            engine::GameObject::CreateUI("PauseButton", &game->moveablePanel->transform());
        GameScreenProbe(game).topRightFunctionButton() = pause;
        int order = 10;
        for (const char* name : {"TimeUp", "Shop", "Pause", "A", "B"})
            popups.push_back(GameState::CreateScreen<RecordingState>(name, nullptr, order++));
        setting = GameState::CreateScreen<Setting>("Setting", nullptr, order++);

        auto* shieldObject = engine::GameObject::CreateUI("Shield");
        auto* canvas = shieldObject->AddComponent<engine::ui::Canvas>();
        canvas->sortingOrder = 500;
        shieldObject->AddComponent<engine::ui::GraphicRaycaster>();
        auto* shield = shieldObject->AddComponent<engine::ui::Image>();
        shield->color = engine::Color::Clear();

        sm = engine::GameObject::Create("StateManager")->AddComponent<StateManager>();
        sm->states = {home, game};
        for (auto* p : popups) sm->popups.push_back(p);
        sm->popups.push_back(setting);
        sm->Shield = shield;
        sm->StateHome = home;
        sm->StateGame = game;
        sm->StateSetting = setting;
        Step();  // the machine's first frame
    }

    RecordingState* Popup(const std::string& name) {
        for (auto* p : popups)
            if (p->gameObject().name() == name) return p;
        return nullptr;
    }

    std::vector<std::string> StackNames() const {
        std::vector<std::string> out;
        for (auto& p : sm->ShowingPopups()) out.push_back(p->gameObject().name());
        return out;
    }

    // Opens popups one after another, each to the end of its opening.
    void Open(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            sm->LoadPopup(n);
            StepSeconds(0.3);
        }
    }

    StateManager* sm = nullptr;
    Home* home = nullptr;
    Game* game = nullptr;
    Setting* setting = nullptr;
    std::vector<RecordingState*> popups;
};

TEST_F(StateManagerTest, NewPlayerStartsInTheGameScreenWithoutEnteringHome) {
    Build(0);
    EXPECT_EQ(sm->CurrentStateName(), "Game");
    EXPECT_TRUE(game->CanvasEnabled());
    EXPECT_FALSE(home->CanvasEnabled());
    EXPECT_EQ(home->enters, 0);
    EXPECT_EQ(game->enters, 1);
    EXPECT_FALSE(game->lastEnterAnim);
    EXPECT_TRUE(Logged("StartGameplayAtLevel1"));
    EXPECT_FALSE(GameScreenProbe(game).topRightFunctionButton()->activeSelf());
    EXPECT_FALSE(sm->IsShieldOn());
    for (auto* p : popups) EXPECT_FALSE(p->CanvasEnabled()) << p->gameObject().name();
}

TEST_F(StateManagerTest, ReturningPlayerStartsOnHome) {
    Build(4);
    EXPECT_EQ(sm->CurrentStateName(), "Home");
    EXPECT_TRUE(home->CanvasEnabled());
    EXPECT_FALSE(game->CanvasEnabled());
    EXPECT_EQ(home->enters, 1);
    EXPECT_FALSE(Logged("StartGameplayAtLevel1"));
}

TEST_F(StateManagerTest, LoadStateToTheCurrentScreenOnlyLogsTheName) {
    Build(4);
    ClearLog();
    sm->LoadState("Home", false);
    EXPECT_FALSE(sm->IsBusy());
    EXPECT_FALSE(sm->IsShieldOn());
    EXPECT_EQ(home->exits, 0);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Home"});
}

TEST_F(StateManagerTest, SwitchExitsAtOnceAndArrivesNextFrame) {
    Build(4);
    sm->LoadState("Game", false);
    EXPECT_TRUE(sm->IsBusy());
    EXPECT_TRUE(sm->IsShieldOn());
    EXPECT_EQ(home->exits, 1);
    EXPECT_EQ(game->enters, 0);
    sm->LoadState("Home", false);  // ignored while busy
    Step();
    EXPECT_FALSE(sm->IsBusy());
    EXPECT_FALSE(sm->IsShieldOn());
    EXPECT_EQ(sm->CurrentStateName(), "Game");
    EXPECT_EQ(game->enters, 1);
    EXPECT_FALSE(game->lastEnterAnim);  // "Game" enters without animation
    EXPECT_TRUE(game->CanvasEnabled());
    EXPECT_FALSE(home->CanvasEnabled());

    sm->LoadState("Home", false);
    Step();
    EXPECT_EQ(sm->CurrentStateName(), "Home");
    EXPECT_TRUE(home->lastEnterAnim);  // every other screen enters animated
}

TEST_F(StateManagerTest, SwitchWithTransitionStaysBusyUntilTheCoverIsGone) {
    Build(4);
    auto* transition = StateHomeTransition::Create();
    sm->LoadState("Game", true);
    EXPECT_TRUE(transition->IsPlayingShowAnimation);
    StepSeconds(0.45);
    EXPECT_EQ(game->enters, 0);
    StepSeconds(0.1);  // covered at 0.5 s: the new screen arrives, the shield drops
    EXPECT_EQ(game->enters, 1);
    EXPECT_FALSE(sm->IsShieldOn());
    EXPECT_TRUE(sm->IsBusy());
    EXPECT_EQ(sm->CurrentStateName(), "Home");
    StepSeconds(1.0);  // uncovered at 1.5 s
    EXPECT_FALSE(transition->IsPlayingShowAnimation);
    EXPECT_FALSE(sm->IsBusy());
    EXPECT_EQ(sm->CurrentStateName(), "Game");
}

TEST_F(StateManagerTest, UnknownNamesLeaveTheMachineAsItWas) {
    Build(4);
    Open({"Shop"});
    Journal().clear();
    sm->LoadState("Nowhere", false);
    sm->LoadPopup("NoSuchPopup");
    sm->LoadPopup("home");  // names are compared exactly
    EXPECT_EQ(sm->CurrentStateName(), "Home");
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Shop"});
    EXPECT_FALSE(sm->IsBusy());
    EXPECT_FALSE(sm->IsShieldOn());
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(Logged("no screen named \"Nowhere\""));
    EXPECT_TRUE(Logged("no popup named \"NoSuchPopup\""));
    Step(3);
    EXPECT_EQ(sm->CurrentStateName(), "Home");
}

TEST_F(StateManagerTest, PopupOpeningRunsOnRealTime) {
    Build(4);
    engine::Time::SetTimeScale(0);
    sm->LoadPopup("Pause");
    EXPECT_TRUE(sm->IsBusy());
    EXPECT_EQ(Popup("Pause")->enters, 1);
    EXPECT_TRUE(Popup("Pause")->CanvasEnabled());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Pause"});
    StepSeconds(0.25);  // FadeInDuration 0.2 s of real time
    EXPECT_FALSE(sm->IsBusy());
    EXPECT_FALSE(sm->IsShieldOn());
    engine::Time::SetTimeScale(1);
}

TEST_F(StateManagerTest, OpeningTheSamePopupTwiceInOneFrameKeepsItOnceOnTheStack) {
    Build(4);
    sm->LoadPopup("Shop");
    sm->LoadPopup("Shop");  // alpha is 0 right after an animated entry
    EXPECT_TRUE(Logged("LoadPopup failed"));
    EXPECT_TRUE(Logged("Shop, But this popup showed"));
    EXPECT_EQ(Popup("Shop")->enters, 2);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Shop"});
    StepSeconds(0.3);
    sm->LoadPopup("Shop");  // visible now: nothing happens
    EXPECT_EQ(Popup("Shop")->enters, 2);
}

TEST_F(StateManagerTest, ThePopupOpenedLastDrawsAndTakesTouchesAboveTheOthersOfItsOrder) {
    Build(4);
    // The game's popups all share one sorting order under one canvas.
    auto* holder = engine::GameObject::CreateUI("ScreensCanvas");
    std::vector<engine::ui::Image*> faces;
    for (const char* name : {"First", "Second"}) {
        auto* p = GameState::CreateScreen<RecordingState>(name, &holder->transform(), 30);
        auto* face = engine::GameObject::CreateUI("Face", &p->transform());
        auto* rt = face->rectTransform();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->SetSizeDelta({0, 0});
        faces.push_back(face->AddComponent<engine::ui::Image>());
        sm->popups.push_back(p);
    }
    const engine::Vec2 middle{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
    Open({"Second", "First"});
    EXPECT_EQ(engine::ui::EventSystem::RaycastTopmost(middle), faces[0]);
    // Opened again over the other, the second comes back on top.
    Open({"Second"});
    EXPECT_EQ(engine::ui::EventSystem::RaycastTopmost(middle), faces[1]);
}

TEST_F(StateManagerTest, IsPopupShowingAsksTheLowestVisiblePopup) {
    struct Case {
        std::vector<const char*> stack;
        const char* asked;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{"TimeUp", "Shop"}, "TimeUp", true},
        {{"TimeUp", "Shop"}, "Shop", false},
        {{"Pause", "TimeUp"}, "TimeUp", false},
        {{"Pause", "TimeUp"}, "Pause", true},
        {{}, "Pause", false},
    };
    for (const auto& c : cases) {
        Restart();
        popups.clear();
        Build(4);
        for (const char* n : c.stack) {
            sm->LoadPopup(n);
            StepSeconds(0.3);
        }
        EXPECT_EQ(sm->IsPopupShowing(c.asked), c.expected)
            << c.asked << " with " << c.stack.size() << " popups";
    }
}

TEST_F(StateManagerTest, IsPopupShowingSkipsPopupsWhoseCanvasIsOff) {
    Build(4);
    Open({"Pause", "TimeUp"});
    Popup("Pause")->SetCanvasEnabled(false);
    EXPECT_TRUE(sm->IsPopupShowing("TimeUp"));
}

TEST_F(StateManagerTest, BackKeyGoesToTheTopPopupOrElseTheScreen) {
    Build(4);
    engine::InputInjector::KeyDown(engine::KeyCode::Escape);
    Step();
    engine::InputInjector::KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(home->keyBacks, 1);

    Open({"A", "B"});
    engine::InputInjector::KeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(Popup("B")->keyBacks, 1);
    EXPECT_EQ(Popup("A")->keyBacks, 0);
    EXPECT_EQ(home->keyBacks, 1);
}

TEST_F(StateManagerTest, BackKeyReachesNoScreenWhileTheMergeModeShows) {
    Build(4);
    Open({"A"});
    bool merging = true;
    AdsGameHooks::Get().isVeradEvezuShowing = [&merging] { return merging; };
    const auto press = [this] {
        engine::InputInjector::KeyDown(engine::KeyCode::Escape);
        Step();
        engine::InputInjector::KeyUp(engine::KeyCode::Escape);
        Step();
    };
    press();
    EXPECT_EQ(Popup("A")->keyBacks, 0);
    EXPECT_EQ(home->keyBacks, 0);
    merging = false;
    press();
    EXPECT_EQ(Popup("A")->keyBacks, 1);
    AdsGameHooks::Get().isVeradEvezuShowing = nullptr;
}

TEST_F(StateManagerTest, ExitPopUpClosesTheTopAndTellsTheOneBelow) {
    Build(4);
    Open({"A", "B"});
    Journal().clear();
    sm->ExitPopUp();
    EXPECT_TRUE(sm->IsShieldOn());
    EXPECT_EQ(Popup("B")->exits, 1);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "B"}));
    StepSeconds(0.15);  // B's FadeOutDuration is 0.1 s
    EXPECT_EQ(StackNames(), std::vector<std::string>{"A"});
    EXPECT_FALSE(Popup("B")->CanvasEnabled());
    EXPECT_FALSE(sm->IsShieldOn());
    EXPECT_EQ(Popup("A")->appears, 1);
    EXPECT_EQ(home->appears, 0);

    sm->ExitPopUp();
    StepSeconds(0.15);
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(home->appears, 1);

    ClearLog();
    sm->ExitPopUp();
    EXPECT_TRUE(Logged("NO CURRENT POP-UP"));
    EXPECT_FALSE(sm->IsShieldOn());
}

TEST_F(StateManagerTest, PopupsHideAndShowTheGameScreensPauseButton) {
    Build(4);
    sm->LoadState("Game", false);
    Step();
    ASSERT_TRUE(GameScreenProbe(game).topRightFunctionButton()->activeSelf());
    Open({"Pause"});
    EXPECT_FALSE(GameScreenProbe(game).topRightFunctionButton()->activeSelf());
    sm->ExitPopUp();
    EXPECT_TRUE(GameScreenProbe(game).topRightFunctionButton()->activeSelf());
}

TEST_F(StateManagerTest, ClosingSettingSlidesTheScreenBackFirst) {
    Build(4);
    Open({"Setting"});
    Journal().clear();
    sm->ExitPopUp();
    ASSERT_GE(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0], "Home.GoBack");
    EXPECT_EQ(Journal()[1], "Setting.OnExit");

    Open({"Shop"});
    Journal().clear();
    sm->ExitPopUp();
    EXPECT_EQ(home->goBacks, 1);  // no slide back for other popups
}

TEST_F(StateManagerTest, ForceExitPopupClosesTheGivenPopup) {
    Build(4);
    Open({"A", "B"});
    sm->ForceExitPopup(Popup("A"));
    EXPECT_EQ(Popup("A")->exits, 1);
    EXPECT_EQ(Popup("B")->exits, 0);
    StepSeconds(0.15);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"B"});
    EXPECT_EQ(Popup("B")->appears, 1);
}

TEST_F(StateManagerTest, ExitPopUpAllEmptiesTheStackAfterPointFourSeconds) {
    Build(4);
    Open({"A", "B", "Shop"});
    Journal().clear();
    sm->ExitPopUpAll();
    EXPECT_FALSE(Popup("A")->CanvasEnabled());
    EXPECT_FALSE(Popup("B")->CanvasEnabled());
    EXPECT_EQ(Popup("A")->exits, 0);
    EXPECT_EQ(Popup("B")->exits, 0);
    EXPECT_EQ(Popup("Shop")->exits, 1);
    EXPECT_TRUE(sm->IsShieldOn());
    StepSeconds(0.35);
    EXPECT_EQ(StackNames().size(), 3u);
    StepSeconds(0.1);
    EXPECT_TRUE(StackNames().empty());
    EXPECT_FALSE(Popup("Shop")->CanvasEnabled());
    EXPECT_FALSE(sm->IsShieldOn());
    EXPECT_EQ(home->appears, 0);
    for (auto& e : Journal()) EXPECT_EQ(e.find("OnAppear"), std::string::npos) << e;
}

TEST_F(StateManagerTest, GeneralInterstitialCounterAndRule) {
    Build(9);  // playing level 10 = LevelStartShowInter
    EXPECT_TRUE(sm->EnoughLevelToShowInterGeneral());
    sm->SetInterGeneralTimerCounter(30.0f);
    EXPECT_FALSE(sm->EnoughCDTimeToShowInterGeneral());  // strictly greater
    EXPECT_FALSE(sm->CanShowInterGeneral());

    AdsManager::isPause = true;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(sm->IntersGeneralTimeCounter(), 30.0f);
    AdsManager::isPause = false;
    Step();
    EXPECT_GT(sm->IntersGeneralTimeCounter(), 30.0f);
    EXPECT_TRUE(sm->CanShowInterGeneral());
    EXPECT_TRUE(AdsGameHooks::EnoughCDTimeToShowInterGeneral());
    EXPECT_FLOAT_EQ(AdsGameHooks::GeneralInterCounter(), sm->IntersGeneralTimeCounter());

    sm->ResetInterGeneralTimerCounter();
    EXPECT_FALSE(sm->CanShowInterGeneral());
    GameData::ForceUpdateLevel(8);
    sm->SetInterGeneralTimerCounter(100);
    EXPECT_FALSE(sm->EnoughLevelToShowInterGeneral());
}

}  // namespace
