/*
 * Maps a flower id to a colour group and the group to a colour, with no state between the two
 * steps.
 */
#include "game/minigames/flower_sort/FlowerColorType.h"

#include "engine/core/HtmlColour.h"

namespace MiniGames::M02FS {

// Ids 1 to 18 each sit in one case: 14 gives PinkLight, while 0 or 19 falls to the default and
// returns the caller's current group unchanged.
FlowerColorType FlowerColors::TypeOf(int flowerId, FlowerColorType current) {
    using T = FlowerColorType;
    switch (flowerId) {
        case 1:
        case 8:
        case 14: return T::PinkLight;
        case 7: return T::PinkPurple;
        case 2:
        case 5:
        case 10: return T::Purple;
        case 3:
        case 6:
        case 13:
        case 15:
        case 16: return T::Yellow;
        case 4:
        case 9: return T::White;
        case 11:
        case 12:
        case 17:
        case 18: return T::Red;
        default: return current;
    }
}

engine::Color FlowerColors::ColorOf(FlowerColorType type) {
    // A start value in case type holds a number outside the enum, which no case matches.
    const char* code = "#FDD1DE";
    switch (type) {
        case FlowerColorType::PinkLight: code = "#FDD1DE"; break;
        case FlowerColorType::PinkPurple: code = "#FF36CB"; break;
        case FlowerColorType::Purple: code = "#9D98FF"; break;
        case FlowerColorType::Yellow: code = "#FFF947"; break;
        case FlowerColorType::White: code = "#F2FFEB"; break;
        case FlowerColorType::Red: code = "#FF0500"; break;
    }
    engine::Color c = engine::Color::White();
    engine::ParseHtmlColour(code, c);
    return c;
}

}  // namespace MiniGames::M02FS
