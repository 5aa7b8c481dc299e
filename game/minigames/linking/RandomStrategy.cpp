#include "game/minigames/linking/RandomStrategy.h"

int RandomStrategy::RandomIndex(const LevelDesign&, int) { return 0; }
