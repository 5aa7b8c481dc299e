#pragma once
// Screen-point questions about a rect transform, answered from its world corners (screen pixels
// under a canvas), so they hold under any scale or rotation.
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

struct RectTransformUtility {
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen);
    // Where the point falls in the rect, (0, 0) bottom-left to (1, 1) top-right (may lie
    // outside 0..1).
    static Vec2 ScreenPointToNormalized(const RectTransform& rt, Vec2 screen);
    // The same point in the rect's own units (origin at its pivot, like rect()).
    static Vec2 ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen);
    // The screen-space bounding box of the rect.
    static Rect ScreenRect(const RectTransform& rt);
    // The centre of the rect in screen pixels.
    static Vec2 ScreenCenter(const RectTransform& rt);
};

}  // namespace engine::ui
