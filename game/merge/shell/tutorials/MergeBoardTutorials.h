#pragma once
// The board's own lessons, built on a board as it is made: an overlay over the board's screen,
// the merge hinter the first tutorial points with, the first tutorial (MergeAndMission) and its
// executor. They live on the board and go with it. The executor starts on the mode's opened
// event while the tutorial is not recorded, and a board opened part-way through it resumes at its
// last recorded phase. The lessons step aside while the energy panel is open, so that a player
// out of hearts at the bucket can refill and go on.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/board/BoardExtras.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/tutorials/MergeGameTutorial_1.h"
#include "game/merge/shell/tutorials/TutorialExecutor.h"
#include "game/merge/shell/tutorials/TutorialOverlay.h"

namespace MergeGame {

// Takes the overlay off the screen (drawn and touched) while a panel it would cover is open: the
// panel's opening event switches the overlay's canvas off until the panel has closed.
class TutorialStepAside : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Canvas> _overlay;
    engine::Ref<UIPanel> _panel;
    std::shared_ptr<SoSystem::GameEvent> _onPanelOpens;

    void OnEnable() override;
    void OnDisable() override;
    bool SteppedAside() const { return _overlay && !_overlay->enabled(); }

private:
    void StepAside();
    engine::Routine Async_ComeBackWhenClosed();
    SoSystem::GameEvent::Action Action();
};

class MergeBoardTutorials {
public:
    struct Parts {
        TutorialOverlay::Parts overlay;
        Board::BoardObjectMergeHinter* hinter = nullptr;
        MergeGameTutorial_1* mergeAndMission = nullptr;
        TutorialExecutor* mergeAndMissionExecutor = nullptr;
        TutorialStepAside* stepAside = nullptr;
    };

    // On a board just built (its screen, seed generator and customer panel in place); onOpened
    // starts the first tutorial. The overlay sorts at sortingOrder, over the board's panels.
    static Parts Build(engine::GameObject& board,
                       const std::shared_ptr<SoSystem::GameEvent>& onOpened, int sortingOrder);
};

}  // namespace MergeGame
