#include "game/shop/StatePiggyBank.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
