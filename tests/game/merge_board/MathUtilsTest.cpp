#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/resources/Image.h"
#include "game/merge/core/toolkit/CommonExtensions.h"
#include "game/merge/core/toolkit/MathUtils.h"
#include "support/EngineFixture.h"
#include "support/ScriptedRandom.h"

using MergeGame::MathUtils;
using MergeGame::Vector2Int;
using testing_support::ScriptedRandom;

namespace {

class MathUtilsTest : public testing_support::EngineFixture {};

TEST_F(MathUtilsTest, WeightedIndexTakesTheFirstRunningSumNotBelowTheDraw) {
    struct Case {
        std::vector<float> ratios;
        double draw;
        int expected;
    } cases[] = {
        {{0.5f, 0.5f}, 0.5, 0}, {{0.5f, 0.5f}, 0.5001, 1},
        {{0.5f, 0.5f}, 0.0, 0}, {{0.2f, 0.2f}, 0.5, 2},
        {{0.2f, 0.2f}, 0.4, 1}, {{0.3f, 0, 0.7f}, 0.3, 1},
        {{0, 0, 0, 0}, 0.0, 1}, {{0, 0, 0}, 0.0, 1},
        {{0, 0, 0}, 0.2, 3},    {{0.1f, 0.2f, 0.7f}, 1.0, 2},
        {{}, 0.5, 0},
    };
    for (const auto& c : cases) {
        ScriptedRandom draw({c.draw});
        EXPECT_EQ(MathUtils::GetRandomIndexBasedRatio(c.ratios), c.expected)
            << c.ratios.size() << " ratios, draw " << c.draw;
    }
}

TEST_F(MathUtilsTest, ASingleRatioDrawsNothing) {
    const std::vector<float> one{0.7f};
    const float next = [] {
        engine::Random copy = engine::Random::Shared();
        return copy.Value();
    }();
    EXPECT_EQ(MathUtils::GetRandomIndexBasedRatio(one), 0);
    EXPECT_EQ(engine::Random::Shared().Value(), next);  // the shared source did not move
}

TEST_F(MathUtilsTest, SpiralWalksOutwardAndSkipsCellsOffTheMatrix) {
    using Cells = std::vector<Vector2Int>;
    struct Case {
        const char* what;
        Vector2Int size, from;
        int step;
        bool clockwise;
        Cells expected;
    } cases[] = {
        {"3x3 clockwise",
         {3, 3},
         {1, 1},
         9,
         true,
         {{1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"3x3 counter-clockwise",
         {3, 3},
         {1, 1},
         9,
         false,
         {{1, 1}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {"4x3 clockwise",
         {4, 3},
         {2, 1},
         12,
         true,
         {{2, 1},
          {2, 0},
          {1, 0},
          {1, 1},
          {1, 2},
          {2, 2},
          {3, 2},
          {3, 1},
          {3, 0},
          {0, 0},
          {0, 1},
          {0, 2}}},
        {"2x2 from a corner", {2, 2}, {0, 0}, 4, true, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"step 1", {5, 5}, {2, 2}, 1, true, {{2, 2}}},
        {"from off the matrix", {2, 1}, {0, 1}, 3, true, {{0, 1}, {0, 0}, {1, 0}}},
        {"step 0", {3, 3}, {1, 1}, 0, true, {}},
        {"step past the cells", {2, 2}, {0, 0}, 9, true, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathUtils::SpiralMatrixTravel(c.size, c.from, c.step, c.clockwise), c.expected)
            << c.what;
}

TEST_F(MathUtilsTest, RemapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathUtils::Remap(-5, 0, 10, 100, 200), 50);
    EXPECT_FLOAT_EQ(MathUtils::Remap(1, 0, 1, 1, 0), 0);
    EXPECT_FALSE(std::isfinite(MathUtils::Remap(1, 2, 2, 0, 1)));
}

std::shared_ptr<engine::Image> Checker(int w, int h) {
    auto image = engine::Image::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->SetPixel32(x, y,
                              {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40),
                               static_cast<uint8_t>((x + y) % 2 ? 255 : 0), 200});
    return image;
}

TEST_F(MathUtilsTest, CpuResizeIsNearestNeighbour) {
    const auto source = Checker(6, 4);
    auto same = MergeGame::CommonExtensions::ResizeTexture(*source, 6, 4);
    ASSERT_TRUE(same);
    EXPECT_TRUE(std::equal(same->GetPixels32().begin(), same->GetPixels32().end(),
                           source->GetPixels32().begin()));
    auto half = MergeGame::CommonExtensions::ResizeTexture(*source, 3, 2);
    ASSERT_TRUE(half);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(half->GetPixel32(x, y), source->GetPixel32(2 * x, 2 * y)) << x << "," << y;
    auto wide = MergeGame::CommonExtensions::ResizeTexture(*source, 12, 4);
    EXPECT_EQ(wide->GetPixel32(11, 3), source->GetPixel32(5, 3));
    EXPECT_FALSE(MergeGame::CommonExtensions::ResizeTexture(*source, 0, 4));
}

TEST_F(MathUtilsTest, RenderTargetResizeScalesTheWholePicture) {
    auto source = engine::Image::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source->SetPixel32(
                x, y, y < 2 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 0, 255, 255});
    auto big = MergeGame::CommonExtensions::ResizeTextureByRenderTexture(*source, 16, 8);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width(), 16);
    EXPECT_EQ(big->height(), 8);
    // Row 0 is the bottom row before and after: red below, blue above.
    EXPECT_EQ(big->GetPixel32(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(big->GetPixel32(15, 7), (engine::Color32{0, 0, 255, 255}));
}

}  // namespace
