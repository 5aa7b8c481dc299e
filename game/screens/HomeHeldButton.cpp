#include "game/screens/HomeHeldButton.h"

void HomeHeldButton::DoActionWhenHoldingEnough() {}
