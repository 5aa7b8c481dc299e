/*
 * Translates between theme values and their names through one table, and decides which themes are
 * accepted. Convert goes from text to value, and the two name getters go back through Find.
 * SupportTypesInThisVersion splits an environment setting and passes the words through Convert;
 * IsAvailableInThisVersion searches that result, so the setting is read again on each call.
 */
#include "game/events/tournament/SpecialWeekTypeExtensions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace {

struct Names {
    const char* origin;
    const char* display;
};

// The position in the table is the enum value, so the rows must keep the order of SpecialWeekType.
// Origin names must be lower case, because Convert lowers its input before comparing.
constexpr std::array<Names, 7> kNames{{
    {"unknow", "Unknow"},
    {"autumn", "Autumn Treasure"},
    {"halloween", "Horror Party"},
    {"xmas", "Xmas"},
    {"newyear", "New Year"},
    {"thanksgiving", "It's Turkey Time!"},
    {"valentine", "Valentine!"},
}};

// Null for a number outside 0 to 6, which the name getters turn into an empty string.
const Names* Find(SpecialWeekType type) {
    const auto i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(kNames.size())) return nullptr;
    return &kNames[static_cast<size_t>(i)];
}

}  // namespace

SpecialWeekType SpecialWeekTypeExtensions::Convert(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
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

// A setting of " XMas, foo,,autumn,xmas" gives XMas, then Autumn: blanks around a word are
// trimmed, unknown and empty words are skipped, and a repeat is not added again.
std::vector<SpecialWeekType> SpecialWeekTypeExtensions::SupportTypesInThisVersion() {
    std::vector<SpecialWeekType> types;
    const char* setting = std::getenv("TESSERA_SPECIAL_WEEK_TYPES");
    if (!setting) return types;
    std::string_view rest(setting);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        std::string_view word = rest.substr(0, comma);
        while (!word.empty() && std::isspace(static_cast<unsigned char>(word.front())))
            word.remove_prefix(1);
        while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back())))
            word.remove_suffix(1);
        const SpecialWeekType type = Convert(word);
        if (type != SpecialWeekType::Unknow &&
            std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return types;
}

bool SpecialWeekTypeExtensions::IsAvailableInThisVersion(SpecialWeekType type) {
    const auto types = SupportTypesInThisVersion();
    return std::find(types.begin(), types.end(), type) != types.end();
}
