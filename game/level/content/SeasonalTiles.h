#pragma once
// The seasonal tile skins as the boards and the home screen need them. Each of the five seasons
// has a fixed date window (device local time, the end date excluded), a pack of tile models,
// the player's choice (counted as yes until the player picks) and a home-button tutorial that is
// due once per calendar year. The seasons are listed in the order every caller asks them:
// Christmas, Valentine, Easter, Mother's Day, Summer.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/ObjectDataModel.h"

namespace engine {
class Prefab;
}

enum class SeasonId { Xmas = 0, Valentine = 1, Easter = 2, MotherDay = 3, Summer = 4 };

class SeasonalTiles {
public:
    struct Season {
        SeasonId id;
        const char* word;  // in the pack, the tile ids and the keys: "Easter"
        const char* startDate;
        const char* endDate;  // excluded
        const char* packId;
        int tilesInPack;
        std::array<const char*, 3> tutorialTiles;
        const char* choiceKey;
        const char* tutorialYearKey;
        const char* eventName;  // analytics
        const char* tutorialText;

        // The window record: enabled, no loop, empty key.
        DefaultEventConfig Window() const;
        // Enabled and now (device local time) inside the window.
        bool IsEnable() const;
        bool IsSpawn() const { return IsEnable() && DidChoose(); }
        bool DidChoose() const;
        void SetChoose(bool isUse) const;
        // Uniform in [0, tilesInPack).
        int GetRandomIndexInPack() const;
        // "Cube.007_Easter" for 7; the index is not tested against the pack size.
        std::string TileId(int index) const;
        // A new record of the tile and its model template (none when no model is there).
        std::pair<std::shared_ptr<engine::Prefab>, DataTable::ObjectDataPtr> LoadTileInPack(
            int index) const;
        // New records on every call, in the order the first board spawns them.
        std::vector<DataTable::ObjectDataPtr> GetListObjDataForTutorial() const;
        // The kind of a saved unique id of this pack: the pack id and "_" are cut off.
        DataTable::ObjectDataPtr GetObjectData(const std::string& uniqueId) const;
        int GetLastTutorialYear() const;
        void SetLastTutorialYear(int year) const;
        // Enabled, inside the window, the tutorial last ended in an earlier year (device local
        // time) and the season's home button is shown.
        bool CheckShowTutorial(bool buttonActive) const;
    };

    static const std::array<Season, 5>& Seasons();
    static const Season& Of(SeasonId id) { return Seasons()[static_cast<size_t>(id)]; }
    // The first season whose tiles are on, in the callers' order; none when no skin is on.
    static const Season* FirstSpawning();
    // The season whose word a saved unique id contains, in the order "Xmas", "Valentine",
    // "Easter", "MotherDay", "Summer"; none when it names no season.
    static const Season* SeasonOfKind(const std::string& uniqueId);
    // The device's local calendar year now.
    static int CurrentLocalYear();

    // Kept for the board's first-level tutorial: the Christmas season's answers.
    static bool IsSpawnXmasTile() { return Of(SeasonId::Xmas).IsSpawn(); }
};
