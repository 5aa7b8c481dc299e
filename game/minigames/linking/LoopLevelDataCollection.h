#pragma once
// Level lists that repeat past the authored levels, each chosen by conditions on the level.
#include <vector>

#include "game/minigames/linking/LevelDataCollection.h"
#include "game/minigames/linking/LoopTypeCondition.h"

namespace PellarinMatch3Kit {

struct LoopLevelDataCollection {
    struct LoopTypeElement {
        std::vector<LoopTypeCondition> LoopConditionList;
        std::vector<LevelDataElement> LevelDataList;
    };
    std::vector<LoopTypeElement> LoopTypeList;
};

}  // namespace PellarinMatch3Kit
