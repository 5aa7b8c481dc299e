#include "game/merge/shell/tutorials/FusionTutorial.h"

#include "game/merge/core/board/BoardObject.h"
#include "game/merge/shell/FlowerContainerPanel.h"
#include "game/merge/shell/UIInforGetter.h"

namespace MergeGame {

namespace {
void Raise(const std::shared_ptr<SoSystem::GameEvent>& event) {
    if (event) event->Raise();
}
}  // namespace

bool FusionTutorial::Stored(const std::string& branch) const {
    return _container && _container->Exist(branch);
}

bool FusionTutorial::DueAfterMerge(const Record& made) {
    if (made->level == kBudLevel) {
        InterfereBudGeneration(made);
        return false;
    }
    return made->level >= kFlowerLevel && _container && _container->FlowerCount() > 0 &&
           !Stored(made->branchName);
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

FusionTutorial::Record FusionTutorial::FindCorrectMaterial(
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

FusionTutorial::Record FusionTutorial::DragSource() const {
    return _container ? FindCorrectMaterial(_container->Flowers()) : Record{};
}

void FusionTutorial::HighlightFlowerAndInstructToDrag() {
    InventoryTutorialBase::HighlightFlowerAndInstructToDrag();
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
