#pragma once
// The sound effects switch.
#include "game/core/ui/ToggleButton.h"

class ButtonSound : public ToggleButton {
public:
    using ToggleButton::UpdateStatus;
    void OnClicked() override;
    void UpdateStatus() override;
};
