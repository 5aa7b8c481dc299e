#pragma once
// The boost button tutorial (BoostButton, id 3): the first time the board has enough cells
// without a bush for the seed generator's boost, a boost icon shows, flies into the button's
// place, the button appears, and the player is told to tap it. Scene wiring calls
// CheckNeedStartTutorial; the executor's phases call the rest in that order.
#include <memory>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/tutorials/MergeTutorialBase.h"
#include "game/merge/shell/tutorials/TutorialExecutor.h"

namespace MergeGame {

class BoostButtonTutorial : public MergeTutorialBase {
public:
    static constexpr const char* kUnlockedText =
        "<color=\"yellow\">Boost</color> feature unlocked!";
    static constexpr const char* kTapText =
        "Tap <color=\"yellow\">Boost</color> to speed things up!";
    static constexpr int kStarPoolSize = 3;

    // Set up with the scene.
    std::shared_ptr<IntegerListVariable> _tutorialRecord;
    std::shared_ptr<SoSystem::IntegerVariable> _currentTutorialMainStep;
    std::shared_ptr<SoSystem::IntegerVariable> _currentTutorialSubStep;
    std::shared_ptr<Board::BoardObjectPresenceList> _boardObjects;
    std::shared_ptr<Board::BoardDescriptionList> _boardsDescription;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;  // 1-based
    std::shared_ptr<SoSystem::IntegerVariable> _spaceNeedToUnlockBoostButton;
    engine::Ref<TutorialBlocker> _blocker;
    engine::Ref<engine::ui::Button> _boostButton;
    engine::Ref<TutorialExecutor> _executor;
    engine::Ref<engine::ui::Image> _tutorialBoostIcon;  // inside the parent that takes its touches
    engine::Ref<engine::GameObject> _starFxTemplate;

    // Enough cells: starts the tutorial while the button is not shown; with the button shown,
    // drops a boost tutorial left part-way (sub-step 0, not recorded).
    void CheckNeedStartTutorial();
    void ShowTutorialBoostIcon();
    void MoveTutorialIconAndShowBoostButton();
    void HighlightBoostButton();
    void CloseBlocker();

private:
    engine::Routine Async_MoveTutorialIconAndShowBoostButton();
};

}  // namespace MergeGame
