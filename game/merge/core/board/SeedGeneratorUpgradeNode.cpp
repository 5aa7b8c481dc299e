/*
 * Draws what a seed generator produces: the weights are copied into a list and MathUtils picks an
 * index from it.
 */
#include "game/merge/core/board/SeedGeneratorUpgradeNode.h"

#include <algorithm>

#include "game/merge/core/toolkit/MathUtils.h"

namespace MergeGame::Board {

std::pair<std::string, int32_t> SeedGeneratorUpgradeNode::GetRandomSeed() {
    if (_generatedObjects.empty()) return {};
    _ratios.clear();
    for (const auto& g : _generatedObjects) _ratios.push_back(g.ratio);
    const int index = MathUtils::GetRandomIndexBasedRatio(_ratios);
    // The index is clamped to the list: of three entries, -1 gives entry 0 and 3 gives entry 2.
    const auto& pick = _generatedObjects[std::min(static_cast<size_t>(std::max(index, 0)),
                                                  _generatedObjects.size() - 1)];
    return {pick.branchName, pick.level};
}

}  // namespace MergeGame::Board
