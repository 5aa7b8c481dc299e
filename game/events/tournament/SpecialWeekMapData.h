#pragma once
// A theme's board layouts: one map per game of the week, in play order.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class SpecialWeekMapData {
public:
    // A board description as the layered-board generator reads it.
    using MetaData = std::map<std::string, nlohmann::json>;

    struct MapCustom {
        std::string Key;
        std::string Value;
    };

    struct Map {
        std::string DisplayName = "Day ";
        std::string MapType;
        int Layer = 1;
        int Time = 0;
        int ObjectTripleCount = 0;
        std::vector<MapCustom> Customs;

        // "type", "layer" and "time", then the custom entries as text, a later entry replacing
        // an earlier one of the same key (a custom "layer" replaces the number).
        MetaData GetMetaData() const;
    };

    std::vector<Map> Maps;

    // The theme's built-in asset at `path` (a JSON text asset); no maps when it is missing or
    // does not read.
    static SpecialWeekMapData Load(const std::string& path);
};
