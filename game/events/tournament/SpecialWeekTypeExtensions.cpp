#include "game/events/tournament/SpecialWeekTypeExtensions.h"

#include <array>
#include <cctype>

namespace {

struct Names {
    const char* origin;
    const char* display;
};

constexpr std::array<Names, 7> kNames{{
    {"unknow", "Unknow"},
    {"autumn", "Autumn Treasure"},
    {"halloween", "Horror Party"},
    {"xmas", "Xmas"},
    {"newyear", "New Year"},
    {"thanksgiving", "It's Turkey Time!"},
    {"valentine", "Valentine!"},
}};

const Names* Find(SpecialWeekType type) {
    const auto i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(kNames.size())) return nullptr;
    return &kNames[static_cast<size_t>(i)];
}

}  // namespace

SpecialWeekType SpecialWeekTypeExtensions::Convert(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Type 0 is never matched by name: "unknow" converts like any other unknown word.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (lower == kNames[i].origin) return static_cast<SpecialWeekType>(i);
    return SpecialWeekType::Unknow;
}

std::string SpecialWeekTypeExtensions::OriginName(SpecialWeekType type) {
    const Names* n = Find(type);
    return n ? n->origin : "";
}

std::string SpecialWeekTypeExtensions::DisplayName(SpecialWeekType type) {
    const Names* n = Find(type);
    return n ? n->display : "";
}
