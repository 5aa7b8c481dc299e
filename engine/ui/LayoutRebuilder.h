#pragma once
// The layout pass: size fitters and groups top-down over the active hierarchy. It runs by itself
// before input and before draw each frame, over the enabled fitters and groups alone, in the
// order a walk down the hierarchy meets them (kept until the set or the hierarchy changes; a
// scene without any costs nothing), and skips those under a switched-off canvas until the canvas
// is switched on. It lays nothing out while nothing it reads (rects, texts, sprite sizes,
// layout elements and settings, activation, the screen) changed since a pass that changed
// nothing, so plain writes to fields need no mark. Code that reads rects right after changing
// a layout, or under a hidden canvas, calls ForceRebuildLayoutImmediate. The size queries
// combine what an object's content says (a layout group, a text's estimate, an image's sprite
// size) with its LayoutElement.
#include "engine/core/Transform.h"

namespace engine::ui {

struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void RebuildAll();

    // Axis 0 horizontal, 1 vertical.
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetPreferredSize(const RectTransform& rt, int axis);  // at least the min
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    static bool IgnoresLayout(const RectTransform& rt);

    // Fitters and groups enter the pass while enabled and active (OnEnable to OnDisable).
    static void Enlist(Component& c);
    static void Delist(Component& c);
};

}  // namespace engine::ui
