#include "game/merge/shell/BoardObjectPresence.h"

#include "game/merge/core/board/BoardObjectUpgradeNode.h"
#include "game/merge/core/save/BoardObjectPresenceForTrimming.h"

namespace MergeGame::Board {

BoardObjectPresence::BoardObjectPresence(const BoardObjectUpgradeNode& node)
    : branchName(node.branchName), level(node.level) {}

BoardObjectPresence::BoardObjectPresence(const BoardObjectPresenceForTrimming& trimmed)
    : branchName(trimmed.branchName.value_or("")),
      level(trimmed.level),
      coordinate(trimmed.x, trimmed.y),
      activeFactor(trimmed.activeFactor) {
    // A number outside the enumeration (damaged data) reads as an ordinary object.
    type = trimmed.type >= 0 && trimmed.type <= 4 ? static_cast<BoardObjectType>(trimmed.type)
                                                  : BoardObjectType::Standard;
}

void BoardObjectPresence::SetRequirementMatch(RequirementMatch value) {
    if (value == requirementMatch_) return;
    // Subscribers still read the old value: they are told before it is stored.
    OnRequirementMatchChanged.Invoke(value);
    requirementMatch_ = value;
}

}  // namespace MergeGame::Board
