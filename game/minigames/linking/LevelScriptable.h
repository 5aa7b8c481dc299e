#pragma once
// An authored list of linking levels: level texts and designs.
#include <memory>
#include <vector>

#include "engine/resources/TextAsset.h"
#include "game/minigames/linking/LevelDesign.h"

struct LevelScriptable {
    std::vector<std::shared_ptr<engine::TextAsset>> _allLevels;
    std::vector<LevelDesign> allLevelDesigns;
};
