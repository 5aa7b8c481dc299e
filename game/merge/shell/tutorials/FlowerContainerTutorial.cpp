#include "game/merge/shell/tutorials/FlowerContainerTutorial.h"

#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/shell/SynchronizerSteps.h"
#include "game/merge/shell/tutorials/TutorialId.h"

namespace MergeGame {

namespace {
constexpr int32_t kId = static_cast<int32_t>(TutorialId::FlowerContainer);
}  // namespace

bool FlowerContainerTutorial::Recorded() const {
    return _tutorialRecord && _tutorialRecord->Contain(kId);
}

void FlowerContainerTutorial::OnEnable() {
    _mainCam = CameraGetter::I() ? CameraGetter::I()->MainCamera() : nullptr;
    if (!Recorded()) Listen(true);
}

void FlowerContainerTutorial::OnDisable() { Listen(false); }

void FlowerContainerTutorial::Listen(bool on) {
    if (!_onMergedObjectSpawned) return;
    const auto handler = SoSystem::GameEvent::Action::Bind(
        this, &FlowerContainerTutorial::TrackEventToStartTutorialIfNeeded,
        "TrackEventToStartTutorialIfNeeded");
    _onMergedObjectSpawned->Unsubcribe(handler);  // never twice
    if (on) _onMergedObjectSpawned->Subcribe(handler);
}

void FlowerContainerTutorial::TrackEventToStartTutorialIfNeeded(
    const std::optional<SoSystem::EventArgs>& args) {
    if (Recorded()) {
        Listen(false);
        return;
    }
    const auto* record = Sync::Arg<Board::BoardObjectPresenceList::Record>(args, 0);
    if (!record || !*record || (*record)->level < kFlowerLevel) return;
    Listen(false);
    StartRoutine(Delay_RequestTutorial());
}

engine::Routine FlowerContainerTutorial::Delay_RequestTutorial() {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    _onTutorialNeeded.Invoke();
}

void FlowerContainerTutorial::HighlightFlowerAndInstructToDrag() {
    if (_refreshHandAndHighlighter) _refreshHandAndHighlighter->SetActive(true);
    if (_tutorialBlocker) _tutorialBlocker->Open();
    StartRoutine(NextFrame_RefreshHandAndHighlighter());
    AddTextBox(kDragText, {0, -550, 0}, kLongTextSize);
}

void FlowerContainerTutorial::RefreshHandAndHighlighter() {
    if (_tutorialHands.empty()) return;
    CleanUpHandsAndHighlighter();
    StartRoutine(NextFrame_RefreshHandAndHighlighter());
}

engine::Routine FlowerContainerTutorial::NextFrame_RefreshHandAndHighlighter() {
    co_await engine::Wait::NextFrame();
    if (!_boardObjects || !_boards || !_containerPosition) co_return;
    const Board::BoardDescription* board =
        _boards->GetBoardDescription(_userBoardLevel ? _userBoardLevel->Value() : 1);
    if (!board) co_return;
    for (const auto& record : _boardObjects->CurrentObjectsPresence()) {
        if (!record || record->level != kFlowerLevel) continue;
        AddDragToContainer(
            _tutorialBlocker.get(), board->FromCoordinateToPosition(record->coordinate),
            _containerPosition->Value(), _boardInput.get(), _mainCam.get(), _hideHandEvent);
        co_return;
    }
}

void FlowerContainerTutorial::HighlightContainerButton() {
    if (_refreshHandAndHighlighter) _refreshHandAndHighlighter->SetActive(false);
    if (_tutorialBlocker) _tutorialBlocker->Open();
    if (_openContainerButton) {
        engine::GameObject& button = _openContainerButton->gameObject();
        AddAreaOverElement(_tutorialBlocker.get(), button, &button);
        AddPointingHand(button.transform().position());
    }
    AddTextBox(kOpenText, {0, -519, 0}, kLongTextSize);
}

void FlowerContainerTutorial::ShowContainerInstruction() {
    if (_tutorialBlocker) _tutorialBlocker->Close();
    AddTextBox(kInstructionText, {0, -643, 0}, {980, 256});
}

}  // namespace MergeGame
