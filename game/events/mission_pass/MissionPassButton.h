#pragma once
// The mission pass's button on the home screen.
#include "engine/core/Component.h"

class MissionPassButton : public engine::Behaviour {
public:
    // Whether the button's object is active in the scene.
    bool IsButtonActive() const;
};
