/*
 * Loops the tutorial hand with one routine that starts tweens on two targets, the hand's transform
 * for the movement and its canvas group for alpha. Init stores the two rectangles and has to come
 * before OnEnableHand, since the routine ends at once without a basket. OnDisableHand stops the
 * routine first, so that it can't start new tweens, and then kills the running ones.
 */
#include "game/minigames/flower_sort/HandTutorialController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"

namespace MiniGames::M02FS {

void HandTutorialController::Init(engine::RectTransform* itemRect,
                                  engine::RectTransform* basketRect) {
    _tutorialObjRect = itemRect;
    _tutorialBasketRect = basketRect;
    if (_handTutorCanvasGroup) _handTutorCanvasGroup->alpha = 0;
}

void HandTutorialController::PlaceAtItem() {
    engine::GameObject* hand = _handTutor.get();
    engine::RectTransform* item = _tutorialObjRect.get();
    if (hand && item) hand->transform().SetPosition(item->position());
}

void HandTutorialController::FadeTo(float alpha, float seconds) {
    engine::ui::CanvasGroup* group = _handTutorCanvasGroup;
    if (!group) return;
    // Two fades running together would both write alpha, so the earlier one goes first.
    engine::Tweens::Kill(group);
    engine::Tweens::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
        seconds);
}

void HandTutorialController::OnEnableHand() {
    engine::GameObject* hand = _handTutor.get();
    if (!hand) return;
    hand->SetActive(true);
    PlaceAtItem();
    FadeTo(1, 0.5f);
    // One loop at a time: a drag ending while the hand already shows restarts the loop.
    StopRoutine(_moving);
    _moving = StartRoutine(StartMovingHand());
}

void HandTutorialController::OnDisableHand() {
    StopRoutine(_moving);
    _moving = {};
    if (_handTutorCanvasGroup) {
        engine::Tweens::Kill(_handTutorCanvasGroup);
        _handTutorCanvasGroup->alpha = 0;
    }
    if (engine::GameObject* hand = _handTutor.get()) {
        engine::Tweens::Kill(hand->transform());
        hand->SetActive(false);
    }
}

engine::Routine HandTutorialController::StartMovingHand() {
    // The step is read once per cycle; when it changes midway, the cycle still plays out unless
    // OnDisableHand stops it.
    while (GameTutorialManager::I()->TutorialStep() == 1) {
        engine::GameObject* hand = _handTutor.get();
        engine::RectTransform* basket = _tutorialBasketRect.get();
        if (!hand || !basket) co_return;
        engine::Tweens::MoveTo(hand->transform(), basket->position(), 1.5f)
            .Ease(engine::Ease::InOutQuad)
            .OnComplete([this] { FadeTo(0, 0.5f); });
        GameTutorialManager::I()->ShowBasketGlowWhenHandMove();
        // 1.5 s of movement plus the 0.5 s fade make 2 s, so the hand is transparent when it jumps
        // back to the item.
        co_await engine::Wait::Seconds(2);
        PlaceAtItem();
        FadeTo(1, 0.5f);
        co_await engine::Wait::Seconds(0.5);
    }
}

}  // namespace MiniGames::M02FS
