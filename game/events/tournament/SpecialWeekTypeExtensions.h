#pragma once
// Names of the special-week themes: the origin name (remote value, resource folders, tile-pack
// names, analytics level mode) and the display name (in-level title).
#include <string>
#include <string_view>

#include "game/events/tournament/SpecialWeekType.h"

class SpecialWeekTypeExtensions {
public:
    // The theme whose origin name equals the text ignoring letter case; Unknow otherwise
    // ("unknow" and the empty text included).
    static SpecialWeekType Convert(std::string_view text);
    // Empty for a value outside the enumeration.
    static std::string OriginName(SpecialWeekType type);
    static std::string DisplayName(SpecialWeekType type);
};
