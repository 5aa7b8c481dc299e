#include "game/minigames/linking/LevelData.h"

namespace PellarinMatch3Kit {

std::string LevelGoalData::ToString() const {
    const char* form = nullptr;
    switch (Type) {
        case GoalType::CollectTiles: form = "Collect {0} tiles"; break;
        case GoalType::CollectRandomTiles: form = "Collect {0} random tiles"; break;
        case GoalType::CollectSlots: form = "Collect {0} slots"; break;
        case GoalType::CollectBlockers: form = "Collect {0} blockers"; break;
        case GoalType::CollectCollectibles: form = "Collect {0} collectibles"; break;
        case GoalType::CollectMultiColorDots: form = "Collect {0} multi-color dots"; break;
        case GoalType::CollectTotalSingleDots: form = "Collect {0} total single dots"; break;
    }
    if (!form) return "";
    std::string text = form;
    text.replace(text.find("{0}"), 3, std::to_string(Amount));
    return text;
}

void LevelData::Initialize() {
    for (int c = 0; c <= static_cast<int>(ColorTileType::Purple); ++c)
        AvailableColors.push_back(static_cast<ColorTileType>(c));
}

}  // namespace PellarinMatch3Kit
