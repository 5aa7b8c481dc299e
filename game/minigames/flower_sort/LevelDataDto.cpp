/*
 * Turns the level list's JSON text into plain structs without throwing on malformed text or
 * mistyped values. Parse checks the shape from the outside in, root object, then array, then each
 * entry, and reads the numbers through Int, which brings them into the int range. Whether the
 * values make sense for a level is not checked here.
 */
#include "game/minigames/flower_sort/LevelDataDto.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace MiniGames::M02FS {

namespace {

int Int(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return 0;
    if (it->is_number_integer()) {
        // Signed or unsigned, read through a double and held to the int range.
        const double v = it->is_number_unsigned() ? static_cast<double>(it->get<uint64_t>())
                                                  : static_cast<double>(it->get<int64_t>());
        // Casting a double outside the int range is undefined, so it is clamped first: 3000000000
        // becomes 2147483647. A double holds each int exactly, so values in range are unchanged.
        return static_cast<int>(std::clamp(v, double(std::numeric_limits<int>::min()),
                                           double(std::numeric_limits<int>::max())));
    }
    const double v = it->get<double>();
    // Clamping would let a NaN through to the cast.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

}  // namespace

LevelDesignListDto LevelDesignListDto::Parse(std::string_view text) {
    LevelDesignListDto out;
    // The false turns exceptions off; bad text gives a discarded value instead.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return out;
    auto list = root.find("levelList");
    if (list == root.end() || !list->is_array()) return out;
    for (const auto& entry : *list) {
        if (out.levelList.size() >= kMaxEntries) break;
        LevelDataDto d;
        if (entry.is_object()) {
            d.level = Int(entry, "level");
            auto tut = entry.find("isShowGameTutorial");
            d.isShowGameTutorial = tut != entry.end() && tut->is_boolean() && tut->get<bool>();
            d.waitToEndTime = Int(entry, "waitToEndTime");
            d.numberBasketToWin = Int(entry, "numberBasketToWin");
            d.minFlowerPerSlot = Int(entry, "minFlowerPerSlot");
            d.maxFlowerPerSlot = Int(entry, "maxFlowerPerSlot");
            d.startIndexFlowerTaken = Int(entry, "startIndexFlowerTaken");
            d.endIndexFlowerTaken = Int(entry, "endIndexFlowerTaken");
            auto grid = entry.find("gridSizeType");
            if (grid != entry.end() && grid->is_string()) d.gridSizeType = grid->get<std::string>();
        }
        // An entry that is not an object is added with its defaults, so the entries after it keep
        // their places in the list.
        out.levelList.push_back(std::move(d));
    }
    return out;
}

}  // namespace MiniGames::M02FS
