#include "game/screens/home/HomeHeldButton.h"

void HomeHeldButton::DoActionWhenHoldingEnough() {}
