#include "game/merge/core/board/BoardCoordinateVariable.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace MergeGame::Board {

namespace {
bool WholeInt32(const engine::JsonNode& node, int32_t& out) {
    if (!node.IsNumber()) return false;
    const double v = node.AsDouble();
    if (!std::isfinite(v) || v != std::floor(v) || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(v);
    return true;
}
}  // namespace

bool ReadAssetField(const engine::JsonNode& node, BoardCoordinate& out) {
    if (!node.IsObject() || !node.HasKey("x") || !node.HasKey("y")) return false;
    BoardCoordinate cell;
    if (!WholeInt32(node["x"], cell.x) || !WholeInt32(node["y"], cell.y)) return false;
    out = cell;
    return true;
}

}  // namespace MergeGame::Board
