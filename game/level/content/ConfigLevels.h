#pragma once
// The level table "Configs/ConfigLevels", one row per level, indexed by Level.
#include <string>
#include <vector>

#include "game/level/content/ConfigDataTable.h"

enum class ConfigLevelPrefix { None = 0, From = 1 };
enum class ConfigLevelType { Unique = 1, Loop = 2 };
enum class LevelDifficulty { Normal = 0, Hard = 1, Super = 2 };

const char* LevelDifficultyName(LevelDifficulty d);

class ConfigLevelsRecord {
public:
    int Level = 0;
    std::string Prefix;
    int LevelType = 0;
    std::string Tag;
    int TotalPair = 0;
    int Time = 0;
    int Difficulty = 0;
    int PoolSize = 0;
    int MaxLoop = 0;
    int FirstTryReward = 0;
    int WinReward = 0;
    int Hidden = 0;
    int LinkObject = 0;

    static const std::vector<ConfigColumn<ConfigLevelsRecord>>& Columns();

    // Prefix by its exact name ("From") or number ("1"); anything else is None.
    ConfigLevelPrefix ELevelPrefix() const;
    ConfigLevelType ELevelType() const { return static_cast<ConfigLevelType>(LevelType); }
    // Difficulty when it is a defined value, else Normal.
    ::LevelDifficulty LevelDifficulty() const;
    static std::string GetValue(const std::string& text);
};

class ConfigLevels : public ConfigDataTable<ConfigLevelsRecord> {
public:
    void RebuildIndex() override;
    const RecordList& GetAllConfig() const { return Records(); }
};
