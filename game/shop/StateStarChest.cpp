#include "game/shop/StateStarChest.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
