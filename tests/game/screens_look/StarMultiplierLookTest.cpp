// The star multiplier as the player reads it: the multiplier is the zone under the pointer, so the
// scale's picture must show its zones where the popup pays them, and the pointer must point at the
// strip. Along the strip's middle row, every column well inside one paid zone shows that zone's
// colour, columns of the same multiplier share it and columns of different multipliers do not.
// Drawn, the pointer's tip is its end nearest the strip, and it reaches the strip's rim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ScreenLook.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/screens/level_end/StateStarMultiple.h"
#include "support/EngineFixture.h"
#include "support/screens/StarMultipleProbe.h"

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

class StarPointerLook : public screens_look::GameSceneInWindow {
protected:
    void SetUp() override {
        GameSceneInWindow::SetUp();
        Open(14);
    }
};

TEST_F(StarPointerLook, ThePointerPointsDownAtTheStrip) {
    states->LoadPopup("StarMultiple");
    StepSeconds(1.5);
    auto* popup = dynamic_cast<StateStarMultiple*>(states->FindPopupByName("StarMultiple"));
    ASSERT_NE(popup, nullptr);
    // The pointer held still over the middle of the scale.
    engine::Tweens::KillById("Indicator");
    engine::RectTransform* pointer = testing_support::StarMultipleProbe(popup).Indicator();
    ASSERT_NE(pointer, nullptr);
    pointer->SetAnchoredPosition({0, pointer->anchoredPosition.y});
    Step(2);
    const engine::Rect strip = engine::ui::RectTransformUtility::ScreenRect(
        *pointer->parent()->gameObject().rectTransform());
    const engine::Rect box = engine::ui::RectTransformUtility::ScreenRect(*pointer);
    // The red of the pointer, row by row across its box: its width in samples per row.
    constexpr int kRows = 40, kColumns = 30;
    struct Row {
        float y;
        int red;
    };
    std::vector<Row> rows;
    for (int j = 0; j < kRows; ++j) {
        const float y = box.y + (j + 0.5f) * box.height / kRows;
        int red = 0;
        for (int i = 0; i < kColumns; ++i) {
            const engine::Rgba8 p = window->PixelAt({box.x + (i + 0.5f) * box.width / kColumns, y});
            if (p.r > 180 && p.g < 110 && p.b < 110) ++red;
        }
        if (red > 0) rows.push_back({y, red});
    }
    ASSERT_GE(rows.size(), 5u) << "the pointer is drawn";
    const float rim = strip.y + strip.height;  // the strip's upper edge on the screen
    const auto nearest = [&](const Row& a, const Row& b) {
        return std::abs(a.y - rim) < std::abs(b.y - rim);
    };
    const Row& tip = *std::min_element(rows.begin(), rows.end(), nearest);
    const Row& far = *std::max_element(rows.begin(), rows.end(), nearest);
    EXPECT_LT(tip.red, far.red) << "the narrow tip faces the strip";
    EXPECT_GE(tip.y, rim - 2) << "the pointer stands over the strip";
    EXPECT_LT(tip.y - rim, box.height / 4) << "its tip reaches the strip's rim";
}

}  // namespace
