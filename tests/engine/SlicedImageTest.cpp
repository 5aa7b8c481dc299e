// A sliced image's pieces: the border kept at its size (divided by the pixels-per-unit
// multiplier), the middle stretched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::ui::SlicedPatches;
using engine::ui::SlicePatch;
using engine::ui::SpriteBorder;

constexpr Vec2 kSprite{560, 180};

TEST(SlicedImageTest, TheBorderKeepsItsSizeOverTheMultiplierAndShrinksOnlyWhenItMust) {
    const SpriteBorder face{60, 50, 60, 50};
    struct Case {
        const char* what;
        SpriteBorder border;
        Vec2 size;
        float multiplier;
        size_t pieces;
        float left;    // the bottom-left piece's width, in rect units
        float bottom;  // and its height
    };
    const Case cases[] = {
        {"at its own size", face, {560, 180}, 1, 9, 60, 50},
        {"twice as wide: only the middle grows", face, {1120, 180}, 1, 9, 60, 50},
        {"a multiplier of 1.2: a border 1/1.2 the size", face, {560, 180}, 1.2f, 9, 50, 50 / 1.2f},
        {"too narrow for both ends: they share the width, no middle",
         face,
         {100, 180},
         1,
         6,
         50,
         50},
        {"no border: the whole sprite", SpriteBorder{}, {300, 90}, 1.2f, 1, 300, 90},
        {"a zero multiplier counts as one", face, {560, 180}, 0, 9, 60, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SlicePatch> pieces =
            SlicedPatches(c.size, kSprite, c.border, c.multiplier);
        ASSERT_EQ(pieces.size(), c.pieces);
        const SlicePatch& corner = pieces.front();
        EXPECT_FLOAT_EQ(corner.at.x, 0);
        EXPECT_FLOAT_EQ(corner.at.width * c.size.x, c.left);
        EXPECT_FLOAT_EQ(corner.at.height * c.size.y, c.bottom);
        // Whatever size it is drawn at, the corner shows the sprite's own corner.
        if (c.pieces > 1) {
            EXPECT_FLOAT_EQ(corner.uv.width * kSprite.x, 60);
            EXPECT_FLOAT_EQ(corner.uv.height * kSprite.y, 50);
        }
        // The pieces cover the rect once: their areas add up to it.
        float area = 0;
        for (const SlicePatch& p : pieces) area += p.at.width * p.at.height;
        EXPECT_NEAR(area, 1, 1e-5);
    }
}

TEST(SlicedImageTest, TheTopRightPieceShowsTheSpritesTopRightCorner) {
    const auto pieces = SlicedPatches({800, 200}, kSprite, {60, 50, 60, 50}, 1.2f);
    ASSERT_EQ(pieces.size(), 9u);
    const SlicePatch& topRight = pieces.back();
    EXPECT_FLOAT_EQ(topRight.at.x + topRight.at.width, 1);
    EXPECT_FLOAT_EQ(topRight.at.y + topRight.at.height, 1);
    EXPECT_FLOAT_EQ(topRight.at.width * 800, 50);
    EXPECT_FLOAT_EQ(topRight.uv.x, 500.0f / 560);
    EXPECT_FLOAT_EQ(topRight.uv.y, 130.0f / 180);
}

}  // namespace
