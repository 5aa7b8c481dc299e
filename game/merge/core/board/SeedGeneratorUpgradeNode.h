#pragma once
// A seed generator's node of the upgrade graph: besides its place in the graph it lists what the
// generator produces at this boost level, each with its weight.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/merge/core/board/BoardObjectUpgradeNode.h"

namespace MergeGame::Board {

class SeedGeneratorUpgradeNode : public BoardObjectUpgradeNode {
public:
    struct PossibleGenerateObject {
        std::string branchName;
        int32_t level = 0;
        float ratio = 0;
    };

    std::vector<PossibleGenerateObject> _generatedObjects;
    std::vector<float> _ratios;  // the weights of the last draw

    // A weighted draw over _generatedObjects (one uniform draw); a draw past the total gives the
    // last entry. ("", 0) when there is nothing to draw from.
    std::pair<std::string, int32_t> GetRandomSeed();
};

}  // namespace MergeGame::Board
