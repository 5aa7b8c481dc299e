#include "game/level/content/ObjectData.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace DataTable {
namespace {

constexpr std::array<const char*, 4> kRarityNames = {"Normal", "Rare", "Epic", "Legendary"};
constexpr std::array<const char*, 21> kColorNames = {"Hot",           "Yellow",
                                                     "Orange",        "Brown",
                                                     "Red",           "Pink",
                                                     "Cold",          "Purple",
                                                     "Blue",          "Green",
                                                     "WhiteMix",      "Pinknpurple",
                                                     "Yellownpurple", "GreenOrangeYellow",
                                                     "PinkGreen",     "GreenRedYel",
                                                     "GreenBrown",    "YellowOrange",
                                                     "MixColor",      "Color",
                                                     "Null"};
constexpr std::array<const char*, 19> kCategoryNames = {
    "Rose",     "Daisy", "Orchid",    "Lys",      "OneFlower", "Flowers",  "Spike",
    "Ribbon",   "Leaf",  "Catus",     "Mushroom", "Vase",      "VaseTree", "VaseFlower",
    "Category", "Hard",  "SuperHard", "Random",   "Null"};

// An enumeration's own parse: a name, or a number that names a defined value.
template <size_t N>
std::optional<int> ParseEnum(std::string_view raw, const std::array<const char*, N>& names,
                             bool ignoreCase) {
    std::string text = engine::Text::Trim(raw);
    if (text.empty()) return std::nullopt;
    for (size_t i = 0; i < N; ++i) {
        if (ignoreCase ? engine::Text::EqualsIgnoreCase(text, names[i]) : text == names[i])
            return static_cast<int>(i);
    }
    int n = 0;
    if (engine::Text::ParseInt(text, n) && n >= 0 && n < static_cast<int>(N)) return n;
    return std::nullopt;
}

template <class E, size_t N>
std::vector<E> ParseTags(std::string_view text, const std::array<const char*, N>& names, E null,
                         const char* error) {
    std::vector<E> out;
    for (const auto& piece : engine::Text::Split(text, ';')) {
        if (auto v = ParseEnum(piece, names, true)) {
            out.push_back(static_cast<E>(*v));
            continue;
        }
        out.push_back(null);
        if (!piece.empty())
            engine::Log::Error(error, piece, ", plz check object tag as ", std::string(text));
    }
    if (out.empty()) out.push_back(null);
    return out;
}

}  // namespace

std::string ObjectTag::Name() const {
    switch (kind) {
        case ObjectTagKind::Rarity: return ObjectData::NameOf(static_cast<ObjectRarity>(value));
        case ObjectTagKind::Color: return ObjectData::NameOf(static_cast<ObjectColor>(value));
        case ObjectTagKind::Category: return ObjectData::NameOf(static_cast<ObjectCategory>(value));
        case ObjectTagKind::Other: break;
    }
    return std::to_string(value);
}

std::vector<ObjectColor> ObjectData::GetColor(std::string_view text) {
    return ParseTags(text, kColorNames, ObjectColor::Null, "Can't parse Color");
}

std::vector<ObjectCategory> ObjectData::GetCategory(std::string_view text) {
    return ParseTags(text, kCategoryNames, ObjectCategory::Null, "Can't parse Category ");
}

std::optional<ObjectRarity> ObjectData::ParseRarity(std::string_view text, bool ignoreCase) {
    if (auto v = ParseEnum(text, kRarityNames, ignoreCase)) return static_cast<ObjectRarity>(*v);
    return std::nullopt;
}

std::optional<ObjectColor> ObjectData::ParseColor(std::string_view text, bool ignoreCase) {
    if (auto v = ParseEnum(text, kColorNames, ignoreCase)) return static_cast<ObjectColor>(*v);
    return std::nullopt;
}

std::optional<ObjectCategory> ObjectData::ParseCategory(std::string_view text, bool ignoreCase) {
    if (auto v = ParseEnum(text, kCategoryNames, ignoreCase))
        return static_cast<ObjectCategory>(*v);
    return std::nullopt;
}

const char* ObjectData::NameOf(ObjectRarity v) {
    auto i = static_cast<size_t>(v);
    return i < kRarityNames.size() ? kRarityNames[i] : "";
}
const char* ObjectData::NameOf(ObjectColor v) {
    auto i = static_cast<size_t>(v);
    return i < kColorNames.size() ? kColorNames[i] : "";
}
const char* ObjectData::NameOf(ObjectCategory v) {
    auto i = static_cast<size_t>(v);
    return i < kCategoryNames.size() ? kCategoryNames[i] : "";
}

}  // namespace DataTable
