#include "game/shop/StateLevelChest.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
