#pragma once
// The board's own lessons, built on a board as it is made: an overlay over the board's screen,
// the merge hinter the first tutorial points with, the first tutorial (MergeAndMission) and its
// executor. They live on the board and go with it. The executor starts on the mode's opened
// event while the tutorial is not recorded, and a board opened part-way through it resumes at its
// last recorded phase.
#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/board/BoardExtras.h"
#include "game/merge/shell/tutorials/MergeGameTutorial_1.h"
#include "game/merge/shell/tutorials/TutorialExecutor.h"
#include "game/merge/shell/tutorials/TutorialOverlay.h"

namespace MergeGame {

class MergeBoardTutorials {
public:
    struct Parts {
        TutorialOverlay::Parts overlay;
        Board::BoardObjectMergeHinter* hinter = nullptr;
        MergeGameTutorial_1* mergeAndMission = nullptr;
        TutorialExecutor* mergeAndMissionExecutor = nullptr;
    };

    // On a board just built (its screen, seed generator and customer panel in place); onOpened
    // starts the first tutorial. The overlay sorts at sortingOrder, over the board's panels.
    static Parts Build(engine::GameObject& board,
                       const std::shared_ptr<SoSystem::GameEvent>& onOpened, int sortingOrder);
};

}  // namespace MergeGame
