#pragma once
// Adds only the tap sound and a light haptic (when the player's vibration switch is on) to the
// pointer-down of its object, through the object's event trigger.
#include "engine/core/Component.h"

class ButtonTapSound : public engine::Behaviour {
public:
    bool playSoundByDefault = true;
    bool vibrateByDefault = true;

    void Awake() override;
    void OnPress();
};
