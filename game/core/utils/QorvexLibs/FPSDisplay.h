#pragma once
// A developer overlay: the smoothed frame time and frame rate in a label across the top of the
// screen, right-aligned, coloured by the frame rate. Survives scene loads. Not part of a normal
// run: it exists only where a developer adds it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace QorvexLibs {

class FPSDisplay : public engine::Behaviour {
public:
    float deltaTime = 0;  // smoothed real frame time, seconds
    engine::Color debugColorRed;
    engine::Color debugColorYellow;
    engine::Color debugColorGreen;

    // Green at 50 or more, red at 35 or less, else yellow.
    engine::Color GetFPSColor(float fps) const;
    // "#RRGGBB" or "#RRGGBBAA"; false (and out untouched) for anything else.
    static bool ParseHtmlColor(const char* text, engine::Color& out);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::ui::Text> _label;
};

}  // namespace QorvexLibs
