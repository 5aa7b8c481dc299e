// A lesson's dim as the player sees it in the window: over a white screen, every pixel whose
// centre lies inside a highlighted area stays white and every other pixel is dimmed, with holes
// whose edges fall between pixels (the window draws the screen at half size, so a whole screen
// unit is half a pixel). A light seam where two of the dim's pieces meet is a pixel left white.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenLook.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ui/UiLayout.h"
#include "game/merge/shell/tutorials/TutorialOverlay.h"

namespace {

using engine::GameObject;
using engine::Rect;

class TutorialDimLook : public screens_look::GameSceneInWindow {
protected:
    void SetUp() override {
        GameSceneInWindow::SetUp();
        Open(14);
        // A white screen under the lesson: what the dim leaves alone is white.
        GameObject* white = GameObject::CreateUI("WhiteScreen");
        UiLayout::Stretch(*white);
        auto* canvas = white->AddComponent<engine::ui::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 32000;
        engine::ui::Image* image = UiLayout::Shade(*white, 1);
        image->color = {1, 1, 1, 1};
        overlay = MergeGame::TutorialOverlay::Build("TutorialCanvas", nullptr, 32001);
    }

    MergeGame::TutorialOverlay::Parts overlay;
};

TEST_F(TutorialDimLook, EveryPixelOutsideTheHolesIsDimmedAndNoneInside) {
    ASSERT_FLOAT_EQ(engine::Screen::DrawnScale(), 0.5f) << "1080 x 1920 drawn into 540 x 960";
    overlay.blocker->Open();
    StepSeconds(0.5);
    // Screen rectangles (bottom-left origin); every edge falls inside a pixel, none on a pixel's
    // centre. Side by side, so the pieces between and round them meet at fractions too.
    const std::vector<Rect> holes = {{214.95f, 1153.45f, 171.3f, 93.7f},
                                     {624.95f, 1140.75f, 150.5f, 120.3f},
                                     {101.3f, 401.1f, 333.3f, 77.7f}};
    GameObject* target = GameObject::Create("Target");
    for (const Rect& h : holes)
        overlay.blocker->RequestInteractionArea({h.x + h.width / 2, h.y + h.height / 2, 0},
                                                {h.width, h.height}, target, false, nullptr,
                                                MergeGame::HighlighterShape::RectRound);
    Step(2);

    const float h = static_cast<float>(engine::Screen::Height());
    // Pixel (x, y) of the picture, top-left origin, covers two screen units a side.
    auto inHole = [&](int x, int y) {
        const float sx = (static_cast<float>(x) + 0.5f) * 2,
                    sy = h - (static_cast<float>(y) + 0.5f) * 2;
        for (const Rect& r : holes)
            if (sx > r.x && sx < r.x + r.width && sy > r.y && sy < r.y + r.height) return true;
        return false;
    };
    // The rows round every hole and a few beyond them, each whole.
    std::vector<int> rows;
    for (int y = 320; y < 400; ++y) rows.push_back(y);
    for (int y = 710; y < 770; ++y) rows.push_back(y);
    for (int y : {0, 100, 500, 959}) rows.push_back(y);
    int wrong = 0, holePixels = 0;
    std::string first;
    for (int y : rows)
        for (int x = 0; x < 540; ++x) {
            const engine::Rgba8 p = window->PixelAt({(x + 0.5f) * 2, h - (y + 0.5f) * 2});
            const bool hole = inHole(x, y);
            holePixels += hole;
            const bool white = p.r > 200 && p.g > 200 && p.b > 200;
            const bool dimmed = p.r < 60 && p.g < 60 && p.b < 60;
            if (hole ? white : dimmed) continue;
            if (++wrong <= 8)
                first += " (" + std::to_string(x) + ", " + std::to_string(y) + ": " +
                         std::to_string(p.r) + (hole ? ", in a hole)" : ", outside)");
        }
    EXPECT_GT(holePixels, 10000) << "the rows cross the holes";
    EXPECT_EQ(wrong, 0) << "pixels drawn wrong, the first:" << first;
}

}  // namespace
