#include "game/level/content/SeasonalTiles.h"

#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "game/level/content/ObjectLoader.h"

using engine::PlayerPrefs;

const std::array<SeasonalTiles::Season, 5>& SeasonalTiles::Seasons() {
    static const std::array<Season, 5> seasons{{
        {SeasonId::Xmas,
         "Xmas",
         "2025-12-01",
         "2026-01-16",
         "PackXmas",
         28,
         {"Cube.012_Xmas", "Cube.004_Xmas", "Cube.022_Xmas"},
         "useXmasTile",
         "XmasTutorialYear",
         "xmas",
         "<color=#E6D427>It's Christmas Time!</color>\nTap to pick your favorite\ntile skin."},
        {SeasonId::Valentine,
         "Valentine",
         "2026-02-07",
         "2026-02-21",
         "PackValentine",
         40,
         {"Cube.002_Valentine", "Cube.010_Valentine", "Cube.011_Valentine"},
         "useValentineTile",
         "ValentineTutorialYear",
         "valentine",
         "<color=#E6D427>It's Valentine Time!</color>\nTap to pick your favorite\ntile skin."},
        {SeasonId::Easter,
         "Easter",
         "2026-03-29",
         "2026-04-19",
         "PackEaster",
         40,
         {"Cube.018_Easter", "Cube.000_Easter", "Cube.027_Easter"},
         "useEasterTile",
         "EasterTutorialYear",
         "easter",
         "<color=#E6D427>It's Easter Time!</color>\nTap to pick your favorite\ntile skin."},
        {SeasonId::MotherDay,
         "MotherDay",
         "2026-05-07",
         "2026-05-21",
         "PackMotherDay",
         40,
         {"Cube.000_MotherDay", "Cube.027_MotherDay", "Cube.018_MotherDay"},
         "useMotherDayTile",
         "MotherDayTutorialYear",
         "motherDay",
         "<color=#E6D427>It's Mother's Day!</color>\nTap to pick your favorite\ntile skin."},
        {SeasonId::Summer,
         "Summer",
         "2026-05-31",
         "2026-06-14",
         "PackSummer",
         40,
         {"Cube.008_Summer", "Cube.038_Summer", "Cube.003_Summer"},
         "useSummerTile",
         "SummerTutorialYear",
         "summer",
         "<color=#E6D427>It's Summer Time!</color>\nTap to pick your favorite\ntile skin."},
    }};
    return seasons;
}

DefaultEventConfig SeasonalTiles::Season::Window() const {
    DefaultEventConfig window;
    window.enable = true;
    window.startDate = startDate;
    window.endDate = endDate;
    return window;
}

bool SeasonalTiles::Season::IsEnable() const {
    const DefaultEventConfig window = Window();
    return window.enable && window.IsInEvent();
}

bool SeasonalTiles::Season::DidChoose() const { return PlayerPrefs::GetInt(choiceKey, 1) == 1; }

void SeasonalTiles::Season::SetChoose(bool isUse) const {
    PlayerPrefs::SetInt(choiceKey, isUse ? 1 : 0);
}

int SeasonalTiles::Season::GetRandomIndexInPack() const {
    return engine::Random::Shared().Range(0, tilesInPack);
}

std::string SeasonalTiles::Season::TileId(int index) const {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", index);
    return std::string("Cube.") + digits + "_" + word;
}

std::pair<std::shared_ptr<engine::Prefab>, DataTable::ObjectDataPtr>
SeasonalTiles::Season::LoadTileInPack(int index) const {
    auto data = std::make_shared<DataTable::ObjectData>();
    data->PackID = packId;
    data->ID = TileId(index);
    return {ObjectLoader::LoadObjectTemplate(*data), data};
}

std::vector<DataTable::ObjectDataPtr> SeasonalTiles::Season::GetListObjDataForTutorial() const {
    std::vector<DataTable::ObjectDataPtr> kinds;
    for (const char* id : tutorialTiles) {
        auto data = std::make_shared<DataTable::ObjectData>();
        data->PackID = packId;
        data->ID = id;
        kinds.push_back(std::move(data));
    }
    return kinds;
}

DataTable::ObjectDataPtr SeasonalTiles::Season::GetObjectData(const std::string& uniqueId) const {
    auto data = std::make_shared<DataTable::ObjectData>();
    data->PackID = packId;
    const size_t cut = std::string(packId).size() + 1;
    data->ID = uniqueId.size() > cut ? uniqueId.substr(cut) : std::string();
    return data;
}

int SeasonalTiles::Season::GetLastTutorialYear() const {
    return PlayerPrefs::GetInt(tutorialYearKey, -1);
}

void SeasonalTiles::Season::SetLastTutorialYear(int year) const {
    PlayerPrefs::SetInt(tutorialYearKey, year);
}

bool SeasonalTiles::Season::CheckShowTutorial(bool buttonActive) const {
    const DefaultEventConfig window = Window();
    return window.enable && window.IsInEvent() && GetLastTutorialYear() < CurrentLocalYear() &&
           buttonActive;
}

const SeasonalTiles::Season* SeasonalTiles::FirstSpawning() {
    for (const Season& season : Seasons())
        if (season.IsSpawn()) return &season;
    return nullptr;
}

const SeasonalTiles::Season* SeasonalTiles::SeasonOfKind(const std::string& uniqueId) {
    for (const Season& season : Seasons())
        if (uniqueId.find(season.word) != std::string::npos) return &season;
    return nullptr;
}

int SeasonalTiles::CurrentLocalYear() { return engine::DateTime::Now().Year(); }
