/*
 * Names are built from and matched against the same arithmetic: value 5 gives 3 + 5 / 3 = 4
 * columns and 3 + 5 % 3 = 5 rows, so "Grid4x5".
 */
#include "game/minigames/flower_sort/GridSizeType.h"

namespace MiniGames::M02FS {

std::string GridSizeTypeNames::Name(GridSizeType type) {
    const int v = static_cast<int>(type);
    if (v < 0 || v > 8) return "";
    return "Grid" + std::to_string(Columns(type)) + "x" + std::to_string(Rows(type));
}

std::optional<GridSizeType> GridSizeTypeNames::Parse(const std::string& name) {
    for (int v = 0; v <= 8; ++v)
        if (Name(static_cast<GridSizeType>(v)) == name) return static_cast<GridSizeType>(v);
    return std::nullopt;
}

}  // namespace MiniGames::M02FS
