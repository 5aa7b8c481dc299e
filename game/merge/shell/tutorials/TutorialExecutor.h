#pragma once
// Runs one merge-mode tutorial: its phases in order, each set up, waited on (a finishing event,
// then a button's next click) and cleaned up. Progress lives in three shared variables the merge
// save keeps: the main step (the tutorial in progress or last run), the sub-step (1-based number
// of the last recorded phase; 0 when no tutorial is part-way) and the record of completed
// tutorials. Because every executor shares them, at most one tutorial is part-way at a time, and
// one interrupted by quitting resumes at its last recorded phase. Start and completion are
// announced with the placement's name. An exception inside a phase ends the run and leaves the
// executor marked in progress, the sub-step still at that phase. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/shell/tutorials/TutorialId.h"
#include "game/merge/shell/tutorials/TutorialPlacement.h"

namespace MergeGame {

class TutorialExecutor : public engine::Behaviour {
public:
    struct TutorialPhases {
        bool RecordThisPhase = true;
        engine::ui::UiEvent<> TutorialSetUp;
        std::shared_ptr<SoSystem::GameEvent> UserFinishActionEvent;  // optional
        // Only a button is waited for; any other element is ignored.
        engine::Ref<engine::ui::Selectable> WaitTouchFromTutorialUiElement;
        engine::ui::UiEvent<> TutorialCleanUp;
        float CleanUpTime = 0.5f;  // game seconds after the clean-up
    };

    // Set up with the scene; the variables and events are shared by every executor.
    std::shared_ptr<IntegerListVariable> _tutorialRecord;
    std::shared_ptr<SoSystem::IntegerVariable> _currentMainStep;
    std::shared_ptr<SoSystem::IntegerVariable> _currentSubStep;
    std::shared_ptr<SoSystem::GameEvent> _onStartTutorial;     // argument 0: placement name
    std::shared_ptr<SoSystem::GameEvent> _onCompleteTutorial;  // argument 0: placement name
    TutorialPlacement _placement = TutorialPlacement::ignore;
    TutorialId _mainStep = TutorialId::MergeAndMission;
    std::vector<TutorialPhases> _phases;

    // Starts a run unless one of this executor is going on, another tutorial is part-way, or
    // this one is in the record. Resumes when the saved progress names this tutorial.
    void StartTutorial();
    // Resumes a run from restored progress naming this tutorial; ignores the record.
    void ContinueTutorialIfNeeded();
    engine::Routine Async_StartTutorial();
    // A fresh wait for the current phase's finishing event.
    engine::Routine AwaitUserFinishActionEvent();
    // Ends the pending wait; the arguments are ignored.
    void TrackUserFinishActionEvent(const std::optional<SoSystem::EventArgs>& args);

    bool TutorialIsOnProgress() const { return _tutorialIsOnProgress; }

private:
    engine::Routine AwaitButtonClick(engine::Ref<engine::ui::Selectable> element);
    int32_t MainStepValue() const { return static_cast<int32_t>(_mainStep); }
    int32_t CurrentMainStep() const { return _currentMainStep ? _currentMainStep->Value() : 0; }
    int32_t CurrentSubStep() const { return _currentSubStep ? _currentSubStep->Value() : 0; }
    void RaiseWithPlacement(const std::shared_ptr<SoSystem::GameEvent>& event) const;
    static void LocalSaveUserData();

    bool _tutorialIsOnProgress = false;
    std::shared_ptr<bool> _userFinishActionCompletionSource;
};

}  // namespace MergeGame
