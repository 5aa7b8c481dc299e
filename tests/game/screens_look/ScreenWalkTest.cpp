// Opens every screen and popup the game scene registers, each in a fresh game scene, lets its
// open animation finish and looks at what the player would see: every visible image shows a
// generated sprite or is marked as a plain colour, every visible text lies inside the safe area,
// and every title slot that shows carries a title. At the reference 9:16 screen, the narrowest
// portrait phone (9:21) and a 3:4 tablet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/GameStateTitle.h"
#include "game/core/GameStateTitleDetail.h"
#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
#include "ScreenLook.h"
#include "support/EngineFixture.h"

namespace {


using screens_look::PathOf;
using screens_look::SpriteExists;

struct Walk {
    engine::Rect safe;
    std::vector<std::string> faults;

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
            if (!text->enabled() || text->color.a * groupAlpha <= 0 || text->visibleText().empty()) continue;
            const engine::Rect r = engine::ui::RectTransformUtility::ScreenRect(*go.rectTransform());
            constexpr float kSlack = 1;
            if (r.x < safe.x - kSlack || r.y < safe.y - kSlack || r.x + r.width > safe.x + safe.width + kSlack ||
                r.y + r.height > safe.y + safe.height + kSlack)
                faults.push_back(PathOf(t) + ": text \"" + text->visibleText() + "\" outside the safe area");
        }
        if (const auto* slot = go.GetComponent<GameStateTitleDetail>()) {
            const GameStateTitle* title = slot->_instantiateTitle.get();
            if (!title || !title->title || title->title->visibleText().empty())
                faults.push_back(PathOf(t) + ": title slot without a title");
        }
    }
};

struct Aspect {
    const char* name;
    int width, height;
};

class ScreenWalkTest : public testing_support::EngineFixture, public testing::WithParamInterface<Aspect> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        GameScenes::Register();
    }
    void TearDown() override {
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }

    // The same player each time, whatever the popup walked before wrote: on level 15 (booster
    // selection with its tutorial, one slot locked), with nothing due on the home screen, so no
    // popup opens by itself.
    StateManager* FreshScene() {
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("level", 14);
        engine::PlayerPrefs::SetInt("LevelChestReward", 100);
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step(3);
        StateManager* sm = StateManager::I();
        // The first screen's entry holds the machine busy for a moment.
        for (int i = 0; sm && sm->IsBusy() && i < 180; ++i) Step();
        return sm;
    }

    std::vector<std::string> Faults() {
        Walk walk{engine::Screen::SafeArea(), {}};
        for (engine::Scene* scene : engine().scenes().LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects()) walk.Visit(root->transform(), false);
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

    std::vector<std::string> walked;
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
        // A popup that hands over at once (or whose content is not built yet) is not walked
        // here; what is on screen instead still is.
        if (shown->CanvasEnabled()) walked.push_back(name);
        for (const auto& f : Faults()) ADD_FAILURE() << name << ": " << f;
    };
    for (const auto& s : screens) check(s, false);
    for (const auto& p : popups) check(p, true);
    for (const char* must : {"Home", "Game", "Pause", "RestartConfirm", "StateBoosterSelect", "TimeUp", "Fail",
                             "StatePiggyBankAnimation", "StarMultiple", "NewPack"})
        EXPECT_NE(std::find(walked.begin(), walked.end(), must), walked.end()) << must << " was not on screen";
}

INSTANTIATE_TEST_SUITE_P(Aspects, ScreenWalkTest,
                         testing::Values(Aspect{"Phone9x16", 1080, 1920}, Aspect{"Tall9x21", 1080, 2520},
                                         Aspect{"Tablet3x4", 1440, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
