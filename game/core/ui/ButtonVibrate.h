#pragma once
// The vibration switch; turning it on gives one light haptic at once.
#include "game/core/ui/ToggleButton.h"

class ButtonVibrate : public ToggleButton {
public:
    using ToggleButton::UpdateStatus;
    void OnClicked() override;
    void UpdateStatus() override;
};
