/*
 * Shows the upgrade line of the object on the selected cell: its name, level and picture, and one
 * list entry for each place of the line. SetUp goes from the cell to the record and from there to
 * the graph node, and BranchLine turns that node's line into entry data. The entries must exist
 * and hold the graph before the list is refreshed, because BranchInfoListItem::SetUp finds its
 * picture through it.
 */
#include "game/merge/shell/BranchInfoPanel.h"

#include <algorithm>

namespace MergeGame {

namespace {
engine::ui::Sprite UiSprite(const engine::Sprite& s) {
    return {s.path, {static_cast<float>(s.width), static_cast<float>(s.height)}};
}
}  // namespace

void BranchInfoListItem::SetUp(const BranchInfoItemData& data) {
    if (_selectedBg) _selectedBg->SetActive(data.selected);
    if (_arrowImage) _arrowImage->SetActive(!data.lastItem);
    // An empty branch name marks a place without a node, which shows the uncertain text instead of
    // a picture.
    const bool uncertain = data.branch.empty();
    if (_uncertainItemText) _uncertainItemText->SetActive(uncertain);
    if (!_itemImage) return;
    _itemImage->gameObject().SetActive(!uncertain);
    if (uncertain || !_upgradeGraph) return;
    if (const auto* node = _upgradeGraph->GetNode(data.branch, data.level))
        _itemImage->sprite = UiSprite(node->sprite);
}

std::vector<BranchInfoItemData> BranchInfoPanel::BranchLine(Board::BoardObjectUpgradeNode& node) {
    std::vector<BranchInfoItemData> entries;
    const auto line = node.GetAllCertainNodesOfBranch(true);
    if (!line) return entries;
    // An empty place has no node of its own: its level is counted from the inspected node's
    // place, as the line holds one place per level.
    const auto at = std::find(line->begin(), line->end(), &node);
    const int nodeIndex = at == line->end() ? 0 : static_cast<int>(at - line->begin());
    for (size_t i = 0; i < line->size(); ++i) {
        const Board::BoardObjectUpgradeNode* place = (*line)[i];
        BranchInfoItemData data;
        data.branch = place ? place->branchName : std::string();
        // For a node of level 4 at index 2, an empty place at index 3 gets 4 + 3 - 2 = 5.
        data.level = place ? place->level : node.level + static_cast<int>(i) - nodeIndex;
        data.selected = data.level == node.level;
        data.lastItem = i + 1 == line->size();
        entries.push_back(std::move(data));
    }
    return entries;
}

void BranchInfoPanel::SetUp() {
    if (!_boardObjects || !_selectedCell || !_upgradeGraph) return;
    const Board::BoardCoordinate cell = _selectedCell->Value();
    // Occupancy is asked first because GetBoardObjectPresenceAt logs an error for an empty cell.
    if (cell.IsInvalidCooridate() || !_boardObjects->IsCellOccupied(cell.x, cell.y)) return;
    const auto presence = _boardObjects->GetBoardObjectPresenceAt(cell);
    if (!presence) return;
    Board::BoardObjectUpgradeNode* node =
        _upgradeGraph->GetNode(presence->branchName, presence->level);
    if (!node) return;

    if (_inspectingItemName) _inspectingItemName->text = node->aliasName;
    // Levels count from 0 in the data and from 1 on screen, so level 0 reads "Level 1".
    if (_inspectingItemLevelText)
        _inspectingItemLevelText->text = "Level " + std::to_string(node->level + 1);
    if (_inspectingItemImage) _inspectingItemImage->sprite = UiSprite(node->sprite);
    SetListData(BranchLine(*node));
    // The entries draw their pictures from the panel's graph: the entry template is made
    // before the scene hands the graph over.
    AdjustListItemCount();
    for (int i = 0; i < ItemCount(); ++i)
        if (auto* entry = dynamic_cast<BranchInfoListItem*>(Item(i)))
            if (!entry->_upgradeGraph) entry->_upgradeGraph = _upgradeGraph;
    RefreshListDisplay();
}

}  // namespace MergeGame
