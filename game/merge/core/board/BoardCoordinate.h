#pragma once
// A cell of the merge board: x is the column from the left, y the row from the bottom.
// InvalidCoordinate (-1, -1) stands for no cell everywhere in the merge mode; any coordinate with
// a -1 part counts as invalid.
#include <cstdint>
#include <functional>

namespace MergeGame::Board {

struct BoardCoordinate {
    int32_t x = 0;
    int32_t y = 0;

    constexpr BoardCoordinate() = default;
    constexpr BoardCoordinate(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static constexpr BoardCoordinate InvalidCoordinate() { return {-1, -1}; }

    constexpr bool Equals(const BoardCoordinate& other) const {
        return x == other.x && y == other.y;
    }
    constexpr bool operator==(const BoardCoordinate&) const = default;
    constexpr bool IsInvalidCooridate() const { return x == -1 || y == -1; }
};

struct BoardCoordinateHash {
    size_t operator()(const BoardCoordinate& c) const noexcept {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) |
                                     static_cast<uint32_t>(c.y));
    }
};

}  // namespace MergeGame::Board
