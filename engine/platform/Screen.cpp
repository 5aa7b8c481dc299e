/*
 * Holds the screen's values in one process-wide state that the setters change and the getters read
 * straight back. An unset safe area is worked out from the size on each call, which is why it
 * follows SetSize.
 */
#include "engine/platform/Screen.h"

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
// Zero, negative and NaN scales all fail the comparison and become 1.
void Screen::SetDrawnScale(float scale) { Current().drawnScale = scale > 0 ? scale : 1; }
float Screen::DrawnScale() { return Current().drawnScale; }
void Screen::ResetForTests() { Current() = State{}; }

}  // namespace engine
