#pragma once
// The info bar of the selected board object: its name and what to do with it, selling and the
// undo of the last sale. The content is refreshed two frames after each selection change while
// the panel is active (the board model has taken the change by then). Showing another object
// ends the chance to undo a sale; selecting an empty cell keeps it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardCoordinateVariable.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/shell/BoardObjectPresenceList.h"

namespace MergeGame {

class ItemInfoPanel : public engine::Behaviour {
public:
    static constexpr const char* kLockedText = "Complete goal to unlock this cell!";
    static constexpr const char* kUnlockableText = "Goal reached, tap to unlock this cell!";
    static constexpr const char* kMaxLevelText = "This item is at Max level!";
    static constexpr const char* kMergeText = "Merge to reach next level";

    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _userGoal;
    std::shared_ptr<Board::BoardObjectUpgradeGraph> _upgradeGraph;
    std::shared_ptr<Board::BoardObjectPresenceList> _objectPresences;
    std::shared_ptr<Board::BoardCoordinateVariable> _selectedCell;
    std::shared_ptr<SoSystem::GameEvent> _onRequestSellSelectedObject;  // no arguments
    std::shared_ptr<SoSystem::GameEvent> _onRequestUndoSoldObject;      // [the sold record]
    engine::Ref<engine::ui::Text> _itemNameText;
    engine::Ref<engine::ui::Text> _infoText;
    engine::Ref<engine::ui::Button> _infoButton;
    engine::Ref<engine::GameObject> _trashButton;
    engine::Ref<engine::GameObject> _undoButton;
    engine::Ref<engine::GameObject> _warningIcon;

    void SetUp();
    void Refresh() { SetUp(); }
    // Handler of the selection change: the content follows two frames later.
    void UpdateContent(Board::BoardCoordinate selectedCell);
    void RequestSellObject();
    void UndoSoldObject();
    void SetUndoButtonActive(bool active);

    const Board::BoardObjectPresenceList::Record& RecentlySoldObject() const {
        return _recentlySoldObject;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Delay_UpdateContent(Board::BoardCoordinate selectedCell);
    void ShowContent(Board::BoardCoordinate selectedCell);
    void Listen(bool on);

    Board::BoardObjectPresenceList::Record _recentlySoldObject;
};

}  // namespace MergeGame
