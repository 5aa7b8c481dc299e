#pragma once
// The inventory tutorial (FlowerContainer, id 4): starts two frames after the player first
// merges an object of level 8 or above, shows how to drag a level-8 flower into the inventory,
// has the player open it and tells how to go on to breeding. It listens to merges only while
// the tutorial is not in the record, and stops once it has asked for the tutorial.
#include <memory>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/Vector3Variable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/tutorials/MergeTutorialBase.h"

namespace MergeGame {

class FlowerContainerTutorial : public MergeTutorialBase {
public:
    static constexpr int kFlowerLevel = 8;
    static constexpr const char* kDragText =
        "Congrats! You've collected a <color=\"yellow\">flower</color>. Move it to your "
        "<color=\"yellow\">inventory</color> to save space!";
    static constexpr const char* kOpenText = "Great job! Tap the inventory to open it now!";
    static constexpr const char* kInstructionText =
        "You can access your items anytime. Close the inventory, collect one more flower, and "
        "try out the <color=\"yellow\">breeding</color> feature!";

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
    void HighlightFlowerAndInstructToDrag();
    void RefreshHandAndHighlighter();
    void HighlightContainerButton();
    void ShowContainerInstruction();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine NextFrame_RefreshHandAndHighlighter();
    engine::Routine Delay_RequestTutorial();
    void Listen(bool on);
    bool Recorded() const;

    engine::Ref<engine::Camera> _mainCam;
};

}  // namespace MergeGame
