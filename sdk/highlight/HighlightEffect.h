#pragma once
// Our outline-and-glow effect for 3D objects. The switches and values are plain fields that
// callers set; Refresh (and every LateUpdate while enabled) hands them to the object's box
// renderers, which draw the outline band. Disabling the component hides the outline.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sdk {

class HighlightEffect : public engine::Behaviour {
public:
    bool highlighted = false;
    float outline = 0;  // 0 off .. 1 on
    engine::Color outlineColor = engine::Color::White();
    float outlineWidth = 0;
    float glow = 0;
    float glowWidth = 0;

    // World units per unit of outline width (a width of 0.5 draws a band 0.08 wide in the world,
    // whatever the scale of the object's look).
    static constexpr float kWorldUnitsPerWidth = 0.16f;

    // Whether the outline is to be drawn now.
    bool IsOutlineVisible() const;
    // Pushes the current values to the box renderers of this object and its children.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};

}  // namespace sdk
