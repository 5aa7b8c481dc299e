#include "game/merge/shell/tutorials/InventoryTutorialBase.h"

#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/shell/SynchronizerSteps.h"

namespace MergeGame {

bool InventoryTutorialBase::Recorded() const {
    return _tutorialRecord && _tutorialRecord->Contain(_id);
}

void InventoryTutorialBase::OnEnable() {
    _mainCam = CameraGetter::I() ? CameraGetter::I()->MainCamera() : nullptr;
    if (!Recorded()) Listen(true);
}

void InventoryTutorialBase::OnDisable() { Listen(false); }

void InventoryTutorialBase::Listen(bool on) {
    if (!_onMergedObjectSpawned) return;
    const auto handler = SoSystem::GameEvent::Action::Bind(
        this, &InventoryTutorialBase::TrackEventToStartTutorialIfNeeded,
        "TrackEventToStartTutorialIfNeeded");
    _onMergedObjectSpawned->Unsubcribe(handler);  // never twice
    if (on) _onMergedObjectSpawned->Subcribe(handler);
}

void InventoryTutorialBase::TrackEventToStartTutorialIfNeeded(
    const std::optional<SoSystem::EventArgs>& args) {
    if (Recorded()) {
        Listen(false);
        return;
    }
    const Record* made = Sync::Arg<Record>(args, 0);
    if (!made || !*made || !DueAfterMerge(*made)) return;
    Listen(false);
    StartRoutine(Delay_RequestTutorial());
}

engine::Routine InventoryTutorialBase::Delay_RequestTutorial() {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    _onTutorialNeeded.Invoke();
}

void InventoryTutorialBase::HighlightFlowerAndInstructToDrag() {
    if (_refreshHandAndHighlighter) _refreshHandAndHighlighter->SetActive(true);
    if (_tutorialBlocker) _tutorialBlocker->Open();
    StartRoutine(NextFrame_RefreshHandAndHighlighter());
    AddTextBox(_dragText, {0, -550, 0}, kLongTextSize);
}

void InventoryTutorialBase::RefreshHandAndHighlighter() {
    if (_tutorialHands.empty()) return;
    CleanUpHandsAndHighlighter();
    StartRoutine(NextFrame_RefreshHandAndHighlighter());
}

engine::Routine InventoryTutorialBase::NextFrame_RefreshHandAndHighlighter() {
    co_await engine::Wait::NextFrame();
    if (!_boards || !_containerPosition) co_return;
    const Record from = DragSource();
    if (!from) co_return;
    const Board::BoardDescription* board =
        _boards->GetBoardDescription(_userBoardLevel ? _userBoardLevel->Value() : 1);
    if (!board) co_return;
    AddDragToContainer(_tutorialBlocker.get(), board->FromCoordinateToPosition(from->coordinate),
                       _containerPosition->Value(), _boardInput.get(), _mainCam.get(),
                       _hideHandEvent);
}

void InventoryTutorialBase::HighlightContainerButton() {
    if (_refreshHandAndHighlighter) _refreshHandAndHighlighter->SetActive(false);
    if (_tutorialBlocker) _tutorialBlocker->Open();
    if (_openContainerButton) {
        engine::GameObject& button = _openContainerButton->gameObject();
        AddAreaOverElement(_tutorialBlocker.get(), button, &button);
        AddPointingHand(button.transform().position());
    }
    AddTextBox(_openText, {0, -519, 0}, kLongTextSize);
}

}  // namespace MergeGame
