#pragma once
// One classic level ready to be dealt: its clock, difficulty, special-tile shares, rewards and
// the tile types to deal, one entry per triple (empty for levels from the custom-level JSON).
#include <utility>
#include <vector>

#include "game/level/content/ConfigLevels.h"
#include "game/level/content/ExtraObjectTypeExtensions.h"
#include "game/level/content/LevelBean.h"
#include "game/level/content/ObjectDataModel.h"

namespace DataTable {

class ClassicLevelData {
public:
    int mLevel = 0;  // zero-based, as the player data store counts
    ObjectDataList mGObject;
    int mTime = 0;
    LevelDifficulty Difficulty = LevelDifficulty::Normal;
    std::vector<std::pair<ExtraObjectType, float>> ExtraObjects;
    int FirstTryReward = 0;
    int WinReward = 0;

    void UpdateData(const LevelBean& bean);
    void UpdateDataWithJsonConfig(int level);
};

}  // namespace DataTable
