#include "game/merge/shell/BoardObjectPresence.h"

#include "game/merge/core/board/BoardObjectUpgradeNode.h"
#include "game/merge/core/save/BoardObjectPresenceForTrimming.h"
#include "game/merge/shell/LocalSaveBoardObjectPresence.h"

namespace MergeGame::Board {

BoardObjectPresence::BoardObjectPresence(const BoardObjectUpgradeNode& node)
    : branchName(node.branchName), level(node.level) {}

namespace {
// A number outside the enumeration (damaged data) reads as an ordinary object.
BoardObjectType TypeOf(int32_t number) {
    return number >= 0 && number <= 4 ? static_cast<BoardObjectType>(number)
                                      : BoardObjectType::Standard;
}
}  // namespace

BoardObjectPresence::BoardObjectPresence(const BoardObjectPresenceForTrimming& trimmed)
    : branchName(trimmed.branchName.value_or("")),
      level(trimmed.level),
      coordinate(trimmed.x, trimmed.y),
      type(TypeOf(trimmed.type)),
      activeFactor(trimmed.activeFactor) {}

BoardObjectPresence::BoardObjectPresence(const LocalSaveBoardObjectPresence& local)
    : branchName(local.branch),
      level(local.level),
      coordinate(local.x, local.y),
      type(TypeOf(local.type)),
      activeFactor(local.activeFactor) {
    // Outside the enumeration: no match, which the next tagging pass recomputes anyway.
    if (local.requirementMatch >= 0 && local.requirementMatch <= 2)
        requirementMatch_ = static_cast<RequirementMatch>(local.requirementMatch);
}

void BoardObjectPresence::SetRequirementMatch(RequirementMatch value) {
    if (value == requirementMatch_) return;
    // Subscribers still read the old value: they are told before it is stored.
    OnRequirementMatchChanged.Invoke(value);
    requirementMatch_ = value;
}

}  // namespace MergeGame::Board
