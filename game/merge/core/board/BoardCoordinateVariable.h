#pragma once
// A shared cell (the selected cell of the board): notifies its listeners only when the cell
// changes. In an asset's file a cell is {"x": X, "y": Y}.
#include "engine/core/Json.h"
#include "game/core/so/BaseAssetVariable.h"
#include "game/merge/core/board/BoardCoordinate.h"

namespace MergeGame::Board {

// Both members must be whole 32-bit numbers; otherwise nothing is read.
bool ReadAssetField(const engine::JsonNode& node, BoardCoordinate& out);

class BoardCoordinateVariable : public SoSystem::BaseAssetVariable<BoardCoordinate> {
protected:
    bool IsSetNewValue(const BoardCoordinate& value) override { return !(value == _value); }
};

}  // namespace MergeGame::Board
