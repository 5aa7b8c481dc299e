/*
 * Checks how board positions and cells map to each other, and how a list of boards is looked up by
 * level and resized. The first fixture works on single descriptions built by SevenByNine(); the
 * second puts three of them in a BoardDescriptionList and validates it before each test. The
 * expected numbers are worked out by hand from the 7 x 9 board, so they have to change together
 * with SevenByNine().
 */
#include <gtest/gtest.h>

#include <string>

#include "game/merge/core/board/BoardCoordinate.h"
#include "game/merge/core/board/BoardDescription.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/CollectionConverter.h"
#include "support/EngineFixture.h"
#include "support/merge/MergeLogCapture.h"

using MergeGame::Board::BoardCoordinate;
using MergeGame::Board::BoardDescription;
using MergeGame::Board::BoardDescriptionList;

namespace {

// A 7 x 9 board of 1.5 x 1.0 cells whose lower-left cell is centred at (-4, -3, 2).
BoardDescription SevenByNine() {
    BoardDescription d;
    d.size = {7, 9};
    d.cellSize = {1.5f, 1.0f};
    d.bottomLeftCellPos = {-4.0f, -3.0f, 2.0f};
    d.boardPhysicalSize = {12.0f, 10.0f};
    // Runs last, because the origin and the cell offset are worked out from the cell size and the
    // lower-left centre set above.
    d.AutoAdjustOtherParams();
    return d;
}

class BoardGeometryTest : public testing_support::EngineFixture {};

// The lower-left centre is half a cell away from the board's corner, so the origin is (-4 - 0.75,
// -3 - 0.5) = (-4.75, -3.5), while z is carried over unchanged.
TEST_F(BoardGeometryTest, DerivedValuesFollowTheCellSizeAndTheLowerLeftCell) {
    const auto d = SevenByNine();
    EXPECT_FLOAT_EQ(d.cellCenterOffset.x, 0.75f);
    EXPECT_FLOAT_EQ(d.cellCenterOffset.y, 0.5f);
    EXPECT_FLOAT_EQ(d.originWorldPos.x, -4.75f);
    EXPECT_FLOAT_EQ(d.originWorldPos.y, -3.5f);
    EXPECT_FLOAT_EQ(d.originWorldPos.z, 2.0f);
    // Twice the absolute origin per component.
    EXPECT_FLOAT_EQ(d.playBoardSize.x, 9.5f);
    EXPECT_FLOAT_EQ(d.playBoardSize.y, 7.0f);
    EXPECT_EQ(d.Space(), 63);
}

// The board takes in its lower-left corner but not its right and top edges. The right edge lies 7
// * 1.5 = 10.5 from the origin and is already outside, while 10.49 / 1.5 is just under 7 and gives
// column 6. The z of 99 shows that depth plays no part.
TEST_F(BoardGeometryTest, PositionsOnTheEdgesAndJustOutside) {
    const auto d = SevenByNine();
    const auto o = d.originWorldPos;
    struct Case {
        const char* what;
        engine::Vec3 position;
        BoardCoordinate expected;
    } cases[] = {
        {"lower-left corner", {o.x, o.y, 0}, {0, 0}},
        {"right edge", {o.x + 7 * 1.5f, o.y + 0.2f, 0}, BoardCoordinate::InvalidCoordinate()},
        {"top edge", {o.x + 0.2f, o.y + 9.0f, 0}, BoardCoordinate::InvalidCoordinate()},
        {"a little left", {o.x - 0.01f, o.y + 0.5f, 0}, BoardCoordinate::InvalidCoordinate()},
        {"a little below", {o.x + 0.5f, o.y - 0.01f, 0}, BoardCoordinate::InvalidCoordinate()},
        {"just inside the top right", {o.x + 10.49f, o.y + 8.99f, 99}, {6, 8}},
        {"far away", {1e30f, -1e30f, 0}, BoardCoordinate::InvalidCoordinate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.FromPositionToCoordinate(c.position), c.expected) << c.what;
}

TEST_F(BoardGeometryTest, EveryCellRoundTripsAndRowMinusOneLiesBelow) {
    const auto d = SevenByNine();
    for (int x = 0; x < d.size.x; ++x)
        for (int y = 0; y < d.size.y; ++y)
            EXPECT_EQ(d.FromPositionToCoordinate(d.FromCoordinateToPosition({x, y})),
                      BoardCoordinate(x, y));
    const auto below = d.FromCoordinateToPosition({3, -1});
    const auto cell = d.FromCoordinateToPosition({3, 0});
    EXPECT_FLOAT_EQ(below.x, cell.x);
    EXPECT_FLOAT_EQ(below.y, cell.y - d.cellSize.y);
    EXPECT_FLOAT_EQ(cell.x, -4.0f + 3 * 1.5f);
    EXPECT_FLOAT_EQ(cell.z, 2.0f);
}

// A part equal to -1 is what marks a coordinate as invalid. (-2, 3) does not count as invalid,
// though no board has such a cell, so this test cannot stand in for a range check.
TEST_F(BoardGeometryTest, InvalidCoordinateHasAMinusOnePart) {
    EXPECT_TRUE(BoardCoordinate(-1, 5).IsInvalidCooridate());
    EXPECT_TRUE(BoardCoordinate(5, -1).IsInvalidCooridate());
    EXPECT_FALSE(BoardCoordinate(0, 0).IsInvalidCooridate());
    EXPECT_FALSE(BoardCoordinate(-2, 3).IsInvalidCooridate());
    EXPECT_TRUE(BoardCoordinate(2, 3).Equals({2, 3}));
    const MergeGame::Vector2Int cells[] = {{1, 2}, {3, -1}};
    const auto converted = MergeGame::Board::CollectionConverter::ToBoardCoordinate(cells);
    ASSERT_EQ(converted.size(), 2u);
    EXPECT_EQ(converted[1], BoardCoordinate(3, -1));
}

// The cap is the space less one row of seven cells: 63 - 7 = 56. A configured count of 100 is cut
// to 56, while 10 fits and is returned as it is.
TEST_F(BoardGeometryTest, BlockerCountLeavesOneRowFree) {
    auto d = SevenByNine();
    d.configBlockerCount = 100;
    EXPECT_EQ(d.BlockerCount(), 56);
    d.configBlockerCount = 10;
    EXPECT_EQ(d.BlockerCount(), 10);
}

class BoardListTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (int i = 0; i < 3; ++i) list._boards.push_back(SevenByNine());
        list.Validate();
    }
    BoardDescriptionList list;
};

// Level n lives at index n - 1, so with three boards the levels 1 to 3 are valid, and 0 and 4 give
// null plus one log line each.
TEST_F(BoardListTest, LevelsAreOneBasedAndOthersAreLogged) {
    MergeLogCapture log;
    ASSERT_NE(list.GetBoardDescription(1), nullptr);
    EXPECT_EQ(list.GetBoardDescription(1)->boardName, "Level 1");
    EXPECT_EQ(list.GetBoardDescription(3), &list._boards[2]);
    EXPECT_EQ(list.GetBoardDescription(0), nullptr);
    EXPECT_EQ(list.GetBoardDescription(4), nullptr);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Invalid board level [0]", "Invalid board level [4]"}));
}

// Level 2 is index 1. It grows from 7 x 9 to 8 x 10 cells, which gives 80 spaces, and as the
// origin and the cell size stay, the existing cells keep their positions.
TEST_F(BoardListTest, AdjustingALevelResizesItAndKeepsItsOrigin) {
    const auto before = list._boards[1];
    list.AdjustConfigsForLevel(2, 8, 10, 12);
    const auto* d = list.GetBoardDescription(2);
    EXPECT_EQ(d->Space(), 80);
    EXPECT_EQ(d->BlockerCount(), 12);
    EXPECT_EQ(d->originWorldPos, before.originWorldPos);
    EXPECT_EQ(d->cellSize, before.cellSize);
    // The new column lies to the right of the old ones.
    EXPECT_EQ(d->FromPositionToCoordinate(d->FromCoordinateToPosition({7, 9})),
              BoardCoordinate(7, 9));
    EXPECT_EQ(list._boards[0].size, before.size);  // other levels untouched

    MergeLogCapture log;
    list.AdjustConfigsForLevel(9, 8, 10, 12);  // no such level: nothing changes
    EXPECT_EQ(log.lines, std::vector<std::string>{"Invalid board level [9]"});
}

TEST_F(BoardListTest, BuiltInBoardsHoldTheirFreshObjectsAndBlockers) {
    auto builtIn = BoardDescriptionList::LoadBuiltIn();
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(BoardDescriptionList::LoadBuiltIn(), builtIn);  // one shared asset
    ASSERT_GE(builtIn->Count(), 2);                           // the remote record resizes level 2
    for (int level = 1; level <= builtIn->Count(); ++level) {
        const auto* d = builtIn->GetBoardDescription(level);
        EXPECT_EQ(d->boardName, "Level " + std::to_string(level));
        EXPECT_LE(static_cast<int>(d->initBoardObjects.size()) + d->BlockerCount(), d->Space());
        // The stored derived values are what validation computes.
        auto again = *d;
        // Running the derivation again on a copy must change nothing, so stored values that have
        // drifted from their inputs show up here.
        again.AutoAdjustOtherParams();
        EXPECT_EQ(again.originWorldPos, d->originWorldPos) << level;
        EXPECT_EQ(again.playBoardSize, d->playBoardSize) << level;
        EXPECT_EQ(d->FromPositionToCoordinate(d->originWorldPos), BoardCoordinate(0, 0));
    }
}

}  // namespace
