#pragma once
// The Christmas tile skin as far as boards need it: whether it is in force (its fixed window,
// device local time, and the player's choice, which counts as yes until the player picks) and
// the three kinds the first level's board shows in its place.
#include <memory>
#include <vector>

#include "game/level/content/ObjectData.h"

class SeasonalTiles {
public:
    static constexpr const char* kXmasPack = "PackXmas";
    static constexpr const char* kXmasChoiceKey = "useXmasTile";

    static bool IsSpawnXmasTile();
    // New records on every call, in the order the board spawns them.
    static std::vector<std::shared_ptr<DataTable::ObjectData>> XmasTutorialKinds();
};
