#pragma once
// The open goal colours share droppingPercent of the weight (split over every goal entry, open
// or done); the other colours share the rest. Collectible and blocker goals (ids 10 and above)
// have no colour and take no weight; with no goal entry at all every colour weighs the same.
#include <vector>

#include "game/minigames/linking/RandomStrategy.h"

class RandomWithProb : public RandomStrategy {
public:
    int RandomIndex(const LevelDesign& levelDesign, int arrayLength) override;
    // The weight of each colour, the table RandomIndex walks.
    static std::vector<float> Weights(const LevelDesign& levelDesign, int arrayLength);
};
