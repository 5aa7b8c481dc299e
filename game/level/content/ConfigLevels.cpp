#include "game/level/content/ConfigLevels.h"

#include "engine/core/Text.h"
#include "game/level/content/ConfigObjects.h"

const char* LevelDifficultyName(LevelDifficulty d) {
    switch (d) {
        case LevelDifficulty::Normal: return "Normal";
        case LevelDifficulty::Hard: return "Hard";
        case LevelDifficulty::Super: return "Super";
    }
    return "";
}

const std::vector<ConfigColumn<ConfigLevelsRecord>>& ConfigLevelsRecord::Columns() {
    using R = ConfigLevelsRecord;
    using namespace ConfigColumns;
    static const std::vector<ConfigColumn<R>> columns = {
        Int<&R::Level>("Level"),           Str<&R::Prefix>("Prefix"),
        Int<&R::LevelType>("LevelType"),   Str<&R::Tag>("Tag"),
        Int<&R::TotalPair>("TotalPair"),   Int<&R::Time>("Time"),
        Int<&R::Difficulty>("Difficulty"), Int<&R::PoolSize>("PoolSize"),
        Int<&R::MaxLoop>("MaxLoop"),       Int<&R::FirstTryReward>("FirstTryReward"),
        Int<&R::WinReward>("WinReward"),   Int<&R::Hidden>("Hidden"),
        Int<&R::LinkObject>("LinkObject")};
    return columns;
}

ConfigLevelPrefix ConfigLevelsRecord::ELevelPrefix() const {
    std::string text = engine::Text::Trim(Prefix);
    if (text == "None") return ConfigLevelPrefix::None;
    if (text == "From") return ConfigLevelPrefix::From;
    int n = 0;
    if (engine::Text::ParseInt(text, n) && n == 1) return ConfigLevelPrefix::From;
    return ConfigLevelPrefix::None;
}

LevelDifficulty ConfigLevelsRecord::LevelDifficulty() const {
    if (Difficulty >= 0 && Difficulty <= 2) return static_cast<::LevelDifficulty>(Difficulty);
    return ::LevelDifficulty::Normal;
}

std::string ConfigLevelsRecord::GetValue(const std::string& text) {
    return ConfigObjectsRecord::GetValue(text);
}

void ConfigLevels::RebuildIndex() { RebuildIndexByField<int>("Level"); }
