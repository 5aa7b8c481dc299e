#pragma once
// The hidden held button of the home screen. Its developer panel is not part of the released
// game, so holding it does nothing.
#include "game/screens/components/HeldButton.h"

class HomeHeldButton : public HeldButton {
public:
    HomeHeldButton() { seconds = 1; }
    void DoActionWhenHoldingEnough() override;
};
