// The back key (Escape) on the home screen's popups, pressed through the engine's input as the
// window sends it and passed on by the state machine's frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/screens/settings/StateSetting.h"
#include "game/shop/StateEventOffer.h"
#include "game/shop/StatePiggyBank.h"
#include "game/shop/StateSpecialOffer.h"
#include "game/social/screens/SocialPopUpManager.h"
#include "sdk/android/LocalAndroidActivity.h"

namespace {

using home_test::HomeFixture;

class BackKeyTest : public HomeFixture {
public:
    template <class Popup>
    GameState* AddPopup() {
        return Add<Popup>();
    }

protected:
    void PressBack() {
        engine::InputInjector::KeyDown(engine::KeyCode::Escape);
        Step();
        engine::InputInjector::KeyUp(engine::KeyCode::Escape);
        Step();
    }
    // Opens the popup and waits until it is fully open and the machine idle.
    void OpenSettled(const char* name) {
        sm->LoadPopup(name);
        ASSERT_GE(SecondsUntil([&] { return !sm->IsBusy() && OnTop(name); }), 0) << name;
    }
    bool Idle() const { return !sm->IsBusy(); }
};

TEST_F(BackKeyTest, ClosesTheTopPopupThatHasACloseButton) {
    claimChests = false;
    struct Case {
        const char* name;
        std::function<GameState*(BackKeyTest&)> add;
    };
    const Case cases[] = {
        {"Setting", [](BackKeyTest& t) -> GameState* { return t.AddPopup<StateSetting>(); }},
        {"StatePiggyBank",
         [](BackKeyTest& t) -> GameState* { return t.AddPopup<StatePiggyBank>(); }},
        {"StateSpecialOffer",
         [](BackKeyTest& t) -> GameState* { return t.AddPopup<StateSpecialOffer>(); }},
        {"StateEventOffer",
         [](BackKeyTest& t) -> GameState* { return t.AddPopup<StateEventOffer>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BuildHome(3);
        ASSERT_GE(SecondsUntil([&] { return Idle() && StackNames().empty(); }), 0);
        c.add(*this);
        auto& activity = sdk::AndroidActivity::Shared();
        const int movedBefore = activity.MovedToBackCount();

        // While it is still opening the key is refused.
        sm->LoadPopup(c.name);
        ASSERT_TRUE(sm->IsBusy());
        PressBack();
        ASSERT_GE(SecondsUntil([&] { return Idle(); }), 0);
        EXPECT_TRUE(OnTop(c.name));

        PressBack();
        EXPECT_GE(SecondsUntil([&] { return Idle() && StackNames().empty(); }, 2), 0);
        EXPECT_EQ(sm->CurrentStateName(), "Home");
        // Only the popup got the key: home did not also send the app away.
        EXPECT_EQ(activity.MovedToBackCount(), movedBefore);

        // With the popup gone the next press reaches home again.
        PressBack();
        EXPECT_EQ(activity.MovedToBackCount(), movedBefore + 1);
    }
}

TEST_F(BackKeyTest, OnlyTheTopPopupCloses) {
    claimChests = false;
    BuildHome(3);
    ASSERT_GE(SecondsUntil([&] { return Idle() && StackNames().empty(); }), 0);
    Add<StateSetting>();
    Add<StatePiggyBank>();
    OpenSettled("Setting");
    OpenSettled("StatePiggyBank");
    PressBack();
    EXPECT_GE(SecondsUntil([&] { return Idle() && StackNames().size() == 1; }, 2), 0);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Setting"});
    PressBack();
    EXPECT_GE(SecondsUntil([&] { return Idle() && StackNames().empty(); }, 2), 0);
}

// The save-progress popup that Settings opens stands over it: the key closes it, then Settings.
TEST_F(BackKeyTest, TheSaveProgressPopupOverSettingsClosesBeforeSettings) {
    claimChests = false;
    BuildHome(3);
    ASSERT_GE(SecondsUntil([&] { return Idle() && StackNames().empty(); }), 0);
    SocialPopUpManager* social = SocialPopUpManager::Create(nullptr, 40);
    ASSERT_NE(social->saveProgress(), nullptr);
    const engine::GameObject& save = social->saveProgress()->gameObject();
    Add<StateSetting>();
    OpenSettled("Setting");
    engine::GameObject* button = engine::GameObject::Find("Setting/Panel/ButtonSaveProgress");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
    StepSeconds(0.5);
    ASSERT_TRUE(save.activeInHierarchy());

    PressBack();
    StepSeconds(0.5);
    EXPECT_FALSE(save.activeInHierarchy());
    EXPECT_FALSE(social->IsShowingPopup());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Setting"});

    PressBack();
    EXPECT_GE(SecondsUntil([&] { return Idle() && StackNames().empty(); }, 2), 0);
}

TEST_F(BackKeyTest, EventOfferKeepsItsDisabledCloseButton) {
    claimChests = false;
    BuildHome(3);
    ASSERT_GE(SecondsUntil([&] { return Idle() && StackNames().empty(); }), 0);
    auto* offer = Add<StateEventOffer>();
    OpenSettled("StateEventOffer");
    if (!offer->BtnClose && offer->titleDetail) offer->BtnClose = offer->titleDetail->buttonClose();
    ASSERT_NE(offer->BtnClose.get(), nullptr);
    // As after the last pack is taken: the screen closes itself, the player cannot.
    offer->BtnClose->SetInteractable(false);
    PressBack();
    StepSeconds(0.5);
    EXPECT_TRUE(OnTop("StateEventOffer"));
    offer->BtnClose->SetInteractable(true);
    PressBack();
    EXPECT_GE(SecondsUntil([&] { return Idle() && StackNames().empty(); }, 2), 0);
}

}  // namespace
