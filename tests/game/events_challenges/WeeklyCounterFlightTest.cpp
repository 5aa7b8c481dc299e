// The curve a taken weekly object's icon copy follows to the level screen's counter.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "game/events/challenges/WeeklyChallengeGameplayIcon.h"

namespace {

TEST(WeeklyCounterFlight, TheCurveBulgesToTheSideItsStartDecides) {
    struct Case {
        const char* what;
        engine::Vec3 from, to;
        engine::Vec2 reference;
        engine::Vec3 in, out;
    };
    const Case cases[] = {
        // Straight below the counter the copy counts as not left of it: pushed to the left, by
        // 300 * sin(300 / 960 * 90 deg) / 4 = 35.36 against the screen's height.
        {"straight below",
         {0, 0, 0},
         {0, 300, 5},
         {1080, 1920},
         {-35.355f, 100, 5},
         {-35.355f, 200, 5}},
        // Wider than high: measured against the width, 600 * sin(600 / 540 * 90 deg) / 4 =
        // 147.72 along the way's normal (0.447, -0.894); the first point a third from the copy.
        {"from the left",
         {100, 0, 0},
         {700, 300, 0},
         {1080, 1920},
         {366.06f, -32.13f, 0},
         {566.06f, 67.87f, 0}},
        {"from the right",
         {700, 0, 0},
         {100, 300, 0},
         {1080, 1920},
         {433.94f, -32.13f, 0},
         {233.94f, 67.87f, 0}},
        {"on the counter", {50, 50, 0}, {50, 50, 2}, {1080, 1920}, {50, 50, 2}, {50, 50, 2}},
        // Sizes not known yet: a straight way rather than points at infinity.
        {"no reference size", {0, 0, 0}, {0, 300, 0}, {0, 0}, {0, 100, 0}, {0, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bend = WeeklyChallengeGameplayIcon::FlightBend(c.from, c.to, c.reference);
        for (const auto& [got, want] : {std::pair{bend.in, c.in}, std::pair{bend.out, c.out}}) {
            EXPECT_NEAR(got.x, want.x, 0.02f);
            EXPECT_NEAR(got.y, want.y, 0.02f);
            EXPECT_FLOAT_EQ(got.z, want.z);
        }
    }
}

}  // namespace
