#pragma once
// One level as the level table describes it.
#include <string>
#include <utility>
#include <vector>

#include "game/level/content/ConfigLevels.h"
#include "game/level/content/ExtraObjectTypeExtensions.h"
#include "game/level/content/ObjectData.h"

namespace DataTable {

class LevelBean {
public:
    LevelBean() = default;
    explicit LevelBean(const ConfigLevelsRecord& row);

    int Level = 0;
    ConfigLevelPrefix Prefix = ConfigLevelPrefix::None;
    ConfigLevelType LevelType = ConfigLevelType::Loop;
    std::vector<ObjectTag> Tag;
    int TotalPair = 0;
    int Time = 0;
    int PoolSize = 0;
    int MaxLoop = 0;
    int FirstTryReward = 0;
    int WinReward = 0;
    int Hidden = 0;
    int LinkObject = 0;
    LevelDifficulty Difficulty = LevelDifficulty::Normal;

    // ";"-separated names or numbers, each taken as a category, else a colour, else a rarity
    // (names match exactly); pieces that are none of them are logged and dropped.
    static std::vector<ObjectTag> GetTag(const std::string& text);
    // Hidden then linked shares, each only when above 0.
    std::vector<std::pair<ExtraObjectType, float>> GetExtraObjectType() const;
    std::string ToString() const;
};

}  // namespace DataTable
