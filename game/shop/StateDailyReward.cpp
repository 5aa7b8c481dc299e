#include "game/shop/StateDailyReward.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
