#pragma once
// The branch view of the selected board object: its name, level and picture, and the line of
// its branch that is reached without a random choice, an empty place standing for each level
// that depends on one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/core/board/BoardCoordinateVariable.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/ui/BaseUIListContainer.h"
#include "game/merge/core/ui/BaseUIListItem.h"
#include "game/merge/shell/BoardObjectPresenceList.h"

namespace MergeGame {

// One place of a branch line.
struct BranchInfoItemData {
    std::string branch;  // empty for a place that depends on a random choice
    int level = 0;
    bool selected = false;  // the inspected object's level
    bool lastItem = false;
    bool operator==(const BranchInfoItemData&) const = default;
};

class BranchInfoListItem : public BaseUIListItem<BranchInfoItemData> {
public:
    // Set up with the scene.
    std::shared_ptr<Board::BoardObjectUpgradeGraph> _upgradeGraph;
    engine::Ref<engine::GameObject> _selectedBg;
    engine::Ref<engine::ui::Image> _itemImage;
    engine::Ref<engine::GameObject> _arrowImage;
    engine::Ref<engine::GameObject> _uncertainItemText;

    void SetUp(const BranchInfoItemData& data) override;
};

class BranchInfoPanel : public BaseUIListContainer<BranchInfoItemData> {
public:
    static constexpr const char* kLevelFormat = "Level {0}";

    // Set up with the scene.
    std::shared_ptr<Board::BoardObjectUpgradeGraph> _upgradeGraph;
    std::shared_ptr<Board::BoardObjectPresenceList> _boardObjects;
    std::shared_ptr<Board::BoardCoordinateVariable> _selectedCell;
    engine::Ref<engine::ui::Image> _inspectingItemImage;
    engine::Ref<engine::ui::Text> _inspectingItemLevelText;
    engine::Ref<engine::ui::Text> _inspectingItemName;

    void SetUp();

    // The entries of a node's branch line, in order; none when the node lies on a cycle.
    static std::vector<BranchInfoItemData> BranchLine(Board::BoardObjectUpgradeNode& node);
};

}  // namespace MergeGame
