#pragma once
// A seed generator's node of the upgrade graph: besides its place in the graph it lists what the
// generator produces at this boost level, each with its weight.
#include <cstdint>
#include <string>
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
};

}  // namespace MergeGame::Board
