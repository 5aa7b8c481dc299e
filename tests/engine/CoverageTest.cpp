#include "engine/render/Coverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace engine;

namespace {

using Quad = std::array<Vec2, 4>;

Quad Square(float x0, float y0, float x1, float y1) {
    return {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
}

Quad Reversed(Quad q) {
    std::reverse(q.begin(), q.end());
    return q;
}

}  // namespace

// A 200 x 100 picture covered by one quad; which later quads count as painted over.
TEST(CoverageTest, OnlyQuadsWhollyInsideTheCoverOrOffThePictureAreHidden) {
    const struct {
        const char* name;
        Quad cover;
        Quad asked;
        bool hidden;
    } cases[] = {
        {"well inside", Square(20, 20, 120, 80), Square(40, 30, 100, 70), true},
        {"cover wound the other way", Reversed(Square(20, 20, 120, 80)), Square(40, 30, 100, 70),
         true},
        {"one pixel past the cover's edge", Square(20, 20, 120, 80), Square(40, 30, 121, 70),
         false},
        {"touching the cover's edge", Square(20, 20, 120, 80), Square(20, 30, 60, 70), false},
        {"beside the cover", Square(20, 20, 120, 80), Square(130, 30, 160, 70), false},
        // A diamond covers its middle, not the corners of its bounds.
        {"inside a diamond's middle", Quad{Vec2{100, 0}, {150, 50}, {100, 100}, {50, 50}},
         Square(90, 40, 110, 60), true},
        {"a diamond's bounding corner", Quad{Vec2{100, 0}, {150, 50}, {100, 100}, {50, 50}},
         Square(55, 5, 70, 20), false},
        {"off the picture", Square(20, 20, 120, 80), Square(-50, 30, -10, 70), true},
        {"partly off the picture, rest covered", Square(-10, -10, 210, 110),
         Square(150, 40, 260, 60), true},
        {"partly off the picture, rest uncovered", Square(20, 20, 120, 80),
         Square(150, 40, 260, 60), false},
        {"a sliver cover hides nothing", Square(20, 20, 120, 20.5f), Square(40, 20, 60, 20.2f),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Coverage coverage;
        coverage.Reset(200, 100);
        coverage.Cover(c.cover.data());
        EXPECT_EQ(coverage.Hidden(c.asked.data()), c.hidden);
    }
}

TEST(CoverageTest, ResetForgetsTheCover) {
    Coverage coverage;
    coverage.Reset(64, 64);
    const Quad all = Square(0, 0, 64, 64), middle = Square(16, 16, 48, 48);
    EXPECT_FALSE(coverage.Hidden(middle.data()));
    coverage.Cover(all.data());
    EXPECT_TRUE(coverage.Hidden(middle.data()));
    coverage.Reset(64, 64);
    EXPECT_FALSE(coverage.Hidden(middle.data()));
}
