#pragma once
// The level-in-progress record read into plain values: every key checked and typed once, before
// anything on the board changes. Reading it has no effect on the game; the runner rebuilds the
// board from what it holds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

struct SavedLevelRecord {
    using Json = nlohmann::ordered_json;

    struct Place {
        engine::Vec3 position{};
        engine::Vec3 rotation{};
        bool operator==(const Place&) const = default;
    };
    struct Tile {
        Place place;
        int index = -1;    // the table index; -1 when missing, empty or not an integer
        std::string kind;  // "uniqueID"; empty when missing
        int cloneIndex = 0;
        bool isHold = false;
        bool operator==(const Tile&) const = default;
    };
    struct Collectible {
        Place place;
        std::string path;  // "wcObjectPath"
        bool operator==(const Collectible&) const = default;
    };
    struct Butterfly {
        Place place;
        int state = 0;
        int box = 0;
        bool operator==(const Butterfly&) const = default;
    };
    struct Butterflies {
        bool isFirstTimeSpawn = true;
        int matchCount = 0;
        int nextAppear = 0;
        int themeIndex = -1;
        std::string path;  // "bcGOPath"
        std::vector<Butterfly> objects;
        bool operator==(const Butterflies&) const = default;
    };

    float remainTime = 0;
    float maxTime = 0;
    int starCount = 0;
    bool usingExtraBox = false;
    bool isOutOfBox = false;
    bool anyEventObject = false;  // some tile record has "isEventObject" true
    std::vector<Tile> tiles;
    std::vector<Collectible> collectibles;
    bool hasButterflies = false;  // "bcLogicManager" is an object
    Butterflies butterflies;
    // The extra objects' own records ("extraObjs"), read by the extra objects.
    std::vector<Json> extraObjects;

    bool operator==(const SavedLevelRecord&) const = default;

    // The record's values; none when it is unusable, with what is wrong in `wrong`: not an
    // object, a top-level value missing or of another type, or no tile record. Inside a tile,
    // collectible or butterfly record a missing or mistyped value takes its default, and a
    // number beyond float range counts as missing.
    static std::optional<SavedLevelRecord> Read(const Json& data, std::string& wrong);

    // The same values and refusals as Read of the parsed text, read straight from the stored
    // text without building its JSON tree. Text the JSON library would not parse (or nested
    // deeper than engine::kMaxJsonDepth) is refused too, with `isJson` false.
    static std::optional<SavedLevelRecord> Read(std::string_view text, std::string& wrong,
                                                bool& isJson);
};
