// Opens every screen and popup the game scene registers, each in a fresh engine and game scene,
// lets its open animation finish and looks at what the player would see: every visible image
// shows a generated sprite or is marked as a plain colour, every visible text and button lies
// inside the safe area, no two labels of one screen write over each other, and every title slot
// that shows carries a title. A popup whose own screen
// is not built yet must close at once; every other one must be the popup on top. At the reference
// 9:16 screen, the narrowest portrait phone (9:21), a 3:4 tablet and a phone with a notch and a
// gesture bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ScreenLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/GameState.h"
#include "game/core/state/GameStateTitle.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/minigames/linking/GamePopup.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/LinkingGameScene.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/screens/components/PlaceholderPopup.h"

namespace {

using screens_look::PathOf;
using screens_look::SpriteExists;

struct Walk {
    engine::Rect safe;
    std::vector<std::string> faults;
    // Each visible label's letters, by the screen it belongs to: a popup lies over the screens
    // below it, so only labels of one screen are compared.
    struct Ink {
        const engine::Transform* screen;
        std::string what;
        engine::Rect rect;
    };
    std::vector<Ink> inks;

    // Where a label's letters lie: its box narrowed to the text's estimated size, as aligned.
    static engine::Rect InkRect(const engine::ui::Text& text, const engine::Rect& box,
                                float scale) {
        const float w = std::min(box.width, text.preferredWidth() * scale);
        const float h = std::min(box.height, text.preferredHeight() * scale);
        const int a = static_cast<int>(text.alignment);
        const int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre, 2 right/lower
        const float x = box.x + (box.width - w) * (col * 0.5f);
        const float y = box.y + (box.height - h) * ((2 - row) * 0.5f);
        return {x, y, w, h};
    }

    // The screen or popup an object belongs to: its ancestor with a canvas of its own order.
    static const engine::Transform* ScreenOf(const engine::Transform& t) {
        const engine::Transform* screen = &t;
        for (const engine::Transform* p = &t; p; p = p->parent())
            if (const auto* c = p->gameObject().GetComponent<engine::ui::Canvas>();
                c && c->overrideSorting)
                return p;
        for (const engine::Transform* p = &t; p; p = p->parent()) screen = p;
        return screen;
    }

    void CheckInks() {
        for (size_t i = 0; i < inks.size(); ++i)
            for (size_t j = i + 1; j < inks.size(); ++j) {
                if (inks[i].screen != inks[j].screen) continue;
                if (screens_look::Overlap(inks[i].rect, inks[j].rect))
                    faults.push_back(inks[i].what + ": text over " + inks[j].what);
            }
    }

    void Visit(const engine::Transform& t, bool underCanvas) {
        const engine::GameObject& go = t.gameObject();
        if (!go.activeSelf()) return;
        if (const auto* canvas = go.GetComponent<engine::ui::Canvas>()) {
            if (!canvas->enabled()) return;
            underCanvas = true;
        }
        if (underCanvas) Look(t);
        for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), underCanvas);
    }

    bool InsideSafeArea(const engine::GameObject& go) const {
        const engine::Rect r = screens_look::ScreenRect(go);
        constexpr float kSlack = 1;
        return r.x >= safe.x - kSlack && r.y >= safe.y - kSlack &&
               r.x + r.width <= safe.x + safe.width + kSlack &&
               r.y + r.height <= safe.y + safe.height + kSlack;
    }

    void Look(const engine::Transform& t) {
        const engine::GameObject& go = t.gameObject();
        const float groupAlpha = engine::ui::CanvasGroup::EffectiveAlpha(go);
        for (const auto* image : go.GetComponents<engine::ui::Image>()) {
            if (!image->enabled() || image->color.a * groupAlpha <= 0) continue;
            if (image->sprite.path.empty()) {
                if (!image->flatColour) faults.push_back(PathOf(t) + ": image without a sprite");
            } else if (!SpriteExists(image->sprite.path)) {
                faults.push_back(PathOf(t) + ": no file for " + image->sprite.path);
            }
        }
        for (const auto* text : go.GetComponents<engine::ui::Text>()) {
            if (!text->enabled() || text->color.a * groupAlpha <= 0 || text->visibleText().empty())
                continue;
            if (!InsideSafeArea(go))
                faults.push_back(PathOf(t) + ": text \"" + text->visibleText() +
                                 "\" outside the safe area");
            const engine::Rect box = screens_look::ScreenRect(go);
            const float local = go.rectTransform()->rect().width;
            inks.push_back({ScreenOf(t), PathOf(t) + " \"" + text->visibleText() + "\"",
                            InkRect(*text, box, local > 0 ? box.width / local : 1)});
        }
        // A control over the whole screen (tap anywhere to skip) is a backdrop, not a button to aim at.
        if (const auto* button = go.GetComponent<engine::ui::Button>())
            if (button->enabled() && groupAlpha > 0 && !InsideSafeArea(go) &&
                !screens_look::CoversWholeScreen(go))
                faults.push_back(PathOf(t) + ": button outside the safe area");
        if (const auto* slot = go.GetComponent<GameStateTitleDetail>()) {
            const GameStateTitle* title = slot->_instantiateTitle.get();
            if (!title || !title->title || title->title->visibleText().empty())
                faults.push_back(PathOf(t) + ": title slot without a title");
        }
    }
};

class ScreenWalkTest : public screens_look::GameSceneAtAspect {
protected:
    std::vector<std::string> Faults() {
        Walk walk;
        walk.safe = engine::Screen::SafeArea();
        for (engine::Scene* scene : engine().scenes().LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                walk.Visit(root->transform(), false);
        walk.CheckInks();
        return walk.faults;
    }
};

TEST_P(ScreenWalkTest, EveryScreenAndPopupDrawsWholeInsideTheSafeArea) {
    StateManager* states = FreshScene();
    ASSERT_NE(states, nullptr);
    std::vector<std::string> screens, popups;
    for (const auto& s : states->states)
        if (s) screens.push_back(s->gameObject().name());
    for (const auto& p : states->popups)
        if (p) popups.push_back(p->gameObject().name());
    ASSERT_GE(screens.size(), 2u);
    ASSERT_GE(popups.size(), 10u);

    auto check = [&](const std::string& name, bool popup) {
        SCOPED_TRACE(name);
        StateManager* sm = FreshScene();
        ASSERT_NE(sm, nullptr);
        if (popup)
            sm->LoadPopup(name);
        else
            sm->LoadState(name);
        StepSeconds(1.0);
        GameState* shown = popup ? sm->FindPopupByName(name) : sm->FindStateByName(name);
        ASSERT_NE(shown, nullptr);
        // A popup whose own screen is not built yet closes as soon as it opened; every other one
        // must be on screen to be looked at.
        if (dynamic_cast<const PlaceholderPopup*>(shown)) {
            EXPECT_EQ(PlaceholderPopup::OpenCount(name), 1);
            EXPECT_FALSE(shown->CanvasEnabled()) << "a stand-in stayed on screen";
        } else {
            EXPECT_TRUE(shown->CanvasEnabled()) << name << " was not on screen";
            if (popup) {
                ASSERT_FALSE(sm->ShowingPopups().empty());
                EXPECT_EQ(sm->ShowingPopups().back().get(), shown)
                    << "another popup took its place";
            }
        }
        for (const auto& f : Faults()) ADD_FAILURE() << name << ": " << f;
    };
    for (const auto& s : screens) check(s, false);
    for (const auto& p : popups) check(p, true);
}

// The linking mini-game over home, as the hub opens it: its screen, then each of its popups.
TEST_P(ScreenWalkTest, TheLinkingGameAndItsPopupsDrawWholeInsideTheSafeArea) {
    ASSERT_NE(FreshScene(), nullptr);
    Pellarin::CurrentUserData().currentLevel = 3;  // no tutorial due
    PellarinManager* board = LinkingGameScene::Open();
    ASSERT_NE(board, nullptr);
    GameUIManager* screen = board->m_GameUIManager.get();
    StepSeconds(1.5);
    for (const auto& f : Faults()) ADD_FAILURE() << "linking game: " << f;
    const std::pair<LinkingPopup, const char*> popups[] = {
        {LinkingPopup::Continue, "continue"}, {LinkingPopup::Lose, "lose"},
        {LinkingPopup::Pause, "pause"},       {LinkingPopup::Setting, "settings"},
        {LinkingPopup::WinNoPiggy, "win"},    {LinkingPopup::Tutorial, "tutorial"}};
    for (auto [type, name] : popups) {
        SCOPED_TRACE(name);
        GamePopup* popup = screen->_listPopup[static_cast<size_t>(type)].get();
        ASSERT_NE(popup, nullptr);
        screen->ShowPopUp(type, true);
        StepSeconds(0.5);
        ASSERT_TRUE(popup->gameObject().activeInHierarchy());
        for (const auto& f : Faults()) ADD_FAILURE() << name << ": " << f;
        popup->GamePopup::Close(false);
        Step();
    }
}

// The loader: its loading bar and quote, the terms panel of a first launch, then its privacy
// link. The local web view draws no page, so no blank in-app page may cover the panel: the link
// goes to the system browser and the panel stays as it was.
TEST_P(ScreenWalkTest, LoaderTermsDrawWholeInsideTheSafeAreaAndThePrivacyLinkOpensTheBrowser) {
    Restart();
    GetParam().Apply();
    GameScenes::Register();
    engine::PlayerPrefs::DeleteAll();
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler(
        [&opened](const std::string& url) { opened.push_back(url); });
    engine().scenes().LoadScene(GameScenes::kLoaderScene);
    StepSeconds(1.5);
    const engine::GameObject* terms = engine::GameObject::Find("LoaderCanvas/AgreeTermPanel");
    ASSERT_NE(terms, nullptr);
    ASSERT_TRUE(terms->activeInHierarchy()) << "the terms panel of a first launch did not show";
    for (const auto& f : Faults()) ADD_FAILURE() << "terms: " << f;

    ASSERT_TRUE(Click("LoaderCanvas/AgreeTermPanel/PrivacyPolicy"));
    StepSeconds(1.0);
    EXPECT_EQ(opened, std::vector<std::string>{FirebaseRemoteConfigMgr::privacyLink});
    EXPECT_EQ(engine::GameObject::Find("PolicyCanvas"), nullptr)
        << "an in-app page that draws nothing covers the terms";
    EXPECT_TRUE(terms->activeInHierarchy());
    for (const auto& f : Faults()) ADD_FAILURE() << "terms after the link: " << f;
    engine::Application::SetOpenUrlHandler(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Aspects, ScreenWalkTest, testing::ValuesIn(screens_look::kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
