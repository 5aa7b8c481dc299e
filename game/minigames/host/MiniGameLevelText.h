#pragma once
// The stored form of the mini-games' level list: one UTF-16 code unit per game index, its value
// the level. The settings store keeps UTF-8 text, and a lone surrogate code unit (levels 55296
// to 57343) has no UTF-8 form, so those units (and 0xFFFF) are written as U+FFFF followed by
// one character in U+1000 to U+1800 that names the unit; every other unit is its own
// character. Reading takes any text: a character beyond the first plane gives its two code
// units, a byte that is not UTF-8 gives U+FFFD.
#include <string>
#include <string_view>

namespace MiniGames {

class MiniGameLevelText {
public:
    static std::string Encode(const std::u16string& units);
    static std::u16string Decode(std::string_view text);
};

}  // namespace MiniGames
