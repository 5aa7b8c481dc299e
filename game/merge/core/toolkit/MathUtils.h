#pragma once
// The merge mode's small numeric rules: the weighted draw behind merge results, seeds and
// customers; the spiral walk that lays out a fresh board; a linear remap. Stateless apart from
// the two direction tables; main thread only (the draw uses the shared random source).
#include <array>
#include <span>
#include <vector>

#include "game/merge/core/toolkit/Vector2Int.h"

namespace MergeGame {

class MathUtils {
public:
    // Steps (dx, dy) with y up: the clockwise table turns right at every corner, the other left.
    static constexpr std::array<Vector2Int, 4> directionsClockwise{
        {{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
    static constexpr std::array<Vector2Int, 4> directionsCounterclockwise{
        {{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

    // The lowest index whose running sum (32-bit, left to right) is not below one uniform draw
    // in [0, 1]; an exact tie answers the index being probed. One ratio answers 0 without a
    // draw. Ratios that sum below 1 can answer ratios.size() (a draw past the total): callers
    // map that themselves.
    static int GetRandomIndexBasedRatio(std::span<const float> ratios);

    // `step` cells of the matrix in the order a walker visits them, spiralling out from `from`
    // (always first, even off the matrix) by runs of 1, 1, 2, 2, 3, 3 ... cells; cells off the
    // matrix are passed over. A step above what the matrix can give is cut to what the walk can
    // still reach (the walk stops once its runs no longer meet the matrix); a step below 1 gives
    // an empty array.
    static std::vector<Vector2Int> SpiralMatrixTravel(Vector2Int matrixSize, Vector2Int from,
                                                      int step, bool clockwise);

    // (value - from1) / (to1 - from1) * (to2 - from2) + from2 in 32-bit float, unclamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
};

}  // namespace MergeGame
