#include "game/level/play/runner/SavedLevelRecord.h"

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Text.h"

namespace {

using Record = nlohmann::ordered_json;

// Readers of untrusted values: a missing key or one of another type gives the default.
const Record* Field(const Record& j, const char* key) {
    if (!j.is_object()) return nullptr;
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

float NumberOr(const Record& j, const char* key, float def) {
    const Record* v = Field(j, key);
    if (!v || !v->is_number()) return def;
    const double d = v->get<double>();
    // A number beyond float range would turn into infinity: treat it as missing too.
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()
               ? static_cast<float>(d)
               : def;
}

int IntOf(const Record* v, int def) {
    if (!v) return def;
    if (v->is_number_unsigned()) {
        const auto u = v->get<unsigned long long>();
        return u > static_cast<unsigned long long>(INT_MAX) ? def : static_cast<int>(u);
    }
    if (v->is_number_integer()) {
        const auto i = v->get<long long>();
        return i < INT_MIN || i > INT_MAX ? def : static_cast<int>(i);
    }
    return def;
}

int IntOr(const Record& j, const char* key, int def) { return IntOf(Field(j, key), def); }

bool BoolOr(const Record& j, const char* key, bool def) {
    const Record* v = Field(j, key);
    return v && v->is_boolean() ? v->get<bool>() : def;
}

std::string StringOr(const Record& j, const char* key) {
    const Record* v = Field(j, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

const Record& ArrayOrEmpty(const Record& j, const char* key) {
    static const Record kEmpty = Record::array();
    const Record* v = Field(j, key);
    return v && v->is_array() ? *v : kEmpty;
}

SavedLevelRecord::Place ReadPlace(const Record& j) {
    return {{NumberOr(j, "posx", 0), NumberOr(j, "posy", 0), NumberOr(j, "posz", 0)},
            {NumberOr(j, "rotx", 0), NumberOr(j, "roty", 0), NumberOr(j, "rotz", 0)}};
}

// "index": an integer or its text; missing, empty or anything else gives -1.
int ReadTableIndex(const Record& j) {
    const Record* index = Field(j, "index");
    if (index && index->is_string()) {
        int v = -1;
        return engine::Text::ParseInt(index->get<std::string>(), v) ? v : -1;
    }
    return IntOf(index, -1);
}

// What the reader needs before it touches the board; empty when usable, else what is wrong.
std::string WhatIsWrong(const Record& data) {
    if (!data.is_object()) return "not an object";
    for (const char* key : {"remainTime", "maxTime"})
        if (const Record* v = Field(data, key); !v || !v->is_number())
            return std::string("no number \"") + key + "\"";
    if (const Record* v = Field(data, "starCount"); !v || !v->is_number_integer())
        return "no integer \"starCount\"";
    for (const char* key : {"usingExtraBox", "isOutOfBox"})
        if (const Record* v = Field(data, key); !v || !v->is_boolean())
            return std::string("no boolean \"") + key + "\"";
    if (ArrayOrEmpty(data, "dragableObjs").empty()) return "no tile";
    return {};
}

}  // namespace

std::optional<SavedLevelRecord> SavedLevelRecord::Read(const Record& data, std::string& wrong) {
    wrong = WhatIsWrong(data);
    if (!wrong.empty()) return std::nullopt;

    SavedLevelRecord level;
    level.remainTime = NumberOr(data, "remainTime", 0);
    level.maxTime = NumberOr(data, "maxTime", 0);
    level.starCount = IntOr(data, "starCount", 0);
    level.usingExtraBox = BoolOr(data, "usingExtraBox", false);
    level.isOutOfBox = BoolOr(data, "isOutOfBox", false);

    const Record& tiles = ArrayOrEmpty(data, "dragableObjs");
    level.tiles.reserve(tiles.size());
    for (const Record& r : tiles) {
        if (!r.is_object()) continue;
        Tile& t = level.tiles.emplace_back();
        t.place = ReadPlace(r);
        t.index = ReadTableIndex(r);
        t.kind = StringOr(r, "uniqueID");
        t.cloneIndex = IntOr(r, "cloneIndex", 0);
        t.isHold = BoolOr(r, "isHold", false);
        level.anyEventObject = level.anyEventObject || BoolOr(r, "isEventObject", false);
    }

    for (const Record& r : ArrayOrEmpty(data, "wcDragableObjs"))
        level.collectibles.push_back({ReadPlace(r), StringOr(r, "wcObjectPath")});

    if (const Record* b = Field(data, "bcLogicManager"); b && b->is_object()) {
        level.hasButterflies = true;
        Butterflies& bc = level.butterflies;
        bc.isFirstTimeSpawn = BoolOr(*b, "bcIsFirstTimeSpawn", true);
        bc.matchCount = IntOr(*b, "bcMatchCount", 0);
        bc.nextAppear = IntOr(*b, "bcNextAppear", 0);
        bc.themeIndex = IntOr(*b, "bcThemeIndex", -1);
        bc.path = StringOr(*b, "bcGOPath");
        for (const Record& o : ArrayOrEmpty(*b, "bcDraggableObjs"))
            bc.objects.push_back(
                {ReadPlace(o), IntOr(o, "bcObjectState", 0), IntOr(o, "bcObjectBox", 0)});
    }

    for (const Record& e : ArrayOrEmpty(data, "extraObjs")) level.extraObjects.push_back(e);
    return level;
}
