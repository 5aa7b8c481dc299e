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

    // The size in pixels of the picture the screen is drawn into, which scales the screen to
    // fit (a window sets it while open); 0 x 0 while nothing draws.
    static void SetDrawnSize(int width, int height);
    // Picture pixels per screen pixel, the same along both axes: the screen fitted whole into
    // the drawn picture, as SDL's logical size fits it. 1 while nothing draws.
    static float DrawnScale();

    static void ResetForTests();

private:
    struct State {
        int width = 1080;
        int height = 1920;
        float dpi = 420.0f;
        std::optional<Rect> safeArea;
        int drawnWidth = 0, drawnHeight = 0;
    };
    static State& Current();
};

}  // namespace engine
