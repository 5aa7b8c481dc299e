#include "game/level/content/ClassicLevelData.h"

#include "game/level/content/JsonConfigLevelManager.h"

namespace DataTable {

void ClassicLevelData::UpdateData(const LevelBean& bean) {
    mTime = bean.Time;
    ExtraObjects = bean.GetExtraObjectType();
    Difficulty = bean.Difficulty;
    FirstTryReward = bean.FirstTryReward;
    WinReward = bean.WinReward;
}

void ClassicLevelData::UpdateDataWithJsonConfig(int level) {
    mTime = static_cast<int>(JsonConfigLevelManager::GetTimeByLevel(level));
    Difficulty = LevelDifficulty::Normal;
    ExtraObjects = JsonConfigLevelManager::GetExtraObjectTypeByLevel(level);
    FirstTryReward = 0;
    WinReward = 0;
}

}  // namespace DataTable
