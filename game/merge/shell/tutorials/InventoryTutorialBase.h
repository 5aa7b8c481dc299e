#pragma once
// What the two inventory tutorials (storing a flower, breeding two) share: they listen to merges
// while their tutorial is not in the record and ask for it two frames after a merge that is due,
// their first phase drags a board flower into the inventory (the hand and area come a frame
// later, at the object each picks) and their second has the player tap the inventory button.
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/Vector3Variable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/tutorials/MergeTutorialBase.h"
#include "game/merge/shell/tutorials/TutorialId.h"

namespace MergeGame {

class InventoryTutorialBase : public MergeTutorialBase {
public:
    using Record = Board::BoardObjectPresenceList::Record;

    // Set up with the scene.
    std::shared_ptr<Board::BoardDescriptionList> _boards;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;  // 1-based
    std::shared_ptr<SoSystem::Vector3Variable> _containerPosition;
    std::shared_ptr<IntegerListVariable> _tutorialRecord;
    std::shared_ptr<Board::BoardObjectPresenceList> _boardObjects;
    engine::ui::UiEvent<> _onTutorialNeeded;                      // expected to start the executor
    std::shared_ptr<SoSystem::GameEvent> _onMergedObjectSpawned;  // [the new record]
    engine::Ref<TutorialBlocker> _tutorialBlocker;
    engine::Ref<engine::ui::Button> _openContainerButton;
    engine::Ref<engine::GameObject> _boardInput;  // the board's input handler object
    std::shared_ptr<SoSystem::GameEvent> _hideHandEvent;
    engine::Ref<engine::GameObject> _refreshHandAndHighlighter;

    void TrackEventToStartTutorialIfNeeded(const std::optional<SoSystem::EventArgs>& args);
    virtual void HighlightFlowerAndInstructToDrag();
    void RefreshHandAndHighlighter();
    void HighlightContainerButton();

    void OnEnable() override;
    void OnDisable() override;

protected:
    InventoryTutorialBase(TutorialId id, const char* dragText, const char* openText)
        : _id(static_cast<int32_t>(id)), _dragText(dragText), _openText(openText) {}

    // Whether the new merged object (never null) makes the tutorial due; may act on it.
    virtual bool DueAfterMerge(const Record& made) = 0;
    // The board object the drag starts at; none shows no hand or area.
    virtual Record DragSource() const = 0;

private:
    engine::Routine NextFrame_RefreshHandAndHighlighter();
    engine::Routine Delay_RequestTutorial();
    void Listen(bool on);
    bool Recorded() const;

    int32_t _id;
    const char* _dragText;
    const char* _openText;
    engine::Ref<engine::Camera> _mainCam;
};

}  // namespace MergeGame
