#pragma once
// The authored linking levels 1, 2, 3, ... in order: each entry an asset or a level text.
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/linking/LevelData.h"

namespace PellarinMatch3Kit {

struct LevelDataElement {
    std::shared_ptr<const LevelData> ScriptableLevelData;  // null: the text is used
    std::string stringLevelData;
};

struct LevelDataCollection {
    std::vector<LevelDataElement> LevelDataList;
};

}  // namespace PellarinMatch3Kit
