#include "game/shop/StateSpecialOffer.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
