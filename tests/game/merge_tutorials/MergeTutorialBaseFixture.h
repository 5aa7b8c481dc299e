#pragma once
// A merge board scene (the board tests' 7 x 9 board of unit cells, cell (0, 0) on the world
// origin, with its views, spawner and model) seen by an orthographic main camera, the tutorial
// overlay, a screen canvas for the merge interface's buttons, the shared tutorial progress and
// readers of what a tutorial put on screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/MergeShellPanelLayouts.h"
#include "game/merge/shell/tutorials/InventoryTutorialBase.h"
#include "game/merge/shell/tutorials/MergeTutorialBase.h"
#include "game/merge/shell/tutorials/TutorialExecutor.h"
#include "game/merge/shell/tutorials/TutorialOverlay.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_board/BoardSceneFixture.h"
#include "tests/game/merge_panels/PanelAssetsFixture.h"

namespace merge_tutorials {

using merge_board_test::Record;
using MergeGame::Board::BoardCoordinate;
using MergeGame::Board::BoardObjectType;

class TutorialSceneFixture : public merge_board_test::BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        auto* cam = engine::GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8;
        MergeGame::CameraGetter::Instance()->_mainCam = camera;

        ui = engine::GameObject::CreateUI("MergeCanvas");
        ui->AddComponent<engine::ui::Canvas>();
        ui->AddComponent<engine::ui::GraphicRaycaster>();
        overlay = MergeGame::TutorialOverlay::Build("TutorialCanvas");
        overlay.handSpawner->_worldCamera = camera;
        Step();
        // World sizes scale by this: a zero would let every size check pass.
        ASSERT_GT(PerWorldUnit(), 1.0f);
    }
    void TearDown() override {
        engine::Screen::ResetForTests();
        BoardSceneFixture::TearDown();
    }

    // A button of the merge interface centred at a screen point.
    engine::ui::Button* UiButton(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                 engine::GameObject* parent = nullptr) {
        engine::GameObject* go =
            engine::GameObject::CreateUI(name, &(parent ? parent : ui)->transform());
        go->rectTransform()->anchorMin = go->rectTransform()->anchorMax = {0, 0};
        go->rectTransform()->SetAnchoredPosition(centre);
        go->rectTransform()->SetSizeDelta(size);
        go->AddComponent<engine::ui::Image>()->flatColour = true;
        return go->AddComponent<engine::ui::Button>();
    }

    template <class T>
    T* Tutorial(const std::string& name) {
        auto* t = engine::GameObject::Create(name)->AddComponent<T>();
        t->_handSpawner = overlay.handSpawner;
        t->_textBoxSpawner = overlay.textBoxSpawner;
        return t;
    }

    // An inventory tutorial over this scene, its requests counted in `asked`.
    void WireInventoryTutorial(MergeGame::InventoryTutorialBase& t, int& asked) {
        t._boards = boards;
        t._userBoardLevel = level;
        t._containerPosition = container;
        t._tutorialRecord = record;
        t._boardObjects = model;
        t._onMergedObjectSpawned = mergedSpawned.event;
        t._tutorialBlocker = overlay.blocker;
        t._boardInput = &interaction->gameObject();
        t._onTutorialNeeded.AddListener([&asked] { ++asked; });
    }
    // After `merge` an inventory tutorial asks on the second frame, not the first, and after
    // `mergeAgain` (as due as the first) no more: it stopped listening once it asked.
    void ExpectAskedOnTheSecondFrameOnce(const std::function<void()>& merge,
                                         const std::function<void()>& mergeAgain,
                                         const int& asked) {
        merge();
        Step();
        EXPECT_EQ(asked, 0);
        Step();
        EXPECT_EQ(asked, 1);
        mergeAgain();
        Step(3);
        EXPECT_EQ(asked, 1) << "it stopped listening once it asked";
    }

    MergeGame::TutorialExecutor* Executor() {
        auto* e =
            engine::GameObject::Create("Executor")->AddComponent<MergeGame::TutorialExecutor>();
        e->_tutorialRecord = record;
        e->_currentMainStep = mainStep;
        e->_currentSubStep = subStep;
        e->_onStartTutorial = started.event;
        e->_onCompleteTutorial = completed.event;
        return e;
    }

    // What the merge panels' layouts need, over this scene's graph, model and the given
    // inventory; the panel stack's controller is made on first use.
    std::shared_ptr<MergeGame::MergePanelAssets> PanelAssets(
        MergeGame::MaterialFlowerContainer* inventory) {
        if (!controller) {
            controller = engine::GameObject::Create("UI")->AddComponent<MergeGame::UIController>();
            controller->_showInitUIFromStart = false;
        }
        return merge_panels::MakePanelAssets(graph, model, mainStep, subStep, inventory);
    }
    void OpenPanel(engine::Component& panel) {
        auto* stack = panel.GetComponent<MergeGame::UIPanel>();
        stack->Init(controller);
        stack->Open();
        StepSeconds(0.5);
    }
    static engine::Vec2 ScreenOf(const engine::Component& c) {
        const engine::Vec3 p = c.transform().position();
        return {p.x, p.y};
    }

    static std::string Content(const MergeGame::TutorialTextBox& box) {
        const auto& typer = box._continuousDisplayText;
        return typer && typer->_text ? typer->_text->text : std::string();
    }
    static engine::Vec2 Anchored(const engine::Component& c) {
        return c.gameObject().rectTransform()->anchoredPosition;
    }
    static engine::Vec2 Size(const engine::Component& c) {
        return c.gameObject().rectTransform()->sizeDelta;
    }
    static bool BackgroundOn(const MergeGame::TutorialTextBox& box) {
        return box._background && box._background->enabled();
    }
    // Canvas units per world unit of the overlay.
    float PerWorldUnit() { return overlay.blocker->GetPixelPerWorldUnit(); }
    bool BlockerOn() const { return overlay.blocker->IsOn(); }

    engine::Camera* camera = nullptr;
    MergeGame::UIController* controller = nullptr;
    engine::GameObject* ui = nullptr;
    MergeGame::TutorialOverlay::Parts overlay;
    std::shared_ptr<IntegerListVariable> record = std::make_shared<IntegerListVariable>();
    std::shared_ptr<SoSystem::IntegerVariable> mainStep =
        std::make_shared<SoSystem::IntegerVariable>();
    std::shared_ptr<SoSystem::IntegerVariable> subStep =
        std::make_shared<SoSystem::IntegerVariable>();
    merge_board_test::EventLog started, completed;
};

}  // namespace merge_tutorials
