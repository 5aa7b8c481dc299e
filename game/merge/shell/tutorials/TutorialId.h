#pragma once
// The merge mode's tutorials; also the values of the shared main-step variable (0: none).
#include <cstdint>

namespace MergeGame {

enum class TutorialId : int32_t {
    MergeAndMission = 1,
    AccessMergeGame = 2,
    BoostButton = 3,
    FlowerContainer = 4,
    FusionFlower = 5,
    GameLoop = 6,
};

}  // namespace MergeGame
