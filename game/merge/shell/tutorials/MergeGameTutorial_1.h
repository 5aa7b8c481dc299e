#pragma once
// The first merge tutorial (MergeAndMission, id 1): the seed generator (the "bucket") and
// filling the board, a merge shown with a dragging hand, a customer's claim button and an item to
// trade. The executor's phases call its operations; it raises _tutorialNextPhaseSignal once when
// the board is full. While its blocker is open the mission notebook is hidden. With nothing to
// point at (no customer card or no claim on it, no standard object) the customer and trade steps
// show nothing and close the blocker.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardExtras.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/tutorials/MergeTutorialBase.h"

namespace MergeGame {

class MergeGameTutorial_1 : public MergeTutorialBase {
public:
    static constexpr const char* kBucketText =
        "Look, there's a filled bucket!\n Tap it to get what's inside!";
    static constexpr const char* kRepeatText = "Tap the bucket repeatedly to generate more items!";
    static constexpr int kPairAttempts = 6;

    // Set up with the scene.
    std::shared_ptr<Board::BoardDescriptionList> _boards;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;  // 1-based
    std::shared_ptr<Board::BoardObjectPresenceList> _boardObjects;
    engine::Ref<TutorialBlocker> _tutorialBlocker;
    engine::Ref<Board::BoardObjectMergeHinter> _hinter;
    engine::Ref<engine::GameObject> _boardInput;  // the board's input handler object
    std::shared_ptr<SoSystem::GameEvent> _tutorialNextPhaseSignal;
    std::shared_ptr<SoSystem::GameEvent> _hideHandEvent;
    engine::Ref<engine::GameObject> _refreshHandAndHighlighter;

    void OpenBlocker();
    void CloseBlocker();
    void StopBlockingInput();
    void HighlightSeedGenerator();
    void HighlightSeedGeneratorUntilFullBoard();
    void HighlightShowHandAndInstruction();
    void RefreshHandAndHighlighter();
    void HighlightCustomer();
    void HighlightClaimable();

    void OnEnable() override;

private:
    engine::Routine Perframe_WaitForFullBoard();
    engine::Routine NextFrame_RefreshHandAndHighlighter();
    engine::Routine NextFrame_DisplayTutorialText();
    engine::Routine Delay_HighlightCustomer();
    const Board::BoardDescription* CurrentBoard() const;

    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace MergeGame
