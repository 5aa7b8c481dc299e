#include "game/merge/shell/ItemInfoPanel.h"

#include <algorithm>
#include <cctype>

namespace MergeGame {

namespace {
using Board::BoardCoordinate;

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

void ItemInfoPanel::OnEnable() { Listen(true); }

void ItemInfoPanel::OnDisable() { Listen(false); }

void ItemInfoPanel::Listen(bool on) {
    if (!_selectedCell) return;
    const auto handler = SoSystem::Handler<BoardCoordinate>::Bind(
        this, &ItemInfoPanel::UpdateContent, "UpdateContent");
    if (on)
        _selectedCell->OnValueChange.Subscribe(handler);
    else
        _selectedCell->OnValueChange.Unsubscribe(handler);
}

void ItemInfoPanel::SetUp() {
    UpdateContent(_selectedCell ? _selectedCell->Value() : BoardCoordinate::InvalidCoordinate());
}

void ItemInfoPanel::UpdateContent(BoardCoordinate selectedCell) {
    StartRoutine(Delay_UpdateContent(selectedCell));
}

engine::Routine ItemInfoPanel::Delay_UpdateContent(BoardCoordinate selectedCell) {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    ShowContent(selectedCell);
}

void ItemInfoPanel::ShowContent(BoardCoordinate selectedCell) {
    if (_itemNameText) _itemNameText->text.clear();
    if (_infoText) _infoText->text.clear();
    if (_infoButton) {
        _infoButton->gameObject().SetActive(true);
        _infoButton->SetInteractable(false);
    }
    if (_trashButton) _trashButton->SetActive(false);
    if (_warningIcon) _warningIcon->SetActive(false);

    if (selectedCell.IsInvalidCooridate() || !_objectPresences || !_upgradeGraph) return;
    if (!_objectPresences->IsCellOccupied(selectedCell.x, selectedCell.y)) return;
    const auto presence = _objectPresences->GetBoardObjectPresenceAt(selectedCell);
    if (!presence) return;
    const Board::BoardObjectUpgradeNode* node =
        _upgradeGraph->GetNode(presence->branchName, presence->level);
    if (!node) return;

    _recentlySoldObject.reset();
    SetUndoButtonActive(false);
    if (_itemNameText) _itemNameText->text = Upper(node->aliasName);
    std::string info;
    if (presence->type == Board::BoardObjectType::LevelBlocker) {
        if (_warningIcon) _warningIcon->SetActive(true);
        if (_infoButton) _infoButton->gameObject().SetActive(false);
        const int goal = _userGoal ? _userGoal->Value() : 0;
        info = goal < presence->activeFactor ? kLockedText : kUnlockableText;
    } else {
        if (_infoButton) _infoButton->SetInteractable(true);
        if (_trashButton) _trashButton->SetActive(true);
        info = node->IsMaxLevel() ? kMaxLevelText : kMergeText;
    }
    if (_infoText) _infoText->text = info;
}

void ItemInfoPanel::RequestSellObject() {
    if (!_objectPresences || !_selectedCell) return;
    const BoardCoordinate cell = _selectedCell->Value();
    if (cell.IsInvalidCooridate() || !_objectPresences->IsCellOccupied(cell.x, cell.y)) return;
    _recentlySoldObject = _objectPresences->GetBoardObjectPresenceAt(cell);
    if (_onRequestSellSelectedObject) _onRequestSellSelectedObject->Raise();
    SetUndoButtonActive(true);
}

void ItemInfoPanel::UndoSoldObject() {
    if (_recentlySoldObject && _onRequestUndoSoldObject)
        _onRequestUndoSoldObject->Raise(SoSystem::EventArgs{_recentlySoldObject});
    _recentlySoldObject.reset();
    SetUndoButtonActive(false);
}

void ItemInfoPanel::SetUndoButtonActive(bool active) {
    if (_undoButton) _undoButton->SetActive(active);
}

}  // namespace MergeGame
