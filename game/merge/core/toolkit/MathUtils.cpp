#include "game/merge/core/toolkit/MathUtils.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"

namespace MergeGame {

int MathUtils::GetRandomIndexBasedRatio(std::span<const float> ratios) {
    const int n = static_cast<int>(ratios.size());
    if (n == 1) return 0;
    std::vector<float> cumulative(ratios.size());
    float sum = 0;
    for (size_t i = 0; i < ratios.size(); ++i) {
        sum += ratios[i];
        cumulative[i] = sum;
    }
    const float x = engine::Random::Shared().Value();
    int lo = 0;
    int hi = n - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const float c = cumulative[static_cast<size_t>(mid)];
        if (c == x) return mid;
        if (c < x)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return lo;
}

std::vector<Vector2Int> MathUtils::SpiralMatrixTravel(Vector2Int matrixSize, Vector2Int from,
                                                      int step, bool clockwise) {
    std::vector<Vector2Int> result;
    if (step < 1) return result;
    result.reserve(static_cast<size_t>(std::min<long long>(
        step, static_cast<long long>(std::max(matrixSize.x, 0)) * std::max(matrixSize.y, 0) + 1)));
    result.push_back(from);
    const auto& directions = clockwise ? directionsClockwise : directionsCounterclockwise;
    auto inside = [&](Vector2Int c) {
        return c.x >= 0 && c.x < matrixSize.x && c.y >= 0 && c.y < matrixSize.y;
    };
    // Once a whole turn of the spiral lies beyond the matrix on every side, no later run can
    // meet it again: the walk ends there instead of running on for a step it cannot fill.
    const long long reach = std::max<long long>(std::abs(from.x), std::abs(from.y)) +
                            std::max(matrixSize.x, matrixSize.y) + 1;
    size_t d = 0;
    Vector2Int walker = from;
    for (long long run = 1; run <= 2 * reach + 2; ++run) {
        for (int twice = 0; twice < 2; ++twice) {
            for (long long move = 0; move < run; ++move) {
                if (static_cast<int>(result.size()) >= step) return result;
                walker.x += directions[d].x;
                walker.y += directions[d].y;
                if (inside(walker)) result.push_back(walker);
            }
            d = (d + 1) % 4;
        }
    }
    return result;
}

float MathUtils::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace MergeGame
