#include "game/minigames/linking/RandomFairly.h"

#include "engine/core/Random.h"

int RandomFairly::RandomIndex(const LevelDesign&, int arrayLength) {
    return engine::Random::Shared().Range(0, arrayLength);
}
