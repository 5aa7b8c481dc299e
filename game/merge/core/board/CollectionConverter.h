/*
 * Gives a new vector with one BoardCoordinate for each cell, built from its x and y, in the
 * input's order with duplicates kept; an empty span gives an empty vector.
 */
#pragma once
// Integer pairs to board coordinates, element by element.
#include <span>
#include <vector>

#include "game/merge/core/board/BoardCoordinate.h"
#include "game/merge/core/toolkit/Vector2Int.h"

namespace MergeGame::Board {

class CollectionConverter {
public:
    static std::vector<BoardCoordinate> ToBoardCoordinate(std::span<const Vector2Int> cells) {
        std::vector<BoardCoordinate> out;
        out.reserve(cells.size());
        for (const auto& c : cells) out.emplace_back(c.x, c.y);
        return out;
    }
};

}  // namespace MergeGame::Board
