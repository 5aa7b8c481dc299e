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
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/Vector3Variable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardInteraction.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "support/EngineFixture.h"

namespace {

using MergeGame::MergeBoardTemplate;
using MergeGame::MergeGameAccessor;
using MergeGame::Board::BoardCoordinate;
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

    // The board level 1 that a new player opens.
    static const MergeGame::Board::BoardDescription& FirstBoard() {
        static const auto boards = MergeGame::Board::BoardDescriptionList::LoadBuiltIn();
        return boards->_boards.at(0);
    }
    static engine::Vec3 World(BoardCoordinate c) {
        const auto& d = FirstBoard();
        return {d.bottomLeftCellPos.x + c.x * d.cellSize.x,
                d.bottomLeftCellPos.y + c.y * d.cellSize.y, 0};
    }
    static void Raise(const char* name) {
        SoSystem::AssetLibrary::Load<SoSystem::GameEvent>(name)->Raise();
    }
    static void Pointer(const char* name, engine::Vec3 at) {
        SoSystem::AssetLibrary::Load<SoSystem::Vector3Variable>(name)->SetValue(at);
    }
    // A drag through the board's input events from one cell to another.
    static void Drag(BoardCoordinate from, BoardCoordinate to) {
        Pointer("Merge/PressPointerPosition", World(from));
        Pointer("Merge/CurrentPointerPosition", World(from));
        Raise("Merge/OnPointerDown");
        Raise("Merge/OnStartDrag");
        Pointer("Merge/CurrentPointerPosition", World(to));
        Raise("Merge/OnDrag");
        Raise("Merge/OnEndDrag");
    }
    // The board objects switched on at a cell.
    static std::vector<BoardObject*> ShownAt(BoardCoordinate c) {
        std::vector<BoardObject*> out;
        for (BoardObject* o : engine::FindObjectsOfType<BoardObject>())
            if (o->gameObject().activeInHierarchy() && o->Coordinate() == c) out.push_back(o);
        return out;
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

// On a 9:16 phone, a taller one and a tablet the board's cells, as its camera draws them, lie in
// the board's area of the screen's canvas, centred in it and filling its width or its height:
// the panels placed around that area stay clear of the board, and the board is as wide as the
// area lets it be.
TEST_F(MergeBoardTemplateTest, TheCameraFitsTheBoardIntoItsAreaOfTheCanvasOnEveryScreenShape) {
    const struct { int width, height; } screens[] = {{1080, 1920}, {1080, 2520}, {1440, 1920}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        engine::Screen::SetSize(screen.width, screen.height);
        engine::GameObject* board = OpenBoard();
        ASSERT_NE(board, nullptr);
        auto* camera = board->GetComponentInChildren<engine::Camera>();
        auto* scaler = board->GetComponentInChildren<engine::ui::CanvasScaler>();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(scaler, nullptr);
        const float k = scaler->ComputeScaleFactor();
        // The board's corners in canvas units from the canvas's centre.
        const auto& d = FirstBoard();
        auto canvas = [&](float wx, float wy) {
            const engine::Vec3 p = camera->WorldToScreenPoint({wx, wy, 0});
            return engine::Vec2{(p.x - screen.width / 2.0f) / k, (p.y - screen.height / 2.0f) / k};
        };
        const engine::Vec2 low = canvas(d.originWorldPos.x, d.originWorldPos.y);
        const engine::Vec2 high = canvas(d.originWorldPos.x + d.size.x * d.cellSize.x,
                                         d.originWorldPos.y + d.size.y * d.cellSize.y);
        const engine::Vec2 centre = MergeBoardTemplate::kBoardAreaCentre;
        const engine::Vec2 area = MergeBoardTemplate::kBoardAreaSize;
        EXPECT_NEAR((low.x + high.x) / 2, centre.x, 0.5f);
        EXPECT_NEAR((low.y + high.y) / 2, centre.y, 0.5f);
        const float width = high.x - low.x, height = high.y - low.y;
        EXPECT_LE(width, area.x + 0.5f);
        EXPECT_LE(height, area.y + 0.5f);
        EXPECT_TRUE(std::abs(width - area.x) < 0.5f || std::abs(height - area.y) < 0.5f)
            << width << " x " << height;
        accessor->Exit();
        CloseBoard();
    }
}

// Boards of other shapes, wider or taller than the area, are as large as it lets them be:
// inside it, centred in it and filling it across or down (one canvas unit being the camera's
// height over 1920 at 9:16).
TEST(MergeBoardCameraFit, EveryBoardShapeFillsTheAreaAcrossOrDown) {
    const struct {
        int columns, rows;
        float cell;
        engine::Vec2 origin;
    } boards[] = {{5, 7, 1, {-2.5f, -3.5f}},
                  {7, 9, 1, {-3.5f, -4.5f}},
                  {8, 10, 1, {-4, -5}},
                  {12, 3, 1, {0, 0}},
                  {3, 12, 0.5f, {2, -1}}};
    const engine::Vec2 area = MergeBoardTemplate::kBoardAreaSize;
    const engine::Vec2 centre = MergeBoardTemplate::kBoardAreaCentre;
    for (const auto& b : boards) {
        SCOPED_TRACE(std::to_string(b.columns) + "x" + std::to_string(b.rows));
        MergeGame::Board::BoardDescription d;
        d.size = {b.columns, b.rows};
        d.cellSize = {b.cell, b.cell};
        d.originWorldPos = {b.origin.x, b.origin.y, 0};
        const MergeBoardTemplate::CameraFit fit = MergeBoardTemplate::FitCamera(d);
        const float units = MergeBoardTemplate::kCanvasSize.y / (2 * fit.size);
        const float width = b.columns * b.cell * units, height = b.rows * b.cell * units;
        EXPECT_LE(width, area.x + 0.01f);
        EXPECT_LE(height, area.y + 0.01f);
        EXPECT_TRUE(std::abs(width - area.x) < 0.01f || std::abs(height - area.y) < 0.01f);
        const float middleX = b.origin.x + b.columns * b.cell / 2;
        const float middleY = b.origin.y + b.rows * b.cell / 2;
        EXPECT_NEAR((middleX - fit.position.x) * units, centre.x, 0.01f);
        EXPECT_NEAR((middleY - fit.position.y) * units, centre.y, 0.01f);
    }
}

// Two equal objects dragged together leave the board once the dragged one has slid onto its
// partner, and the merge result alone stands on that cell; a sold object leaves at once.
TEST_F(MergeBoardTemplateTest, MergedAndSoldObjectsLeaveTheBoard) {
    ASSERT_NE(OpenBoard(), nullptr);
    auto model = MergeBoardTemplate::ObjectPresences();
    std::vector<BoardCoordinate> seeds;
    for (const auto& r : model->CurrentObjectsPresence())
        if (r->branchName == "Base" && r->level == 0) seeds.push_back(r->coordinate);
    ASSERT_GE(seeds.size(), 2u);
    const int before = LiveObjects();
    Drag(seeds[0], seeds[1]);
    StepGameTime(1);
    EXPECT_TRUE(ShownAt(seeds[0]).empty());
    const std::vector<BoardObject*> merged = ShownAt(seeds[1]);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->Level(), 1);
    EXPECT_EQ(LiveObjects(), before - 1);

    merged[0]->Disappear();
    Step();
    EXPECT_TRUE(ShownAt(seeds[1]).empty());
    EXPECT_EQ(LiveObjects(), before - 2);
}

// The board opens with no cell selected, so a first press on the lower-left cell is a change
// that the selection's listeners (the item info bar) hear.
TEST_F(MergeBoardTemplateTest, AFirstPressOnTheLowerLeftCellSelectsIt) {
    engine::GameObject* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    auto* interaction = board->GetComponentInChildren<MergeGame::Board::BoardObjectInteraction>();
    ASSERT_NE(interaction, nullptr);
    ASSERT_NE(interaction->_selectedCell, nullptr);
    EXPECT_EQ(interaction->_selectedCell->Value(), BoardCoordinate::InvalidCoordinate());
    std::vector<BoardCoordinate> heard;
    interaction->_selectedCell->OnValueChange.Subscribe(
        {this, "heard", [&heard](const BoardCoordinate& c) { heard.push_back(c); }});
    Pointer("Merge/PressPointerPosition", World({0, 0}));
    Pointer("Merge/CurrentPointerPosition", World({0, 0}));
    Raise("Merge/OnPointerDown");
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), BoardCoordinate(0, 0));
}

// The selection frame comes to an occupied cell that is pressed, on the board's layer, and
// goes when an empty cell is pressed.
TEST_F(MergeBoardTemplateTest, TheSelectionFrameShowsOnAPressedObjectAndNotOnAnEmptyCell) {
    engine::GameObject* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    engine::Transform* square = board->transform().Find("SelectionSquare");
    ASSERT_NE(square, nullptr);
    auto* frame = square->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->enabled());
    EXPECT_EQ(frame->gameObject().layer(), MergeBoardTemplate::kBoardLayer);
    auto model = MergeBoardTemplate::ObjectPresences();
    const BoardCoordinate held = model->CurrentObjectsPresence().front()->coordinate;
    BoardCoordinate empty{-1, -1};
    for (int y = 0; y < FirstBoard().size.y && empty.x < 0; ++y)
        for (int x = 0; x < FirstBoard().size.x && empty.x < 0; ++x)
            if (!model->IsCellOccupied(x, y)) empty = {x, y};
    ASSERT_GE(empty.x, 0);
    auto press = [&](BoardCoordinate c) {
        Pointer("Merge/PressPointerPosition", World(c));
        Pointer("Merge/CurrentPointerPosition", World(c));
        Raise("Merge/OnPointerDown");
        StepGameTime(0.5);
    };
    press(held);
    EXPECT_TRUE(frame->enabled());
    const engine::Vec3 at = square->position(), want = World(held);
    EXPECT_NEAR(at.x, want.x, 1e-3f);
    EXPECT_NEAR(at.y, want.y, 1e-3f);
    press(empty);
    EXPECT_FALSE(frame->enabled());
}

}  // namespace
