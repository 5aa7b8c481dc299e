#pragma once
// Scales a root canvas: a constant factor, or with the screen size against a reference
// resolution, matching width (0) to height (1) on a logarithmic blend.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// Expand: the whole reference resolution stays on screen, the canvas growing along the longer
// side (a tall phone gets a taller canvas, a tablet a wider one).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // constant pixel size
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 width .. 1 height

    // The factor for the current screen.
    float ComputeScaleFactor() const;
};

}  // namespace engine::ui
