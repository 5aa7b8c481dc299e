#pragma once
// The music toggle. It adds nothing: the settings and pause screens switch the music themselves
// (they also pause and resume it), so the toggle only shows the state it is given.
#include "game/core/ui/ToggleButton.h"

class ButtonMusic : public ToggleButton {};
