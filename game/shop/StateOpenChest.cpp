#include "game/shop/StateOpenChest.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
