/*
 * Runs a tutorial as one routine over its phases, with the shared sub-step acting as both lock and
 * bookmark. StartTutorial and ContinueTutorialIfNeeded check that state and launch
 * Async_StartTutorial, which waits through two helper routines. Each helper polls a shared flag
 * that an event or click callback sets, so the callbacks themselves never advance a phase.
 */
#include "game/merge/shell/tutorials/TutorialExecutor.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/MergeGameObjectGetter.h"

namespace MergeGame {

namespace {
// The merge save's owner, reached through its getter (found or made in the scene).
std::shared_ptr<MergeGame::MergeGameDataSerializer> Serializer() {
    MergeGame::MergeGameObjectGetter* getter = MergeGame::MergeGameObjectGetter::Instance();
    return getter ? getter->DataSerializer() : nullptr;
}
// Built anew for subscribing and for unsubscribing, so both must name the same executor and method
// to match.
SoSystem::GameEvent::Action TrackAction(TutorialExecutor* executor) {
    return SoSystem::GameEvent::Action::Bind(
        executor, &TutorialExecutor::TrackUserFinishActionEvent, "TrackUserFinishActionEvent");
}
}  // namespace

void TutorialExecutor::StartTutorial() {
    if (_tutorialIsOnProgress) return;
    // With main step 3 and sub-step 2 stored, an executor for tutorial 1 stops here, while the one
    // for 3 passes and resumes at phase 2.
    if (CurrentMainStep() != MainStepValue() && CurrentSubStep() != 0) return;
    if (_tutorialRecord && _tutorialRecord->Contain(MainStepValue())) return;
    StartRoutine(Async_StartTutorial());
}

void TutorialExecutor::ContinueTutorialIfNeeded() {
    if (CurrentMainStep() != MainStepValue() || CurrentSubStep() == 0 || _tutorialIsOnProgress)
        return;
    StartRoutine(Async_StartTutorial());
}

void TutorialExecutor::RaiseWithPlacement(const std::shared_ptr<SoSystem::GameEvent>& event) const {
    if (event) event->Raise(SoSystem::EventArgs{std::string(TutorialPlacementName(_placement))});
}

engine::Routine TutorialExecutor::AwaitUserFinishActionEvent() {
    // A new flag for each wait, so an event that ended an earlier phase cannot end this one.
    auto done = std::make_shared<bool>(false);
    _userFinishActionCompletionSource = done;
    auto finished = [done] { return *done; };
    co_await engine::Wait::Until(finished);
}

void TutorialExecutor::TrackUserFinishActionEvent(const std::optional<SoSystem::EventArgs>&) {
    if (_userFinishActionCompletionSource) *_userFinishActionCompletionSource = true;
}

engine::Routine TutorialExecutor::AwaitButtonClick(engine::Ref<engine::ui::Selectable> element) {
    auto* button = dynamic_cast<engine::ui::Button*>(element.get());
    if (!button) co_return;
    auto clicked = std::make_shared<bool>(false);
    const int id = button->onClick.AddListener(this, [clicked] { *clicked = true; });
    engine::Ref<engine::ui::Button> keep(button);
    // A button that is gone can no longer be clicked, so losing it also ends the wait.
    auto done = [clicked, keep] { return *clicked || !keep; };
    co_await engine::Wait::Until(done);
    if (keep) keep->onClick.RemoveListener(id);
}

engine::Routine TutorialExecutor::Async_StartTutorial() {
    RaiseWithPlacement(_onStartTutorial);
    if (_currentMainStep) _currentMainStep->SetValue(MainStepValue());
    // A fresh run turns 0 into 1; a resumed one keeps its number, so a stored 3 starts the loop at
    // index 2.
    if (_currentSubStep) _currentSubStep->SetValue(std::max(_currentSubStep->Value(), 1));
    _tutorialIsOnProgress = true;

    for (int i = CurrentSubStep() - 1; i >= 0 && i < static_cast<int>(_phases.size()); ++i) {
        // Copies: a callback may change the list while the phase waits.
        const bool record = _phases[static_cast<size_t>(i)].RecordThisPhase;
        const auto finish = _phases[static_cast<size_t>(i)].UserFinishActionEvent;
        const auto element = _phases[static_cast<size_t>(i)].WaitTouchFromTutorialUiElement;
        // An unrecorded phase leaves the bookmark alone, so a run interrupted there replays from
        // the last recorded phase.
        if (record && _currentSubStep) _currentSubStep->SetValue(i + 1);
        _phases[static_cast<size_t>(i)].TutorialSetUp.Invoke();
        if (finish) {
            finish->Subcribe(TrackAction(this));
            co_await AwaitUserFinishActionEvent();
            finish->Unsubcribe(TrackAction(this));
        }
        co_await AwaitButtonClick(element);
        float pause = 0;
        // The list may have shrunk during the waits, so the index is checked again.
        if (i < static_cast<int>(_phases.size())) {
            _phases[static_cast<size_t>(i)].TutorialCleanUp.Invoke();
            pause = _phases[static_cast<size_t>(i)].CleanUpTime;
        }
        co_await engine::Wait::Seconds(pause);
    }

    // Zero lets other executors start. The main step stays, because the record takes its value
    // from it next.
    if (_currentSubStep) _currentSubStep->SetValue(0);
    if (_tutorialRecord) _tutorialRecord->Add(CurrentMainStep());
    RaiseWithPlacement(_onCompleteTutorial);
    _tutorialIsOnProgress = false;
    // Saved last, so the save follows both the cleared sub-step and the new record entry.
    LocalSaveUserData();
}

void TutorialExecutor::LocalSaveUserData() {
    if (const auto serializer = Serializer()) serializer->LocalSaveUserData();
}

}  // namespace MergeGame
