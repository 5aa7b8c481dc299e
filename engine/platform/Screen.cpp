#include "engine/platform/Screen.h"

#include <cmath>

namespace engine {

Screen::State& Screen::Current() {
    static State state;
    return state;
}

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }
float Screen::Dpi() { return Current().dpi; }

Rect Screen::SafeArea() {
    const auto& s = Current();
    return s.safeArea.value_or(
        Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
}

void Screen::SetSize(int width, int height) {
    Current().width = width;
    Current().height = height;
}

void Screen::SetDpi(float dpi) { Current().dpi = dpi; }
void Screen::SetSafeArea(Rect area) { Current().safeArea = area; }
void Screen::SetDrawnSize(int width, int height) {
    Current().drawnWidth = width;
    Current().drawnHeight = height;
}

float Screen::DrawnScale() {
    const auto& s = Current();
    if (s.drawnWidth <= 0 || s.drawnHeight <= 0 || s.width <= 0 || s.height <= 0) return 1;
    // SDL's rule: the width decides unless the picture is wider than the screen's shape.
    const float want = static_cast<float>(s.width) / static_cast<float>(s.height);
    const float real = static_cast<float>(s.drawnWidth) / static_cast<float>(s.drawnHeight);
    if (std::fabs(want - real) < 0.0001f || want > real)
        return static_cast<float>(s.drawnWidth) / static_cast<float>(s.width);
    return static_cast<float>(s.drawnHeight) / static_cast<float>(s.height);
}

void Screen::ResetForTests() { Current() = State{}; }

}  // namespace engine
