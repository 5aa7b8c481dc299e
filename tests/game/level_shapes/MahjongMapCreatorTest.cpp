// Cell counts and the trimmed cells of the layered board shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/level/content/MahjongMapCreator.h"

namespace {

using Meta = MahjongMapCreator::MetaData;
using Cells = MahjongMapCreator::Cells;

bool Has(const Cells& cells, float x, int y, float z) {
    return std::any_of(cells.begin(), cells.end(), [&](const auto& c) {
        return std::abs(c.X - x) < 1e-5f && c.Y == y && std::abs(c.Z - z) < 1e-5f;
    });
}

struct CountCase {
    const char* name;
    Meta meta;
    size_t cells;
};

TEST(MahjongMapCreatorTest, CellCountsByShapeAndLayer) {
    const CountCase cases[] = {
        {"empty description: default ridge", {}, 147},
        {"empty type text", {{"type", ""}, {"layer", 2}}, 147},
        {"unknown name", {{"type", "dragon"}, {"layer", 2}}, 147},
        {"letter case differs", {{"type", "Pyramid2"}, {"layer", 2}, {"row", 3}}, 147},
        {"pyramid2 without row", {{"type", "pyramid2"}, {"layer", 3}}, 147},
        {"pyramid2 3 layers 4 rows", {{"type", "pyramid2"}, {"layer", 3}, {"row", 4}}, 24},
        {"pyramid1 layer 1 loses its only cell", {{"type", "pyramid1"}, {"layer", 1}}, 0},
        {"pyramid1 layer 2", {{"type", "pyramid1"}, {"layer", 2}}, 3},
        {"pyramid layer 4", {{"type", "pyramid"}, {"layer", 4}}, 30},
        {"pyramid1 layer 5", {{"type", "pyramid1"}, {"layer", 5}}, 54},
        {"pyramid1 without layer", {{"type", "pyramid1"}}, 147},
        {"rectangle 8 x 8 by default", {{"type", "rectangle"}, {"layer", 1}}, 63},
        {"rectangle 2 x 3 x 4",
         {{"type", "rectangle"}, {"layer", 2}, {"row", 3}, {"column", 4}},
         24},
        {"rectangle row 0", {{"type", "rectangle"}, {"layer", 2}, {"row", 0}}, 0},
        {"rectangle layer as text with spaces",
         {{"type", "rectangle"}, {"layer", " 1 "}, {"row", "3"}, {"column", "3"}},
         9},
        {"layer 0", {{"type", "star"}, {"layer", 0}}, 0},
        {"negative layer", {{"type", "pyramid2"}, {"layer", -2}, {"row", 7}}, 0},
        {"star without layer: one layer", {{"type", "star"}}, 24},
        {"star 2", {{"type", "star"}, {"layer", 2}}, 48},
        {"heart 2 completed on top", {{"type", "heart"}, {"layer", 2}}, 66},
        {"valentine_heart 1", {{"type", "valentine_heart"}, {"layer", 1}}, 33},
        {"house", {{"type", "house"}, {"layer", 1}}, 33},
        {"valentine_house", {{"type", "valentine_house"}, {"layer", 1}}, 33},
        {"flower", {{"type", "valentine_flower"}, {"layer", 1}}, 30},
        {"gift", {{"type", "valentine_gift_box"}, {"layer", 1}}, 42},
        {"christmas_tree 1", {{"type", "christmas_tree"}, {"layer", 1}}, 39},
        {"christmas_tree 2", {{"type", "christmas_tree"}, {"layer", 2}}, 78},
        {"christmas_tree 3", {{"type", "christmas_tree"}, {"layer", 3}}, 114},
        {"christmas_snow_flake", {{"type", "christmas_snow_flake"}, {"layer", 1}}, 30},
        {"christmas_bell", {{"type", "christmas_bell"}, {"layer", 1}}, 39},
        {"christmas_stocking 1", {{"type", "christmas_stocking"}, {"layer", 1}}, 51},
        {"christmas_stocking 2", {{"type", "christmas_stocking"}, {"layer", 2}}, 99},
        {"christmas_candy_cane 1", {{"type", "christmas_candy_cane"}, {"layer", 1}}, 36},
        {"christmas_candy_cane 2", {{"type", "christmas_candy_cane"}, {"layer", 2}}, 72},
        {"christmas_reindeer", {{"type", "christmas_reindeer"}, {"layer", 1}}, 48},
        {"valentine_cupid_bow", {{"type", "valentine_cupid_bow"}, {"layer", 1}}, 24},
        {"valentine_ring", {{"type", "valentine_ring"}, {"layer", 1}}, 24},
        {"valentine_heart_key", {{"type", "valentine_heart_key"}, {"layer", 1}}, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MahjongMapCreator::GetMaps(c.meta).size(), c.cells) << c.name;
}

TEST(MahjongMapCreatorTest, DefaultShapeIsASixLayerRidgeOfSevenRows) {
    const Cells cells = MahjongMapCreator::DefaultMaps();
    ASSERT_EQ(cells.size(), 147u);
    int perLayer[6] = {};
    for (const auto& c : cells) {
        ASSERT_GE(c.Y, 0);
        ASSERT_LT(c.Y, 6);
        ++perLayer[c.Y];
        EXPECT_EQ(c.Rotate, 0);
        EXPECT_TRUE(c.IsRightFace);
    }
    EXPECT_EQ(std::vector<int>(perLayer, perLayer + 6), (std::vector<int>{42, 35, 28, 21, 14, 7}));
    // Layers in order from the bottom; the top layer is one centred column over all rows.
    EXPECT_TRUE(
        std::is_sorted(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.Y < b.Y; }));
    EXPECT_TRUE(Has(cells, -2.5f, 0, -3) && Has(cells, 2.5f, 0, 3));
    EXPECT_TRUE(Has(cells, 0, 5, -3) && Has(cells, 0, 5, 3));
}

TEST(MahjongMapCreatorTest, TrimmingDropsTheOptionalMiddleCells) {
    // Layer 2: the optional cells (k 1, b 0) and (k 0, b 1) go, the diagonal and the top stay.
    const Cells two = MahjongMapCreator::GetMaps({{"type", "pyramid1"}, {"layer", 2}});
    ASSERT_EQ(two.size(), 3u);
    EXPECT_TRUE(Has(two, -0.5f, 0, -0.5f));
    EXPECT_TRUE(Has(two, 0.5f, 0, 0.5f));
    EXPECT_TRUE(Has(two, 0, 1, 0));

    // Layer 5: only the first optional cell (k 2, b 1) of layer 0 goes.
    const Cells five = MahjongMapCreator::GetMaps({{"type", "pyramid1"}, {"layer", 5}});
    EXPECT_FALSE(Has(five, 0, 0, -1));
    EXPECT_TRUE(Has(five, -1, 0, 0));

    // 8 x 8 block: the cell (k 4, b 3) goes.
    const Cells block = MahjongMapCreator::GetMaps({{"type", "rectangle"}, {"layer", 1}});
    EXPECT_FALSE(Has(block, 0.5f, 0, -0.5f));
    EXPECT_TRUE(Has(block, -0.5f, 0, -0.5f));

    // Too few optional cells: the count stays off a multiple of 3.
    EXPECT_EQ(
        MahjongMapCreator::GetMaps({{"type", "rectangle"}, {"layer", 2}, {"row", 1}, {"column", 1}})
            .size(),
        2u);
}

TEST(MahjongMapCreatorTest, FootprintsStackAndCompleteTheirTriplesAbove) {
    const Cells heart = MahjongMapCreator::GetMaps({{"type", "heart"}, {"layer", 2}});
    EXPECT_EQ(heart.size(), 66u);
    EXPECT_TRUE(Has(heart, 3, 2, 4) && Has(heart, 4, 2, 4));
    const Cells same = MahjongMapCreator::GetMaps({{"type", "valentine_heart"}, {"layer", 2}});
    ASSERT_EQ(same.size(), heart.size());
    for (size_t i = 0; i < heart.size(); ++i)
        EXPECT_TRUE(heart[i].X == same[i].X && heart[i].Y == same[i].Y && heart[i].Z == same[i].Z)
            << i;

    const Cells tree = MahjongMapCreator::GetMaps({{"type", "christmas_tree"}, {"layer", 1}});
    EXPECT_TRUE(Has(tree, 3.65f, 1, 0));
    // Copies lie straight on top of each other; thirds come from the single-precision constants.
    const Cells house = MahjongMapCreator::GetMaps({{"type", "house"}, {"layer", 2}});
    EXPECT_EQ(house[0].X, house[33].X);
    EXPECT_EQ(house[33].Y, 1);
    EXPECT_EQ(house[1].Z, 6.0f + MahjongMapCreator::_1D3);
    EXPECT_EQ(house[3].Z, 5.0f + MahjongMapCreator::_2D3);
}

TEST(MahjongMapCreatorTest, ObjectCountEstimate) {
    const std::pair<Meta, int> cases[] = {
        {{{"type", "star"}, {"layer", 2}}, 39},
        {{{"type", "christmas_tree"}, {"layer", "3"}}, 60},
        {{{"type", "pyramid2"}, {"layer", 6}}, 20},
        {{{"type", "rectangle"}, {"layer", 9}}, 20},
        {{{"type", "star"}}, 20},
        {{{"type", "star"}, {"layer", "abc"}}, 20},
        {{{"layer", 4}}, 20},
        {{{"type", "nothing_known"}, {"layer", 1}}, 18},
    };
    for (const auto& [meta, expected] : cases)
        EXPECT_EQ(MahjongMapCreator::GetObjectCountOnMap(meta), expected);
}

}  // namespace
