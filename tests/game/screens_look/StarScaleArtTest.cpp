// The star multiplier's scale is a picture: the player reads the multiplier off the zone under the
// pointer, so the picture's zones must lie where the popup pays them. Along the strip's middle row,
// every column well inside one paid zone shows that zone's colour, columns of the same multiplier
// share it and columns of different multipliers do not.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/resources/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "game/screens/level_end/StateStarMultiple.h"

namespace {

// The popup draws the scale 620 wide around the pointer's origin: half width 310.
constexpr float kHalfWidth = 310;
// Columns this close to a paid border, or to the strip's rounded ends, are not judged.
constexpr float kMargin = 6;

std::shared_ptr<engine::Image> LoadScale() {
    std::ifstream in(engine::Resources::Root() / "Sprites/UI/star_multiplier_scale.png",
                     std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    return engine::ImageCodec::Decode(bytes);
}

TEST(StarScaleArt, ZonesLieWhereTheMultiplierIsPaid) {
    const auto scale = LoadScale();
    ASSERT_TRUE(scale);
    const int w = scale->width();
    const int row = scale->height() / 2;
    // The paid borders in picture x: where MultipleAt changes between neighbouring columns.
    const auto localX = [&](float px) { return px * 2 * kHalfWidth / w - kHalfWidth; };
    const auto nearBorder = [&](float x) {
        for (float d : {-kMargin, kMargin})
            if (StateStarMultiple::MultipleAt(x + d, kHalfWidth) !=
                StateStarMultiple::MultipleAt(x, kHalfWidth))
                return true;
        return false;
    };
    std::map<int, engine::Color32> colourOf;
    std::vector<std::string> faults;
    for (int px = 0; px < w; ++px) {
        const float x = localX(px + 0.5f);
        // The strip's ends are rounded and rimmed: judge the columns of its straight part only.
        if (x < -kHalfWidth + scale->height() / 2.0f || x > kHalfWidth - scale->height() / 2.0f)
            continue;
        if (nearBorder(x)) continue;
        const int m = StateStarMultiple::MultipleAt(x, kHalfWidth);
        const engine::Color32 c = scale->GetPixel32(px, row);
        const auto [it, first] = colourOf.emplace(m, c);
        if (!first && !(it->second == c))
            faults.push_back("x" + std::to_string(m) + " changes colour at column " +
                             std::to_string(px));
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
    ASSERT_EQ(colourOf.size(), 4u) << "x2 to x5 each have columns on the strip";
    for (auto a = colourOf.begin(); a != colourOf.end(); ++a)
        for (auto b = std::next(a); b != colourOf.end(); ++b)
            EXPECT_FALSE(a->second == b->second)
                << "x" << a->first << " and x" << b->first << " are drawn alike";
}

}  // namespace
