#include "game/merge/shell/tutorials/BoostButtonTutorial.h"

#include "engine/tween/Tweens.h"
#include "game/merge/core/toolkit/MultiplePools.h"
#include "game/merge/shell/SeedGenerationUI.h"
#include "game/merge/shell/tutorials/TutorialId.h"

namespace MergeGame {

void BoostButtonTutorial::CheckNeedStartTutorial() {
    if (!_boardObjects) return;
    const int needed = _spaceNeedToUnlockBoostButton ? _spaceNeedToUnlockBoostButton->Value() : 0;
    const int level = _userBoardLevel ? _userBoardLevel->Value() : 1;
    if (!SeedGenerationUI::EnoughSpaceForBoost(_boardsDescription.get(), level, *_boardObjects,
                                               needed))
        return;
    if (!_boostButton || !_boostButton->isActiveAndEnabled()) {
        if (_executor) _executor->StartTutorial();
        return;
    }
    if (_currentTutorialMainStep && _currentTutorialSubStep &&
        _currentTutorialMainStep->Value() == static_cast<int>(TutorialId::BoostButton))
        _currentTutorialSubStep->SetValue(0);
}

void BoostButtonTutorial::ShowTutorialBoostIcon() {
    if (_blocker) _blocker->Open();
    if (!_tutorialBoostIcon) return;
    engine::GameObject& icon = _tutorialBoostIcon->gameObject();
    icon.transform().SetLocalPosition({0, 0, 0});
    icon.SetActive(true);
    engine::Transform* parentTransform = icon.transform().parent();
    engine::GameObject* parent = parentTransform ? &parentTransform->gameObject() : nullptr;
    if (parent) parent->SetActive(true);
    if (TutorialInteractionArea* area = AddArea(_blocker.get(), icon.transform().position(),
                                                RectSize(icon), parent, false, nullptr))
        area->SetVisible(false);
    const engine::Vec3 local = icon.transform().localPosition();
    AddTextBox(kUnlockedText, {local.x, local.y - 200, local.z}, kShortTextSize, false);
}

void BoostButtonTutorial::MoveTutorialIconAndShowBoostButton() {
    StartRoutine(Async_MoveTutorialIconAndShowBoostButton());
}

engine::Routine BoostButtonTutorial::Async_MoveTutorialIconAndShowBoostButton() {
    if (_blocker) _blocker->Open();
    if (!_tutorialBoostIcon || !_boostButton) co_return;
    engine::Transform& icon = _tutorialBoostIcon->transform();
    const engine::TweenHandle move =
        engine::Tweens::MoveTo(icon, _boostButton->transform().position(), 0.5f)
            .Ease(engine::Ease::InBack);
    auto moved = [move] { return !move.IsActive(); };
    co_await engine::Wait::Until(moved);
    if (!_tutorialBoostIcon) co_return;
    const engine::TweenHandle shrink =
        engine::Tweens::ScaleTo(_tutorialBoostIcon->transform(), 0.2f, 0.3f)
            .Ease(engine::Ease::InBack);
    auto shrunk = [shrink] { return !shrink.IsActive(); };
    co_await engine::Wait::Until(shrunk);
    if (!_tutorialBoostIcon || !_boostButton) co_return;
    engine::GameObject& iconObject = _tutorialBoostIcon->gameObject();
    iconObject.SetActive(false);
    if (engine::Transform* parent = iconObject.transform().parent())
        parent->gameObject().SetActive(false);
    if (_starFxTemplate) {
        engine::GameObject* star =
            MultiplePools::Instance()->SpawnObject(_starFxTemplate.get(), kStarPoolSize, false);
        if (star) {
            star->transform().SetParent(&_boostButton->transform(), false);
            star->transform().SetLocalPosition({0, 0, 0});
            star->transform().SetLocalScale({1, 1, 1});
            star->SetActive(true);
        }
    }
    _boostButton->gameObject().SetActive(true);
}

void BoostButtonTutorial::HighlightBoostButton() {
    if (_blocker) _blocker->Open();
    if (!_boostButton) return;
    engine::GameObject& button = _boostButton->gameObject();
    AddAreaOverElement(_blocker.get(), button, &button);
    AddPointingHand(button.transform().position());
    AddTextBox(kTapText, {0, -350, 0}, kShortTextSize);
}

void BoostButtonTutorial::CloseBlocker() {
    if (_blocker) _blocker->Close();
}

}  // namespace MergeGame
