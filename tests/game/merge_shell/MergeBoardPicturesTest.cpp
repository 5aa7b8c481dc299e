// The opened merge board draws its cells and its objects: each object shows its upgrade graph
// node's picture, one cell wide, on its cell, seen headless through the board's own camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "support/EngineFixture.h"

namespace {

using MergeGame::MergeBoardTemplate;
using MergeGame::MergeGameAccessor;
using MergeGame::Board::BoardObject;
using MergeGame::Board::BoardObjectUpgradeGraph;

class MergeBoardPicturesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        MergeBoardTemplate::Register();
        accessor = engine::GameObject::Create("Access")->AddComponent<MergeGameAccessor>();
        accessor->OnStartOpen = std::make_shared<SoSystem::GameEvent>();
        accessor->OnOpened = std::make_shared<SoSystem::GameEvent>();
        accessor->OnStartExit = std::make_shared<SoSystem::GameEvent>();
        accessor->OnExited = std::make_shared<SoSystem::GameEvent>();
        window = engine::Window::Open(engine(), {.headless = true, .width = 540, .height = 960});
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        window.reset();
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }

    MergeGameAccessor* accessor = nullptr;
    std::unique_ptr<engine::Window> window;
};

TEST_F(MergeBoardPicturesTest, TheOpenedBoardDrawsItsCellsAndOnThemEachObjectsNodePicture) {
    accessor->Open();
    const double end = engine::Time::time() + accessor->_openDelay;
    while (engine::Time::time() < end - 1e-6) Step();
    Step(2);
    engine::GameObject* board = MergeGameAccessor::FullObject();
    ASSERT_NE(board, nullptr);
    auto* camera = board->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    window->Draw();

    const auto graph = BoardObjectUpgradeGraph::LoadBuiltIn();
    const auto boards = MergeGame::Board::BoardDescriptionList::LoadBuiltIn();
    ASSERT_TRUE(graph && boards);
    const float cell = boards->_boards.front().cellSize.x;
    const engine::Color bg = camera->backgroundColor;
    auto isBackground = [&](engine::Vec3 world) {
        const engine::Vec3 p = camera->WorldToScreenPoint(world);
        const engine::Rgba8 px = window->PixelAt({p.x, p.y});
        auto near = [](uint8_t got, float want) { return std::abs(got - want * 255) < 4; };
        return near(px.r, bg.r) && near(px.g, bg.g) && near(px.b, bg.b);
    };
    int objects = 0, blockers = 0;
    for (BoardObject* o : engine::FindObjectsOfType<BoardObject>()) {
        if (o->IsDestroyRequested()) continue;
        SCOPED_TRACE(o->BranchName() + " " + std::to_string(o->Level()));
        ++objects;
        blockers += o->BranchName() == "Blocker";
        auto* image = o->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(image, nullptr);
        const auto* node = graph->GetNode(o->BranchName(), o->Level());
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->sprite.path.empty());
        EXPECT_EQ(image->sprite.path, node->sprite.path);
        // Drawn on its cell and no wider than it: a quarter cell in from the centre is the
        // picture, half a cell and more out in the gap beside the board is not.
        const engine::Vec3 at = o->transform().position();
        EXPECT_FALSE(isBackground(at + engine::Vec3{0, -0.25f * cell, 0}));
        EXPECT_FALSE(isBackground(at + engine::Vec3{-0.25f * cell, 0, 0}));
    }
    EXPECT_GT(objects, blockers);
    EXPECT_GT(blockers, 0);
    // Every cell of the board is drawn, the free ones too, in the board's two cell colours; the
    // selection frame is not drawn while nothing is selected.
    const auto& first = boards->_boards.front();
    int cells = 0;
    for (engine::SpriteRenderer* s : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
        if (s->IsDestroyRequested() || s->gameObject().GetComponentInParent<BoardObject>())
            continue;
        const engine::Transform* up = s->transform().parent();
        if (up && up->name() == "SelectionSquare") {
            EXPECT_FALSE(s->enabled());
            continue;
        }
        ++cells;
        EXPECT_FALSE(s->sprite.path.empty());
        EXPECT_TRUE(s->color == first.evenCell || s->color == first.oddCell);
        EXPECT_FALSE(isBackground(s->transform().position()));
    }
    EXPECT_EQ(cells, first.size.x * first.size.y);
    // Left and right of the board, the camera's background.
    const float halfWidth = first.size.x * cell * 0.5f;
    EXPECT_TRUE(isBackground({-halfWidth - 0.3f * cell, 0, 0}));
    EXPECT_TRUE(isBackground({halfWidth + 0.3f * cell, 0, 0}));
}

}  // namespace
