#pragma once
// An integer cell or size: (x, y) of a cell, (columns, rows) of a matrix.
namespace MergeGame {

struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace MergeGame
