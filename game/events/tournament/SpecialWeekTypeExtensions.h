#pragma once
// Names of the special-week themes: the origin name (remote value, resource folders, tile-pack
// names, analytics level mode) and the display name (in-level title).
#include <string>
#include <string_view>
#include <vector>

#include "game/events/tournament/SpecialWeekType.h"

class SpecialWeekTypeExtensions {
public:
    // The theme whose origin name equals the text ignoring letter case; Unknow otherwise
    // ("unknow" and the empty text included).
    static SpecialWeekType Convert(std::string_view text);
    // Empty for a value outside the enumeration.
    static std::string OriginName(SpecialWeekType type);
    static std::string DisplayName(SpecialWeekType type);

    // The themes this build accepts. None ship; the environment setting
    // TESSERA_SPECIAL_WEEK_TYPES (origin names, comma-separated) adds some for tests and
    // scripted runs.
    static std::vector<SpecialWeekType> SupportTypesInThisVersion();
    static bool IsAvailableInThisVersion(SpecialWeekType type);
};
