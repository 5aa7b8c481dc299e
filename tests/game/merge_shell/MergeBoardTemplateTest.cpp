#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/Vector3Variable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "support/EngineFixture.h"

namespace {

using MergeGame::MergeBoardTemplate;
using MergeGame::MergeGameAccessor;
using MergeGame::Board::BoardObject;
using MergeGame::Board::BoardObjectPresenceList;

// (branch, level, x, y) of every object on the board.
using Cells = std::set<std::tuple<std::string, int, int, int>>;

class MergeBoardTemplateTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MergeBoardTemplate::Register();
        accessor = engine::GameObject::Create("Access")->AddComponent<MergeGameAccessor>();
        accessor->OnStartOpen = std::make_shared<SoSystem::GameEvent>();
        accessor->OnOpened = std::make_shared<SoSystem::GameEvent>();
        accessor->OnStartExit = std::make_shared<SoSystem::GameEvent>();
        accessor->OnExited = std::make_shared<SoSystem::GameEvent>();
        accessor->OnStartExit->Subcribe(
            {this, "count", [this](const std::optional<SoSystem::EventArgs>&) { ++exits; }});
    }

    void StepGameTime(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-6) Step();
    }
    // Opens the mode and steps past the board's first frame.
    engine::GameObject* OpenBoard() {
        accessor->Open();
        StepGameTime(accessor->_openDelay);
        Step(2);
        return MergeGameAccessor::FullObject();
    }
    void CloseBoard() {
        StepGameTime(accessor->_exitDelay);
        Step(2);
    }
    static Cells OnBoard() {
        Cells cells;
        for (const auto& r : MergeBoardTemplate::ObjectPresences()->CurrentObjectsPresence())
            cells.insert({r->branchName, r->level, r->coordinate.x, r->coordinate.y});
        return cells;
    }
    static int LiveObjects() {
        int n = 0;
        for (BoardObject* o : engine::FindObjectsOfType<BoardObject>())
            n += !o->IsDestroyRequested();
        return n;
    }

    MergeGameAccessor* accessor = nullptr;
    int exits = 0;
};

// A fresh board is laid on the board's first frame, each record with its object, all of them
// under the board, on the board's layer, seen through the board's camera alone.
TEST_F(MergeBoardTemplateTest, AFreshBoardIsLaidUnderTheBoardAndSeenByItsCameraOnly) {
    engine::GameObject* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    const Cells cells = OnBoard();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(LiveObjects(), static_cast<int>(cells.size()));
    engine::Transform* objects = board->transform().Find("Objects");
    ASSERT_NE(objects, nullptr);
    for (BoardObject* o : engine::FindObjectsOfType<BoardObject>()) {
        EXPECT_EQ(o->transform().parent(), objects);
        EXPECT_EQ(o->gameObject().layer(), MergeBoardTemplate::kBoardLayer);
    }
    auto* camera = board->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->cullingMask, 1u << MergeBoardTemplate::kBoardLayer);
    ASSERT_NE(MergeGame::CameraGetter::I(), nullptr);
    EXPECT_EQ(MergeGame::CameraGetter::I()->MainCamera(), camera);
}

// The exit button and the back key each leave once, however often pressed; leaving takes every
// spawned object with the board, and the next opening lays the same board again from its file.
TEST_F(MergeBoardTemplateTest, LeavingTakesTheObjectsAlongAndTheNextOpeningRestoresTheBoard) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "exit button");
        exits = 0;
        ASSERT_NE(OpenBoard(), nullptr);
        const Cells before = OnBoard();
        if (byKey) {
            for (int press = 0; press < 2; ++press) {
                engine::InputInjector::KeyDown(engine::KeyCode::Escape);
                Step();
                engine::InputInjector::KeyUp(engine::KeyCode::Escape);
                Step();
            }
        } else {
            ASSERT_TRUE(Click("MergeBoard(Clone)/MergeCanvas/ExitButton"));
            ASSERT_TRUE(Click("MergeBoard(Clone)/MergeCanvas/ExitButton"));
        }
        CloseBoard();
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(MergeGameAccessor::FullObject(), nullptr);
        EXPECT_EQ(LiveObjects(), 0);
        EXPECT_FALSE(MergeGameAccessor::IsShowing());

        MergeBoardTemplate::ObjectPresences()->Clear();
        ASSERT_NE(OpenBoard(), nullptr);
        EXPECT_EQ(OnBoard(), before);
        EXPECT_EQ(LiveObjects(), static_cast<int>(before.size()));
        accessor->Exit();
        CloseBoard();
    }
}

// The board's input events reach its interaction: a drag from an object's cell to a free cell
// moves the object there.
TEST_F(MergeBoardTemplateTest, ADragThroughTheInputEventsMovesAnObjectToAFreeCell) {
    ASSERT_NE(OpenBoard(), nullptr);
    auto model = MergeBoardTemplate::ObjectPresences();
    std::shared_ptr<MergeGame::Board::BoardObjectPresence> moving;
    for (const auto& r : model->CurrentObjectsPresence())
        if (r->branchName == "Base") moving = r;
    ASSERT_NE(moving, nullptr);
    // The board opens on board level 1.
    const auto boards = MergeGame::Board::BoardDescriptionList::LoadBuiltIn();
    ASSERT_NE(boards, nullptr);
    const auto& d = boards->_boards.at(0);
    MergeGame::Board::BoardCoordinate free{-1, -1};
    for (int y = 0; y < d.size.y && free.x < 0; ++y)
        for (int x = 0; x < d.size.x && free.x < 0; ++x)
            if (!model->IsCellOccupied(x, y)) free = {x, y};
    ASSERT_GE(free.x, 0);
    const MergeGame::Board::BoardCoordinate from = moving->coordinate;
    auto world = [&](MergeGame::Board::BoardCoordinate c) {
        return engine::Vec3{d.bottomLeftCellPos.x + c.x * d.cellSize.x,
                            d.bottomLeftCellPos.y + c.y * d.cellSize.y, 0};
    };
    auto Var = [](const char* name) {
        return SoSystem::AssetLibrary::Load<SoSystem::Vector3Variable>(name);
    };
    auto Raise = [](const char* name) {
        SoSystem::AssetLibrary::Load<SoSystem::GameEvent>(name)->Raise();
    };
    Var("Merge/PressPointerPosition")->SetValue(world(from));
    Var("Merge/CurrentPointerPosition")->SetValue(world(from));
    Raise("Merge/OnPointerDown");
    Raise("Merge/OnStartDrag");
    Var("Merge/CurrentPointerPosition")->SetValue(world(free));
    Raise("Merge/OnDrag");
    Raise("Merge/OnEndDrag");
    StepGameTime(1);
    EXPECT_FALSE(model->IsCellOccupied(from.x, from.y));
    ASSERT_TRUE(model->IsCellOccupied(free.x, free.y));
    EXPECT_EQ(model->GetBoardObjectPresenceAt(free), moving);
}

}  // namespace
