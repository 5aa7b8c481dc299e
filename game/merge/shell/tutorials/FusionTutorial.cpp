#include "game/merge/shell/tutorials/FusionTutorial.h"

#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/shell/FlowerContainerPanel.h"
#include "game/merge/shell/SynchronizerSteps.h"
#include "game/merge/shell/UIInforGetter.h"
#include "game/merge/shell/tutorials/TutorialId.h"

namespace MergeGame {

namespace {
using Record = Board::BoardObjectPresenceList::Record;
constexpr int32_t kId = static_cast<int32_t>(TutorialId::FusionFlower);

void Raise(const std::shared_ptr<SoSystem::GameEvent>& event) {
    if (event) event->Raise();
}
}  // namespace

bool FusionTutorial::Recorded() const { return _tutorialRecord && _tutorialRecord->Contain(kId); }

bool FusionTutorial::Stored(const std::string& branch) const {
    return _container && _container->Exist(branch);
}

void FusionTutorial::OnEnable() {
    _mainCam = CameraGetter::I() ? CameraGetter::I()->MainCamera() : nullptr;
    if (!Recorded()) Listen(true);
}

void FusionTutorial::OnDisable() { Listen(false); }

void FusionTutorial::Listen(bool on) {
    if (!_onMergedObjectSpawned) return;
    const auto handler =
        SoSystem::GameEvent::Action::Bind(this, &FusionTutorial::TrackEventToStartTutorialIfNeeded,
                                          "TrackEventToStartTutorialIfNeeded");
    _onMergedObjectSpawned->Unsubcribe(handler);  // never twice
    if (on) _onMergedObjectSpawned->Subcribe(handler);
}

void FusionTutorial::TrackEventToStartTutorialIfNeeded(
    const std::optional<SoSystem::EventArgs>& args) {
    if (Recorded()) {
        Listen(false);
        return;
    }
    const Record* made = Sync::Arg<Record>(args, 0);
    if (!made || !*made) return;
    const Record& flower = *made;
    if (flower->level == kBudLevel) {
        InterfereBudGeneration(flower);
        return;
    }
    if (flower->level < kFlowerLevel) return;
    if (!_container || _container->FlowerCount() == 0) return;
    if (Stored(flower->branchName)) return;
    Listen(false);
    StartRoutine(Delay_RequestTutorial());
}

engine::Routine FusionTutorial::Delay_RequestTutorial() {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    _onTutorialNeeded.Invoke();
}

void FusionTutorial::SetBranch(const Record& bud, const std::string& branch) {
    bud->branchName = branch;
    if (Board::BoardObject* view = bud->referenceBoardObject.get()) view->RefreshSprite();
}

void FusionTutorial::InterfereBudGeneration(const Record& bud) {
    if (!bud) return;
    if (_boardObjects) {
        for (const Record& other : _boardObjects->CurrentObjectsPresence()) {
            if (!other || other->level != kBudLevel || Stored(other->branchName)) continue;
            SetBranch(bud, other->branchName);
            return;
        }
    }
    if (!Stored(bud->branchName) || !_nodeLevel6) return;
    for (const Board::BoardObjectUpgradeNode* next : _nodeLevel6->GetNextUpgrades()) {
        if (!next || Stored(next->branchName)) continue;
        SetBranch(bud, next->branchName);
        return;
    }
}

Record FusionTutorial::FindCorrectMaterial(
    const std::vector<MaterialFlowerContainer::MatInfo>& flowers) const {
    Record chosen;
    if (!_boardObjects) return chosen;
    for (const Record& object : _boardObjects->CurrentObjectsPresence()) {
        if (!object || object->level != kFlowerLevel) continue;
        for (const auto& [branch, level] : flowers) {
            if (branch == object->branchName) continue;
            chosen = object;
            break;
        }
    }
    return chosen;
}

void FusionTutorial::HighlightFlowerAndInstructToDrag() {
    if (_refreshHandAndHighlighter) _refreshHandAndHighlighter->SetActive(true);
    if (_tutorialBlocker) _tutorialBlocker->Open();
    StartRoutine(NextFrame_RefreshHandAndHighlighter());
    AddTextBox(kDragText, {0, -550, 0}, kLongTextSize);
    StartRoutine(WaitForTwoDifferentFlowers());
}

engine::Routine FusionTutorial::WaitForTwoDifferentFlowers() {
    auto twoKinds = [this] {
        if (!_container) return false;
        const auto [a, b] = _container->Find2DifferentFlowers();
        return a.has_value() && b.has_value();
    };
    co_await engine::Wait::Until(twoKinds);
    Raise(_nextPhaseSignal);
}

void FusionTutorial::RefreshHandAndHighlighter() {
    if (_tutorialHands.empty()) return;
    CleanUpHandsAndHighlighter();
    StartRoutine(NextFrame_RefreshHandAndHighlighter());
}

engine::Routine FusionTutorial::NextFrame_RefreshHandAndHighlighter() {
    co_await engine::Wait::NextFrame();
    if (!_boards || !_containerPosition || !_container) co_return;
    const Record material = FindCorrectMaterial(_container->Flowers());
    if (!material) co_return;
    const Board::BoardDescription* board =
        _boards->GetBoardDescription(_userBoardLevel ? _userBoardLevel->Value() : 1);
    if (!board) co_return;
    AddDragToContainer(
        _tutorialBlocker.get(), board->FromCoordinateToPosition(material->coordinate),
        _containerPosition->Value(), _boardInput.get(), _mainCam.get(), _hideHandEvent);
}

void FusionTutorial::HighlightContainerButton() {
    if (_refreshHandAndHighlighter) _refreshHandAndHighlighter->SetActive(false);
    if (_tutorialBlocker) _tutorialBlocker->Open();
    if (_openContainerButton) {
        engine::GameObject& button = _openContainerButton->gameObject();
        AddAreaOverElement(_tutorialBlocker.get(), button, &button);
        AddPointingHand(button.transform().position());
    }
    AddTextBox(kOpenText, {0, -519, 0}, kLongTextSize);
}

void FusionTutorial::HighlightFlowers() {
    if (_tutorialBlocker) _tutorialBlocker->Open();
    StartRoutine(Delay_HighlightFlowers());
}

engine::Routine FusionTutorial::Delay_HighlightFlowers() {
    co_await engine::Wait::Seconds(0.5);
    StartRoutine(WaitForBothMaterials());
    FlowerContainerPanel* panel =
        UIInforGetter::I() ? UIInforGetter::I()->FlowerContainerPanel() : nullptr;
    if (_container && panel) {
        const auto [a, b] = _container->Find2DifferentFlowers();
        for (const auto& branch : {a, b}) {
            if (!branch) continue;
            if (engine::Transform* button = panel->GetFlowerItemButtonTransform(*branch))
                AddAreaOverElement(_tutorialBlocker.get(), button->gameObject(),
                                   &button->gameObject());
        }
    }
    AddTextBox(kSelectText, {0, -550, 0}, kLongTextSize);
}

engine::Routine FusionTutorial::WaitForBothMaterials() {
    auto chosen = [this] {
        return _leftMat && _rightMat && _leftMat->Value() != -1 && _rightMat->Value() != -1;
    };
    co_await engine::Wait::Until(chosen);
    Raise(_nextPhaseSignal);
}

void FusionTutorial::HighlightBreedButton() {
    if (_tutorialBlocker) _tutorialBlocker->Open();
    FlowerContainerPanel* panel =
        UIInforGetter::I() ? UIInforGetter::I()->FlowerContainerPanel() : nullptr;
    if (!panel) return;
    if (engine::Transform* button = panel->GetFusionButtonTransform())
        AddAreaOverElement(_tutorialBlocker.get(), button->gameObject(), &button->gameObject());
}

void FusionTutorial::CloseBlocker() {
    if (_tutorialBlocker) _tutorialBlocker->Close();
}

}  // namespace MergeGame
