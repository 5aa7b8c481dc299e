// Every picture the game scene's screens draw is one of the generated sprites: a path that is not
// in assets/ draws as a plain box of its colour, as does an opaque image with no sprite at all; an
// image meant as a plain box (a shade) carries no picture, which would be drawn in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenLook.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/EngineFixture.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace {

using screens_look::PathOf;
using screens_look::SpriteExists;

// Walks what the renderer draws (active objects under enabled canvases) and lists every visible
// image that shows no picture: "<path> -> <sprite>".
void CollectFaults(const engine::Transform& t, bool underCanvas, std::vector<std::string>& faults) {
    const engine::GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    if (const auto* canvas = go.GetComponent<engine::ui::Canvas>()) {
        if (!canvas->enabled()) return;
        underCanvas = true;
    }
    if (underCanvas)
        for (const auto* image : go.GetComponents<engine::ui::Image>()) {
            if (!image->enabled()) continue;
            const float alpha = image->color.a * engine::ui::CanvasGroup::EffectiveAlpha(go);
            if (alpha <= 0) continue;
            if (image->sprite.path.empty()) {
                // Translucent plain colour is a dimmer or a shade; an opaque one is a blank box.
                if (alpha >= 0.99f) faults.push_back(PathOf(t) + " -> (no sprite)");
            } else if (!SpriteExists(image->sprite.path)) {
                faults.push_back(PathOf(t) + " -> " + image->sprite.path);
            }
        }
    for (int i = 0; i < t.childCount(); ++i) CollectFaults(*t.GetChild(i), underCanvas, faults);
}

// Lists the images below t, shown or not, marked as a plain box of their colour that still carry
// a picture: the renderer draws the picture, tinted, in place of the box.
void CollectShadesWithPictures(const engine::Transform& t, std::vector<std::string>& faults) {
    for (const auto* image : t.gameObject().GetComponents<engine::ui::Image>())
        if (image->flatColour && !image->sprite.path.empty())
            faults.push_back(PathOf(t) + " -> " + image->sprite.path);
    for (int i = 0; i < t.childCount(); ++i) CollectShadesWithPictures(*t.GetChild(i), faults);
}

class ScreenSpritesTest : public testing_support::EngineFixture {
protected:
    // Success when every drawn image shows a sprite; else the list of those that do not.
    static testing::AssertionResult NoBlankPictures() {
        std::vector<std::string> faults;
        for (engine::Scene* scene : engine::Engine::Current().scenes().LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                CollectFaults(root->transform(), false, faults);
        if (faults.empty()) return testing::AssertionSuccess();
        auto failure = testing::AssertionFailure();
        for (const auto& f : faults) failure << "\n  " << f;
        return failure;
    }
    // The top popup while any shows, else the screen.
    static std::string Current() {
        const StateManager* machine = engine::FindObjectOfType<StateManager>();
        if (!machine) return "";
        const auto& popups = machine->ShowingPopups();
        if (!popups.empty() && popups.back()) return popups.back()->gameObject().name();
        return machine->CurrentStateName();
    }
    // Steps (accepting the first launch's terms) until `done`, at most `seconds` of frames.
    template <typename Done>
    bool StepUntil(Done done, double seconds = 20) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            if (engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") &&
                engine::InputInjector::pending() == 0)
                engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
            Step();
        }
        return done();
    }
    static bool BoardDown() {
        GameManager* r = GameManager::Existing();
        return r && !r->DragableObjects().empty() && !r->IsSpawning();
    }
    void Tap(const DragableObject& tile) {
        const engine::Camera* camera = GameManager::Existing()->GetCameraMain();
        const engine::Vec3 p = camera->WorldToScreenPoint(tile.transform().position());
        engine::InputInjector::PointerDown({p.x, p.y});
        Step();
        engine::InputInjector::PointerUp({p.x, p.y});
        Step();
    }
};

TEST_F(ScreenSpritesTest, FirstLevelAndItsWinPopupDrawOnlyGeneratedSprites) {
    GameScenes::StartApp();
    ASSERT_TRUE(StepUntil(BoardDown));
    StepSeconds(1.5);  // the screen's fade-ins are over
    ASSERT_EQ(Current(), "Game");
    EXPECT_TRUE(NoBlankPictures()) << "first level in play";

    // Win it: every tile of the board, a kind at a time.
    GameManager* runner = GameManager::Existing();
    std::vector<DragableObject*> tiles;
    for (auto& t : runner->DragableObjects())
        if (t) tiles.push_back(t.get());
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const DragableObject* a, const DragableObject* b) {
                         return a->ObjectData->UniqueID() < b->ObjectData->UniqueID();
                     });
    for (DragableObject* t : tiles) {
        Tap(*t);
        StepSeconds(0.5);
    }
    ASSERT_TRUE(RunnerProbe(runner).isComplete());
    ASSERT_TRUE(StepUntil([] { return Current() != "Game" && !Current().empty(); }, 10));
    StepSeconds(1.5);
    EXPECT_TRUE(NoBlankPictures()) << "after the first level's win, on " + Current();
}

TEST_F(ScreenSpritesTest, ReturningPlayersHomeLevelPauseAndTimeUpDrawOnlyGeneratedSprites) {
    engine::PlayerPrefs::SetInt("level", 1);
    TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");  // home opens nothing over it
    GameScenes::StartApp();
    ASSERT_TRUE(StepUntil([] { return Current() == "Home"; }));
    StepSeconds(1.5);
    EXPECT_TRUE(NoBlankPictures()) << "home";

    ASSERT_TRUE(engine::ui::Click("ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay"));
    ASSERT_TRUE(StepUntil([] { return Current() == "Game" && BoardDown(); })) << Current();
    StepSeconds(2.0);
    ASSERT_EQ(Current(), "Game");
    EXPECT_TRUE(NoBlankPictures()) << "second level with its clock lesson";
    // The second level explains its clock first.
    ASSERT_TRUE(engine::ui::Click("ScreensCanvas/Game/Panel/BoosterTut/TutorialContinueButton"));
    StepSeconds(1.0);
    EXPECT_TRUE(NoBlankPictures()) << "second level in play";

    ASSERT_TRUE(engine::ui::Click("ScreensCanvas/Game/Panel/TRButton/PauseButton"));
    ASSERT_TRUE(StepUntil([] { return Current() == "Pause"; }, 5)) << Current();
    StepSeconds(1.0);
    EXPECT_TRUE(NoBlankPictures()) << "pause";
    ASSERT_TRUE(engine::ui::Click("ScreensCanvas/Pause/Panel/ButtonResume"));
    ASSERT_TRUE(StepUntil([] { return Current() == "Game"; }, 5)) << Current();

    // The level's clock runs out.
    ASSERT_TRUE(StepUntil([] { return Current() == "TimeUp"; }, 300)) << Current();
    StepSeconds(1.0);
    EXPECT_TRUE(NoBlankPictures()) << "time up";
}

TEST_F(ScreenSpritesTest, EveryShadeOfTheGameSceneIsAPlainBox) {
    engine::PlayerPrefs::SetInt("level", 1);
    TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
    GameScenes::StartApp();
    ASSERT_TRUE(StepUntil([] { return Current() == "Home"; }));
    std::vector<std::string> faults;
    for (engine::Scene* scene : engine::Engine::Current().scenes().LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            CollectShadesWithPictures(root->transform(), faults);
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
