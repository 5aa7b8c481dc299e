/*
 * Checks how the board's list of object records handles updates and moves, and that its lookup by
 * cell stays in step with the records. Init shares the records with the test, so changes can be
 * seen through the test's own pointers as well as through the list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/merge/shell/BoardObjectPresenceList.h"
#include "support/EngineFixture.h"
#include "support/merge/CustomerFixtures.h"

namespace {

using merge_support::Object;
using MergeGame::Board::BoardCoordinate;
using MergeGame::Board::BoardObjectPresenceList;
using MergeGame::Board::BoardObjectType;

class BoardPresenceTest : public testing_support::EngineFixture {};

TEST_F(BoardPresenceTest, AnUpdateOnAnOccupiedCellTakesBranchAndLevelOnly) {
    BoardObjectPresenceList list;
    auto generator = Object("Seed", 1, 2, 2, BoardObjectType::SeedGenerator);
    generator->activeFactor = 3;
    list.Init({generator, Object("Base", 1, 0, 0)}, false);

    // The new record differs in branch and level but is otherwise an ordinary object. The
    // generator's type and active factor must survive, so the list copies two fields into the
    // record it already holds.
    list.AddOrUpdateObjectAt({2, 2}, Object("Rose", 9, 2, 2));
    EXPECT_TRUE(list.IsDirty());
    EXPECT_EQ(list.BoardObjectCount(), 2);
    EXPECT_EQ(list.GetBoardObjectPresenceAt({2, 2}), generator) << "the record given is not kept";
    EXPECT_EQ(generator->branchName, "Rose");
    EXPECT_EQ(generator->level, 9);
    EXPECT_EQ(generator->type, BoardObjectType::SeedGenerator);
    EXPECT_EQ(generator->activeFactor, 3);

    // A free cell takes the record itself.
    auto added = Object("Tulip", 7, 4, 1);
    list.AddOrUpdateObjectAt({4, 1}, added);
    EXPECT_EQ(list.GetBoardObjectPresenceAt({4, 1}), added);
    EXPECT_EQ(list.BoardObjectCount(), 3);
}

TEST_F(BoardPresenceTest, AMoveToAnInvalidCellChangesNothing) {
    // One negative coordinate is enough to make a cell invalid, so each axis is tried alone and
    // then both together.
    for (BoardCoordinate to :
         {BoardCoordinate{-1, 3}, BoardCoordinate{3, -1}, BoardCoordinate{-1, -1}}) {
        SCOPED_TRACE(testing::Message() << to.x << "," << to.y);
        BoardObjectPresenceList list;
        auto a = Object("Base", 1, 1, 1);
        list.Init({a}, true);
        list.UpdateObjectCoordinate({1, 1}, to);
        EXPECT_EQ(a->coordinate, BoardCoordinate(1, 1));
        EXPECT_TRUE(list.IsCellOccupied(1, 1));
    }
}

TEST_F(BoardPresenceTest, MovesToFreeCellsKeepEveryLookupRight) {
    // The index is kept in place by the moves; a stale entry would show here.
    BoardObjectPresenceList list;
    auto a = Object("A", 1, 0, 0), b = Object("B", 1, 1, 0);
    list.Init({a, b}, true);
    // Cell (5,5) is used by `a`, vacated, then taken by `b`. An entry left behind by the first
    // move would block the last one or return the wrong record.
    list.UpdateObjectCoordinate({0, 0}, {5, 5});
    list.UpdateObjectCoordinate({5, 5}, {0, 0});
    list.UpdateObjectCoordinate({1, 0}, {5, 5});
    EXPECT_EQ(list.GetBoardObjectPresenceAt({0, 0}), a);
    EXPECT_EQ(list.GetBoardObjectPresenceAt({5, 5}), b);
    EXPECT_FALSE(list.IsCellOccupied(1, 0));
    // Three moves touched three cells, but only two records exist, so vacated cells must leave the
    // map.
    EXPECT_EQ(list.BoardMap().size(), 2u);
}

}  // namespace
