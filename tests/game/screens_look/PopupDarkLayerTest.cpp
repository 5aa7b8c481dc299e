// A modal popup darkens the screens behind it and takes their taps: its black layer spans the
// whole screen (past the safe area its panel keeps to), fades in and out with the popup while
// the panel alone scales, and a tap beside the panel reaches nothing behind it. In the game
// scene as the app builds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenLook.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"
#include "game/shop/themes/ThemePopUps.h"

namespace {

using screens_look::ScreenRect;

engine::Vec2 Centre(const engine::GameObject& go) {
    const engine::Rect r = ScreenRect(go);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

bool Contains(const engine::Rect& r, engine::Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Whether a tap at p could land on something of the popup's panel (its board, title, buttons).
bool OnPanel(const engine::Transform& t, engine::Vec2 p) {
    if (!t.gameObject().activeInHierarchy()) return false;
    for (const auto* image : t.gameObject().GetComponents<engine::ui::Image>())
        if (image->enabled() && image->raycastTarget && Contains(ScreenRect(t.gameObject()), p))
            return true;
    for (int i = 0; i < t.childCount(); ++i)
        if (OnPanel(*t.GetChild(i), p)) return true;
    return false;
}

class PopupDarkLayerTest : public screens_look::GameSceneAtAspect {
protected:
    // The popup's black layer, or none.
    static engine::ui::Image* Black(GameState& popup) {
        engine::Transform* t = popup.transform().Find("DarkLayer/BlackImage");
        return t ? t->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    }
    // How dark the layer makes what lies behind it, as drawn.
    static float Darkness(const engine::ui::Image& black) {
        if (!black.gameObject().activeInHierarchy()) return 0;
        return black.color.a * engine::ui::CanvasGroup::EffectiveAlpha(black.gameObject());
    }
    bool Top(StateManager& sm, const std::string& name) {
        return !sm.ShowingPopups().empty() &&
               sm.ShowingPopups().back()->gameObject().name() == name;
    }
};

TEST_P(PopupDarkLayerTest, ModalPopupDarkensTheWholeScreenAndFadesWithIt) {
    for (const char* name : {"Setting", "StateGuildAutoShow", "StateLevelChest", "StateShopHint",
                             "DailyReward", "StateForceInternet"}) {
        SCOPED_TRACE(name);
        StateManager* sm = FreshScene();
        ASSERT_NE(sm, nullptr);
        GameState* popup = sm->FindPopupByName(name);
        ASSERT_NE(popup, nullptr);
        engine::ui::Image* black = Black(*popup);
        ASSERT_NE(black, nullptr) << "no dark layer";
        ASSERT_TRUE(popup->moveablePanel);

        ASSERT_TRUE(sm->LoadPopup(name));
        Step(6);  // a tenth of the 0.2 s fade-in
        const float early = Darkness(*black);
        EXPECT_GT(early, 0.0f);
        EXPECT_LT(early, GameState::kDarkLayerAlpha - 0.05f) << "it did not fade in";
        // The panel scales in; the layer behind it keeps covering the screen.
        EXPECT_LT(popup->moveablePanel->localScale().x, 0.99f);
        EXPECT_TRUE(screens_look::CoversWholeScreen(black->gameObject()));
        const engine::Rect r = ScreenRect(black->gameObject());
        EXPECT_LE(r.x, 0.5f);
        EXPECT_LE(r.y, 0.5f);

        StepSeconds(1);
        ASSERT_TRUE(Top(*sm, name));
        EXPECT_NEAR(Darkness(*black), GameState::kDarkLayerAlpha, 1e-3f);
        EXPECT_TRUE(screens_look::CoversWholeScreen(black->gameObject()));
        EXPECT_TRUE(black->raycastTarget);
        // Drawn before, so under, the panel.
        EXPECT_LT(black->transform().parent()->GetSiblingIndex(),
                  popup->moveablePanel->GetSiblingIndex());

        sm->ExitPopUp();
        StepSeconds(1);
        EXPECT_FALSE(popup->CanvasEnabled());
        EXPECT_FLOAT_EQ(engine::ui::CanvasGroup::EffectiveAlpha(black->gameObject()), 0.0f);
    }
}

// Home's buttons around the team popup's panel: a tap on one while the popup is open reaches
// nothing; once the popup is closed, the same point opens what the button opens.
TEST_P(PopupDarkLayerTest, TapBesideThePanelDoesNotReachHome) {
    struct Case {
        const char* button;
        const char* opens;
    };
    const Case cases[] = {
        {"ScreensCanvas/Home/Panel/ButtonSetting", "Setting"},
        {"ScreensCanvas/Home/Panel/Pages/HomePage/ButtonLevelChest", "StateLevelChest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        StateManager* sm = FreshScene();
        ASSERT_NE(sm, nullptr);
        const engine::GameObject* button = engine::GameObject::Find(c.button);
        ASSERT_NE(button, nullptr);
        const engine::Vec2 point = Centre(*button);

        ASSERT_TRUE(sm->LoadPopup("StateGuildAutoShow"));
        StepSeconds(1);
        ASSERT_TRUE(Top(*sm, "StateGuildAutoShow"));
        GameState* team = sm->FindPopupByName("StateGuildAutoShow");
        ASSERT_FALSE(OnPanel(team->moveablePanel->transform(), point))
            << "the point is on the panel";

        Tap(point);
        StepSeconds(1);
        EXPECT_TRUE(Top(*sm, "StateGuildAutoShow")) << "the tap reached the screen behind";
        EXPECT_FALSE(sm->FindPopupByName(c.opens)->CanvasEnabled());

        // The popup's own close button still closes it; then the point is home's button again.
        ASSERT_TRUE(Click(
            "ScreensCanvas/StateGuildAutoShow/Panel/Title/GameStateTitle(Clone)/ButtonClose"));
        StepSeconds(1);
        EXPECT_TRUE(sm->ShowingPopups().empty());
        Tap(point);
        StepSeconds(1);
        EXPECT_TRUE(Top(*sm, c.opens)) << "the point does not hit the button";
    }
}

// A button inside the panel still takes its tap: Join closes the popup for the team tab.
TEST_P(PopupDarkLayerTest, ButtonsInsideThePanelStillWork) {
    StateManager* sm = FreshScene();
    ASSERT_NE(sm, nullptr);
    ASSERT_TRUE(sm->LoadPopup("StateGuildAutoShow"));
    StepSeconds(1);
    const engine::GameObject* join =
        engine::GameObject::Find("ScreensCanvas/StateGuildAutoShow/Panel/ButtonJoin");
    ASSERT_NE(join, nullptr);
    Tap(Centre(*join));
    StepSeconds(1);
    EXPECT_TRUE(sm->ShowingPopups().empty());
}

// Two modal popups, one over the other: the upper one darkens the lower one's panel too, and
// the lower one's buttons beside the upper panel take no tap.
TEST_P(PopupDarkLayerTest, StackedPopupsDarkenTwiceAndOnlyTheTopTakesTaps) {
    StateManager* sm = FreshScene();
    ASSERT_NE(sm, nullptr);
    ASSERT_TRUE(sm->LoadPopup("Setting"));
    StepSeconds(1);
    GameState* setting = sm->FindPopupByName("Setting");
    ASSERT_TRUE(sm->LoadPopup("StateGuildAutoShow"));
    StepSeconds(1);
    GameState* team = sm->FindPopupByName("StateGuildAutoShow");
    ASSERT_TRUE(Top(*sm, "StateGuildAutoShow"));
    ASSERT_NE(Black(*setting), nullptr);
    ASSERT_NE(Black(*team), nullptr);
    EXPECT_NEAR(Darkness(*Black(*setting)), GameState::kDarkLayerAlpha, 1e-3f);
    EXPECT_NEAR(Darkness(*Black(*team)), GameState::kDarkLayerAlpha, 1e-3f);
    // The upper popup draws over the lower one.
    EXPECT_GT(team->Canvas()->sortingOrder * 1000 + team->transform().GetSiblingIndex(),
              setting->Canvas()->sortingOrder * 1000 + setting->transform().GetSiblingIndex());

    // The settings' close button lies beside the team panel.
    const engine::GameObject* settingClose = engine::GameObject::Find(
        "ScreensCanvas/Setting/Panel/Title/GameStateTitle(Clone)/ButtonClose");
    ASSERT_NE(settingClose, nullptr);
    const engine::Vec2 point = Centre(*settingClose);
    ASSERT_FALSE(OnPanel(team->moveablePanel->transform(), point)) << "the point is on the panel";
    Tap(point);
    StepSeconds(1);
    ASSERT_EQ(sm->ShowingPopups().size(), 2u) << "the lower popup took the tap";
}

// The collection page's info popup darkens the whole screen, the page's own info button and the
// home's settings and tab bar included: a tap on any of them is the popup's tap-anywhere close,
// and reaches nothing beneath.
TEST_P(PopupDarkLayerTest, CollectionInfoPopupCoversTheHomeAroundIt) {
    const char* const points[] = {
        "ScreensCanvas/Home/Panel/Pages/CollectionPage/InfoButton",
        "ScreensCanvas/Home/Panel/ButtonSetting",
        "ScreensCanvas/Home/Panel/BottomPanel/BottomNavigationBar/Tabs/TabShop",
    };
    for (const char* path : points) {
        SCOPED_TRACE(path);
        StateManager* sm = FreshScene();
        ASSERT_NE(sm, nullptr);
        ASSERT_TRUE(
            Click("ScreensCanvas/Home/Panel/BottomPanel/BottomNavigationBar/Tabs/TabCollection"));
        StepSeconds(1);
        const engine::GameObject* target = engine::GameObject::Find(path);
        ASSERT_NE(target, nullptr);
        const engine::Vec2 point = Centre(*target);
        // A first visit opens the info popup by itself; else the info button opens it.
        if (engine::FindObjectsOfType<ThemeInfoPopUp>().empty()) {
            ASSERT_TRUE(Click("ScreensCanvas/Home/Panel/Pages/CollectionPage/InfoButton"));
            StepSeconds(1);
        }
        std::vector<ThemeInfoPopUp*> open = engine::FindObjectsOfType<ThemeInfoPopUp>();
        ASSERT_EQ(open.size(), 1u);
        ASSERT_TRUE(open[0]->imageOverlay);
        EXPECT_TRUE(screens_look::CoversWholeScreen(open[0]->imageOverlay->gameObject()));

        Tap(point);
        StepSeconds(1);
        EXPECT_TRUE(engine::FindObjectsOfType<ThemeInfoPopUp>().empty()) << "the tap went beneath";
        EXPECT_TRUE(sm->ShowingPopups().empty());
        const engine::GameObject* page =
            engine::GameObject::Find("ScreensCanvas/Home/Panel/Pages/CollectionPage");
        EXPECT_TRUE(page && page->activeInHierarchy()) << "the tab bar took the tap";
    }
}

// The settings' save-progress popup darkens the whole screen evenly: its backing is a plain box
// spanning the screen, not a picture stretched over it.
TEST_P(PopupDarkLayerTest, SaveProgressPopupDarkensTheWholeScreen) {
    StateManager* sm = FreshScene();
    ASSERT_NE(sm, nullptr);
    ASSERT_TRUE(Click("ScreensCanvas/Home/Panel/ButtonSetting"));
    StepSeconds(1);
    ASSERT_TRUE(Click("ScreensCanvas/Setting/Panel/ButtonSaveProgress"));
    StepSeconds(1);
    const engine::GameObject* popup =
        engine::GameObject::Find("ScreensCanvas/SocialPopUpManager/PopUpSaveProgress");
    ASSERT_TRUE(popup && popup->activeInHierarchy());
    const auto* dim = popup->GetComponent<engine::ui::Image>();
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->sprite.path.empty()) << dim->sprite.path << " drawn in its shape";
    EXPECT_TRUE(screens_look::CoversWholeScreen(*popup));
}

INSTANTIATE_TEST_SUITE_P(Aspects, PopupDarkLayerTest,
                         testing::Values(screens_look::kAspects[0], screens_look::kAspects[3]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
