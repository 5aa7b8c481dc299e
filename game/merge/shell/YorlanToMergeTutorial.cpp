#include "game/merge/shell/YorlanToMergeTutorial.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/merge/core/toolkit/SceneComponents.h"

using MergeGame::HighlighterShape;
using MergeGame::TutorialHand;

void YorlanToMergeTutorial::HighlightButton() {
    if (_blocker) _blocker->Open();
    _highlighting = StartRoutine(Async_Highlight());
}

engine::Routine YorlanToMergeTutorial::Async_Highlight() {
    co_await engine::Wait::Seconds(kDelay);
    engine::ui::Button* button = _mergeButton.get();
    if (!button) co_return;
    engine::GameObject& real = button->gameObject();
    const engine::Vec3 at = real.transform().position();
    engine::Vec2 size{};
    if (const engine::RectTransform* rt = real.rectTransform())
        size = {rt->rect().width * kAreaScale, rt->rect().height * kAreaScale};

    if (_blocker) {
        if (auto* area =
                _blocker->RequestInteractionArea({at.x, at.y - kAreaBelow, at.z}, size, &real,
                                                 false, nullptr, HighlighterShape::Circle)) {
            area->SetVisible(false);
            _interactionAreas.emplace_back(area);
        }
    }
    if (_handSpawner) {
        if (auto* hand = _handSpawner->RequestTutorialHand(
                {at.x + kHandFrom, at.y, at.z}, {at.x + kHandTo, at.y, at.z}, false, kHandRotation,
                TutorialHand::MoveType::PingPong)) {
            hand->SetMoveDuration(kHandStroke);
            hand->DoMoveInstructAction();
            _hands.emplace_back(hand);
        }
    }
    if (_textBosSpawner) {
        if (auto* box = _textBosSpawner->RequestTutorialTextBox(kText, kTextPosition, kTextSize)) {
            box->Appear();
            _textBoxes.emplace_back(box);
        }
    }
    // The copy over the dim shows the button lit; the real one below takes the touches.
    engine::Transform* over = _blocker ? &_blocker->transform() : real.transform().parent();
    engine::GameObject* copy = engine::GameObject::Instantiate(real, over);
    copy->transform().SetPosition(at);
    copy->AddComponent<MergeGame::TransformMimic>()->SetTarget(&real.transform());
    if (auto* image = copy->GetComponent<engine::ui::Image>()) image->raycastTarget = false;
    if (engine::Transform* highlight = copy->transform().Find("TutorialHighlight"))
        highlight->gameObject().SetActive(true);
    _fakeFlowerMergeButton = copy;
}

void YorlanToMergeTutorial::CleanUp() {
    // A highlight still waiting for its delay would otherwise appear after the clean-up.
    StopRoutine(_highlighting);
    _highlighting = {};
    if (_blocker) _blocker->Close();
    for (auto& area : _interactionAreas)
        if (area) area->Disappear();
    for (auto& hand : _hands)
        if (hand) hand->Disappear();
    for (auto& box : _textBoxes)
        if (box) box->_onDisappeared.Invoke();
    _interactionAreas.clear();
    _hands.clear();
    _textBoxes.clear();
    if (_fakeFlowerMergeButton) engine::GameObject::Destroy(_fakeFlowerMergeButton.get());
    _fakeFlowerMergeButton.reset();
}
