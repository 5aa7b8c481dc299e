#pragma once
// One board of the merge mode: its size in cells, the world placement of its cells, its
// pictures and tints, and what a fresh board holds. Every part of the board converts between
// cells and world positions through FromCoordinateToPosition and FromPositionToCoordinate.
// The derived fields (playBoardSize, cellCenterOffset, originWorldPos) are computed by
// AutoAdjustOtherParams when the list is validated and stored with the data.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "game/merge/core/board/BoardCoordinate.h"
#include "game/merge/core/toolkit/Vector2Int.h"

namespace MergeGame::Board {

class BoardObjectPresence;

struct BoardDescription {
    std::string boardName;
    Vector2Int size;  // columns, rows
    engine::Vec2 boardPhysicalSize;
    engine::Vec2 cellSize;
    engine::Vec3 bottomLeftCellPos;  // world centre of cell (0, 0)
    engine::Sprite environmentBg;
    engine::Sprite board;
    engine::Color oddCell;   // cells whose x + y is odd
    engine::Color evenCell;  // cells whose x + y is even
    engine::Vec2 playBoardSize;
    engine::Vec2 cellCenterOffset;
    engine::Vec3 originWorldPos;  // lower-left corner; its z is every board object's z
    std::vector<std::shared_ptr<BoardObjectPresence>> existings;
    int32_t configBlockerCount = 0;
    std::vector<int32_t> initBoardObjects;  // levels of "Base" objects on a fresh board

    int32_t Space() const { return size.x * size.y; }
    // Never more blockers than all cells but one row's worth.
    int32_t BlockerCount() const;

    void AutoAdjustOtherParams();

    // Any coordinate, on the board or not, has a position (row -1 lies below the board).
    engine::Vec3 FromCoordinateToPosition(BoardCoordinate coordinate) const;
    // Rounds down into cells; off the board gives InvalidCoordinate. z is ignored.
    BoardCoordinate FromPositionToCoordinate(engine::Vec3 position) const;

    // Fields present in `fields` replace the current ones.
    void ReadFields(const engine::JsonNode& fields);
};

}  // namespace MergeGame::Board
