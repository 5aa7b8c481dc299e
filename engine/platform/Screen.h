#pragma once
// The device screen in pixels. Headless there is no display: the values are whatever was set,
// by default a 1080x1920 portrait phone at 420 dpi with no insets.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // In pixels from the bottom-left corner. Until one is set it is the whole screen, and
    // follows SetSize.
    static Rect SafeArea();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);

    // Picture pixels per screen pixel of the picture the screen is drawn into, the same along
    // both axes (a window sets it from its renderer's fit of the screen while open; 1 while
    // nothing draws).
    static void SetDrawnScale(float scale);
    static float DrawnScale();

    static void ResetForTests();

private:
    struct State {
        int width = 1080;
        int height = 1920;
        float dpi = 420.0f;
        std::optional<Rect> safeArea;
        float drawnScale = 1;
    };
    static State& Current();
};

}  // namespace engine
