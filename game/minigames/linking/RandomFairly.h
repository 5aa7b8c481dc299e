#pragma once
// Every colour equally likely.
#include "game/minigames/linking/RandomStrategy.h"

class RandomFairly : public RandomStrategy {
public:
    int RandomIndex(const LevelDesign& levelDesign, int arrayLength) override;
};
