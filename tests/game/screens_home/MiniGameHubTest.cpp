#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HomeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "game/minigames/host/FakeAdMGHomeManager.h"
#include "game/minigames/host/LinkingLevelItem.h"
#include "game/minigames/host/LinkingLevelItemGenerator.h"
#include "game/minigames/host/StateSelectFakeAdMGLevel.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "support/level/RemoteValues.h"
#include "tests/support/screens/HomeProbe.h"

namespace {

using testing_support::HomeProbe;

// Home with the campaign's linking game switched on, its hub beside Play as in the game scene.
class MiniGameHubTest : public home_test::HomeFixture {
protected:
    void Enter(int finishedLevels) {
        testing_support::SetRemoteValue("MiniGameForCampaign", "true", [this] { Step(); });
        testing_support::SetRemoteValue("MiniGameForCampaignPairs",
                                        R"({"DefaultOrNotFound":"Linking"})", [this] { Step(); });
        FirebaseRemoteConfigMgr::ResetToDefaults();
        testing_support::SetRemoteValue("MiniGameLevelUnlock",
                                        FirebaseRemoteConfigMgr::MiniGameLevelUnlock,
                                        [this] { Step(); });
        LinkingLevelItemGenerator::RegisterTemplates();
        BuildHome(finishedLevels);
        hub = home->gameObject().AddComponent<FakeAdMGHomeManager>();
        hub->mainGameButton = &HomeProbe(home).ButtonPlay()->gameObject();
        hub->Init();
        ASSERT_TRUE(hub->IsEnable());
        // Home is entered again with the hub on, as after a level.
        sm->LoadState("Game");
        StepSeconds(0.5);
        sm->LoadState("Home");
        ASSERT_GE(SecondsUntil([&] { return sm->CurrentStateName() == "Home"; }), 0);
    }
    bool Tap(engine::GameObject& go) {
        const bool clicked = engine::ui::ClickObject(go);
        Step(2);
        return clicked;
    }
    // The first playable row's Play in the open level list.
    engine::GameObject* FirstPlay() const {
        auto* list = dynamic_cast<StateSelectFakeAdMGLevel*>(
            sm->FindPopupByName("StateSelectFakeAdMGLevel"));
        if (!list || !list->container || list->container->childCount() == 0) return nullptr;
        engine::Transform* play = list->container->GetChild(0)->Find("UnlockPart/ButtonPlay");
        return play ? &play->gameObject() : nullptr;
    }
    static bool OnTopOfTheDarkLayer(const engine::GameObject& go) {
        const auto* canvas = go.GetComponent<engine::ui::Canvas>();
        return canvas && canvas->overrideSorting && canvas->sortingOrder == 101;
    }
    FakeAdMGHomeManager* hub = nullptr;
};

TEST_F(MiniGameHubTest, TheButtonTutorialLeadsToTheFirstPlayableRowAndEndsWhenItIsPlayed) {
    Enter(1);
    ASSERT_GE(SecondsUntil([&] { return hub->IsTutorial(); }), 0);
    engine::GameObject& button = *hub->miniGameButton;
    EXPECT_TRUE(OnTopOfTheDarkLayer(button));
    EXPECT_TRUE(hub->homeTutorialCanvas->enabled());
    EXPECT_TRUE(hub->handGestureCanvas->enabled());

    // The dark layer takes a tap on Play: nothing opens.
    Tap(HomeProbe(home).ButtonPlay()->gameObject());
    EXPECT_TRUE(StackNames().empty());

    ASSERT_TRUE(Tap(button));
    ASSERT_GE(SecondsUntil([&] { return sm->IsPopupShowing("StateSelectFakeAdMGLevel"); }), 0);
    EXPECT_FALSE(OnTopOfTheDarkLayer(button));
    EXPECT_FALSE(hub->handGestureCanvas->enabled());
    EXPECT_TRUE(hub->IsTutorial());

    // Half a second later the hand points at the first playable row.
    engine::GameObject* play = FirstPlay();
    ASSERT_NE(play, nullptr);
    engine::GameObject& row = play->transform().parent()->parent()->gameObject();
    EXPECT_FALSE(OnTopOfTheDarkLayer(row));
    StepSeconds(0.6);
    EXPECT_TRUE(OnTopOfTheDarkLayer(row));
    EXPECT_TRUE(hub->handGestureCanvas->enabled());
    StepSeconds(0.3);  // the dark layer's fade
    EXPECT_NEAR(hub->transparentBlackImg->color.a, 0.95f, 1e-3);

    Tap(*play);
    EXPECT_FALSE(hub->IsTutorial());
    EXPECT_FALSE(OnTopOfTheDarkLayer(row));
    EXPECT_FALSE(hub->homeTutorialCanvas->enabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(FakeAdMGHomeManager::kTutorialKey, 0), 1);
    EXPECT_FALSE(hub->CheckTutorialMiniGameAtHome());
}

TEST_F(MiniGameHubTest, ThePlayHintEndsAtATapOnPlayWithoutEndingTheButtonTutorial) {
    engine::PlayerPrefs::SetInt(FakeAdMGHomeManager::kTutorialKey, 1);
    Enter(1);
    hub->NeedToPlayHintOnMainGameButton = true;
    ASSERT_TRUE(hub->CheckTutorialMainGameAtHome());
    hub->StartTutorialMainGame();
    EXPECT_FALSE(hub->NeedToPlayHintOnMainGameButton);
    EXPECT_TRUE(hub->IsTutorial());
    EXPECT_TRUE(OnTopOfTheDarkLayer(HomeProbe(home).ButtonPlay()->gameObject()));

    // Taps elsewhere land on the dark layer.
    Tap(*hub->miniGameButton);
    EXPECT_FALSE(sm->IsPopupShowing("StateSelectFakeAdMGLevel"));
    Tap(HomeProbe(home).ButtonPlay()->gameObject());
    EXPECT_FALSE(hub->IsTutorial());
    EXPECT_FALSE(OnTopOfTheDarkLayer(HomeProbe(home).ButtonPlay()->gameObject()));
    engine::PlayerPrefs::DeleteKey(FakeAdMGHomeManager::kTutorialKey);
    EXPECT_TRUE(hub->CheckTutorialMiniGameAtHome()) << "the play hint stores nothing";
}

TEST_F(MiniGameHubTest, TheRedDotWigglesFromTheHomeEntryUntilTheButtonIsTapped) {
    engine::PlayerPrefs::SetInt(FakeAdMGHomeManager::kTutorialKey, 1);
    // A fresh record has listed no level: level 2 of the tile game brings new ones in reach.
    Enter(1);
    ASSERT_TRUE(hub->IsRedDotShown());
    engine::Transform& dot = hub->redDotNotiIcon->transform();
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(dot.localEulerAngles().z, 0) << "the first wiggle waits 1.2 s";
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        float z = dot.localEulerAngles().z;
        if (z > 180) z -= 360;
        widest = std::max(widest, std::abs(z));
    }
    EXPECT_NEAR(widest, 28, 1.5f);

    Tap(*hub->miniGameButton);
    EXPECT_GE(SecondsUntil([&] { return sm->IsPopupShowing("StateSelectFakeAdMGLevel"); }), 0);
    EXPECT_FALSE(hub->IsRedDotShown());
}

TEST_F(MiniGameHubTest, NoRedDotOnceTheListHasShownEveryLevelInReach) {
    engine::PlayerPrefs::SetInt(FakeAdMGHomeManager::kTutorialKey, 1);
    // At tile-game level 2 the check's walk first passes the level at mini-game level 6.
    Pellarin::CurrentUserData().lastUnlockLevel = 5;
    Enter(1);
    EXPECT_FALSE(hub->IsRedDotShown());
}

}  // namespace
