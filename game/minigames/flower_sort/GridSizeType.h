#pragma once
// The basket grid of a flower-sort level: columns x rows.
#include <optional>
#include <string>

namespace MiniGames::M02FS {

enum class GridSizeType {
    Grid3x3 = 0,
    Grid3x4 = 1,
    Grid3x5 = 2,
    Grid4x3 = 3,
    Grid4x4 = 4,
    Grid4x5 = 5,
    Grid5x3 = 6,
    Grid5x4 = 7,
    Grid5x5 = 8,
};

struct GridSizeTypeNames {
    // The value named exactly so ("Grid4x4"; case counts), or none.
    static std::optional<GridSizeType> Parse(const std::string& name);
    static std::string Name(GridSizeType type);
    static int Columns(GridSizeType type) { return 3 + static_cast<int>(type) / 3; }
    static int Rows(GridSizeType type) { return 3 + static_cast<int>(type) % 3; }
};

}  // namespace MiniGames::M02FS
