#include "game/merge/shell/BoardObjectPresence.h"

#include "game/merge/core/board/BoardObjectUpgradeNode.h"

namespace MergeGame::Board {

BoardObjectPresence::BoardObjectPresence(const BoardObjectUpgradeNode& node)
    : branchName(node.branchName), level(node.level) {}

void BoardObjectPresence::SetRequirementMatch(RequirementMatch value) {
    if (value == requirementMatch_) return;
    // Subscribers still read the old value: they are told before it is stored.
    OnRequirementMatchChanged.Invoke(value);
    requirementMatch_ = value;
}

}  // namespace MergeGame::Board
