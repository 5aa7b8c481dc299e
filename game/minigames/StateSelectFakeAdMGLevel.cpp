#include "game/minigames/StateSelectFakeAdMGLevel.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
