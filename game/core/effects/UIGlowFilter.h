#pragma once
// The glow outline of a UI element: its strength (0 to 1) for the renderer. The headless
// renderer draws no glow; the value is kept so that a front end (and a test) can read it.
#include "engine/core/Component.h"

class UIGlowFilter : public engine::Behaviour {
public:
    float strength = 1;
};
