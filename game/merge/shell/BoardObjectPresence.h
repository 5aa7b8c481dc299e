#pragma once
// One object of the merge board model: what it is (branch, level, type, active factor) and where
// it stands. Records are compared by identity and shared (the model, the views and the events
// hold the same record). Setting RequirementMatch to a new value first tells every
// OnRequirementMatchChanged subscriber the new value, then stores it.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/core/so/Multicast.h"
#include "game/merge/core/board/BoardCoordinate.h"
#include "game/merge/core/board/BoardObjectType.h"
#include "game/merge/core/customers/RequirementMatch.h"

namespace MergeGame {
struct BoardObjectPresenceForTrimming;
}

namespace MergeGame::Board {

class BoardObject;
class BoardObjectUpgradeNode;
struct LocalSaveBoardObjectPresence;

class BoardObjectPresence {
public:
    BoardObjectPresence() = default;
    // Branch and level of the node.
    explicit BoardObjectPresence(const BoardObjectUpgradeNode& node);
    // Branch, level, cell, type and active factor of a trimmed record.
    explicit BoardObjectPresence(const BoardObjectPresenceForTrimming& trimmed);
    // Branch, level, cell, type, active factor and customer match of a full-form local record.
    explicit BoardObjectPresence(const LocalSaveBoardObjectPresence& local);
    BoardObjectPresence(const BoardObjectPresence&) = delete;  // records are shared, not copied
    BoardObjectPresence& operator=(const BoardObjectPresence&) = delete;

    std::string branchName;
    int32_t level = 0;
    BoardCoordinate coordinate;
    BoardObjectType type = BoardObjectType::Standard;
    int32_t activeFactor = 0;
    // The view that shows this record, set by the view itself.
    engine::Ref<BoardObject> referenceBoardObject;
    SoSystem::Multicast<RequirementMatch> OnRequirementMatchChanged;

    const std::string& BranchName() const { return branchName; }
    int32_t Level() const { return level; }
    BoardCoordinate Coordinate() const { return coordinate; }
    BoardObjectType Type() const { return type; }
    int32_t ActiveFactor() const { return activeFactor; }

    RequirementMatch GetRequirementMatch() const { return requirementMatch_; }
    void SetRequirementMatch(RequirementMatch value);

private:
    RequirementMatch requirementMatch_ = RequirementMatch::NoMatch;
};

}  // namespace MergeGame::Board
