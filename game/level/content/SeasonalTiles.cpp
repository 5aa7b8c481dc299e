#include "game/level/content/SeasonalTiles.h"

#include "engine/core/PlayerPrefs.h"
#include "game/events/framework/DefaultEventConfig.h"

bool SeasonalTiles::IsSpawnXmasTile() {
    DefaultEventConfig window;
    window.enable = true;
    window.startDate = "2025-12-01";
    window.endDate = "2026-01-16";  // excluded
    return window.enable && window.IsInEvent() &&
           engine::PlayerPrefs::GetInt(kXmasChoiceKey, 1) == 1;
}

std::vector<std::shared_ptr<DataTable::ObjectData>> SeasonalTiles::XmasTutorialKinds() {
    std::vector<std::shared_ptr<DataTable::ObjectData>> kinds;
    for (const char* id : {"Cube.012_Xmas", "Cube.004_Xmas", "Cube.022_Xmas"}) {
        auto data = std::make_shared<DataTable::ObjectData>();
        data->PackID = kXmasPack;
        data->ID = id;
        kinds.push_back(std::move(data));
    }
    return kinds;
}
