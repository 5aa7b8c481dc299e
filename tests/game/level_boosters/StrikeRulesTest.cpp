// Which tiles the lightning of Thunder and Mini Lighting strikes and the magnet pulls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/play/boosters/StrikeRules.h"

namespace {

using StrikeRules::Board;
using Picks = std::vector<std::size_t>;

// A board from a short text: one letter per tile for its kind, "h" after it when held, "q" when
// flying to the holder, "*" for a mini-booster tile.
Board Make(const std::string& text) {
    Board b;
    for (char c : text) {
        if (c == 'h')
            b.back().held = true;
        else if (c == 'q')
            b.back().queued = true;
        else if (c == '*')
            b.push_back({"M", false, false, true});
        else if (c != ' ')
            b.push_back({std::string(1, c)});
    }
    return b;
}

TEST(StrikeRulesTest, ThunderStrikesThreeTilesOfTheFirstFiveUsableKinds) {
    struct Case {
        const char* name;
        const char* board;
        Picks expected;
    };
    const Case cases[] = {
        {"six kinds: the sixth stays",
         "AAABBBCCCDDDEEEFFF",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"kinds in the order they first appear", "ABAB ABCC C", {0, 2, 4, 1, 3, 5, 6, 7, 8}},
        {"mini-booster tiles are never chosen", "*AAA*", {1, 2, 3}},
        {"one held of three in play: skipped, its tiles stay", "AhAABBB", {3, 4, 5}},
        {"one held of six in play: three board tiles struck", "AhAAAAABBB", {1, 2, 3, 6, 7, 8}},
        {"a tile flying to the holder counts as taken", "AqAABBB", {3, 4, 5}},
        {"untaken tiles only, in board order", "AAhAAA", {0, 2, 3}},
        {"a kind with fewer than three tiles loses what it has", "AA", {0, 1}},
        {"nothing to strike", "***", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StrikeRules::ThunderTargets(Make(c.board)), c.expected);
    }
}

TEST(StrikeRulesTest, MiniLightingStrikesOneKindAndHeldTilesOnlyWhenNothingElseIsUsable) {
    struct Case {
        const char* name;
        const char* board;
        Picks expected;
    };
    const Case cases[] = {
        {"the first usable kind", "*BBBAAA", {1, 2, 3}},
        {"a kind half in the holder is passed over", "AhAABBB", {3, 4, 5}},
        {"a kind with a tile flying to the holder is passed over", "AqAABBB", {3, 4, 5}},
        // Every kind has taken tiles and too few in play: the first kind goes with its held tiles,
        // the held ones first.
        {"no usable kind: held tiles too, struck first", "*AAhBhBhAB", {2, 1, 5}},
        {"no usable kind: a tile flying to the holder is still spared", "AAqAhBBh", {2, 0}},
        {"only mini-booster tiles", "**", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StrikeRules::MiniLightingTargets(Make(c.board)), c.expected);
    }
}

TEST(StrikeRulesTest, MagnetPullsEveryTileOfTheFirstFiveKinds) {
    struct Case {
        const char* name;
        const char* board;
        Picks expected;
    };
    const Case cases[] = {
        {"six kinds: the sixth stays, kind by kind", "ABCDEFA", {0, 6, 1, 2, 3, 4}},
        {"no limit of three per kind", "AAAAAA", {0, 1, 2, 3, 4, 5}},
        {"held tiles and mini-booster tiles too", "Ah*AB", {0, 2, 1, 3}},
        {"a kind seen only on a held tile still counts as one of the five",
         "AhBCDEF",
         {0, 1, 2, 3, 4}},
        {"a tile flying to the holder stays", "AqAB", {1, 2}},
        {"an empty board", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StrikeRules::MagnetTargets(Make(c.board)), c.expected);
    }
}

}  // namespace
