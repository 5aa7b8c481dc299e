#pragma once
// The game's copy of the frame-time overlay. It removes its own object as soon as it is created,
// so a released game never shows it. Its colours are set with its template.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class FPSDisplay : public engine::Behaviour {
public:
    float deltaTime = 0;  // smoothed real frame time, seconds
    engine::Color debugColorRed{1, 0, 0, 1};
    engine::Color debugColorYellow{1, 0.92f, 0.016f, 1};
    engine::Color debugColorGreen{0, 1, 0, 1};

    // Green at 50 or more, red at 35 or less, else yellow.
    engine::Color GetFPSColor(float fps) const;

    void Awake() override;
};
