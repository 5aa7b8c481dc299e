#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace {

void ExpectNear(engine::Vec3 got, engine::Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3) << what;
}

// Flights along a curve through a start, a middle and an end point must leave and land exactly,
// pass the middle half-way, and not jump where the two halves meet.
TEST(MathTest, CatmullRomPathPassesItsThreePointsWithoutAJump) {
    const engine::Vec3 a{600, 300, 0}, b{100, 500, 4}, c{0, 60, -2};
    ExpectNear(engine::CatmullRomPath(a, b, c, 0), a, "start");
    ExpectNear(engine::CatmullRomPath(a, b, c, 0.5f), b, "middle");
    ExpectNear(engine::CatmullRomPath(a, b, c, 1), c, "end");
    ExpectNear(engine::CatmullRomPath(a, b, c, -1), a, "before the start");
    ExpectNear(engine::CatmullRomPath(a, b, c, 2), c, "after the end");
    // Either side of the join a ten-thousandth of t apart: a fraction of a unit, not a jump.
    const engine::Vec3 left = engine::CatmullRomPath(a, b, c, 0.4999f);
    const engine::Vec3 right = engine::CatmullRomPath(a, b, c, 0.5001f);
    EXPECT_LT(std::abs(left.x - right.x) + std::abs(left.y - right.y) + std::abs(left.z - right.z),
              0.5f);
    // Not a straight blend: a quarter of the way is off the chord from a to b.
    const engine::Vec3 q = engine::CatmullRomPath(a, b, c, 0.25f);
    const engine::Vec3 chord = (a + b) * 0.5f;
    EXPECT_GT(std::abs(q.y - chord.y) + std::abs(q.x - chord.x), 1.0f);
}

// A flight along a Bezier curve leaves and lands exactly and bends towards its handles.
TEST(MathTest, CubicBezierRunsFromItsStartToItsEndTowardsItsHandles) {
    const engine::Vec3 a{0, 0, 0}, b{0, 300, 0}, c{300, 300, 0}, d{300, 0, 6};
    ExpectNear(engine::CubicBezier(a, b, c, d, 0), a, "start");
    ExpectNear(engine::CubicBezier(a, b, c, d, 1), d, "end");
    ExpectNear(engine::CubicBezier(a, b, c, d, 0.5f), {150, 225, 0.75f}, "middle");
}

}  // namespace
