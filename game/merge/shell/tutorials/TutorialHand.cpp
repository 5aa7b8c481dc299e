/*
 * Moves a hand between two points with a looping routine that starts one tween per stroke and
 * waits for it to end. SetUp only stores the path, and DoMoveInstructAction starts the loop.
 * Hiding by event is separate from motion and touches the image alone.
 */
#include "game/merge/shell/tutorials/TutorialHand.h"

#include "engine/tween/Tweens.h"

namespace MergeGame {

namespace {
SoSystem::GameEvent::Action HideHandAction(TutorialHand* hand) {
    return SoSystem::GameEvent::Action::Bind(hand, &TutorialHand::HideHand, "HideHand");
}
}  // namespace

void TutorialHand::SetUp(engine::Vec3 point1, engine::Vec3 point2, float rotation,
                         MoveType moveType) {
    _point1 = point1;
    _point2 = point2;
    _moveType = moveType;
    // Only the sprite turns; the root that the strokes move keeps its rotation.
    if (_handSpriteTransform) _handSpriteTransform->SetLocalEulerAngles({0, 0, rotation});
}

void TutorialHand::CancelMotion() {
    StopRoutine(_instructActionTokenSource);
    _instructActionTokenSource = {};
    // Stopping the routine ends only the waiting; the tween moves the root by itself and has to be
    // killed too.
    _stroke.Kill();
}

void TutorialHand::DoMoveInstructAction() {
    CancelMotion();
    _instructActionTokenSource = StartRoutine(Async_DoMoveInstructAction());
}

engine::Routine TutorialHand::Stroke(engine::Vec3 to) {
    if (!_rootTransform) co_return;
    _stroke = engine::Tweens::MoveTo(*_rootTransform, to, _moveDuration)
                  .Ease(_ease)
                  .Clock(engine::TweenClock::Real);
    // The wait holds its own handle, so it follows this stroke even if the member is later
    // replaced.
    const engine::TweenHandle stroke = _stroke;
    auto moving = [stroke] { return stroke.IsActive(); };
    co_await engine::Wait::While(moving);
}

engine::Routine TutorialHand::Async_DoMoveInstructAction() {
    while (_rootTransform) {
        // With the initial 0.5 s stroke and 0.2 s idle, a Wrap cycle takes about 0.7 s and a
        // PingPong cycle 1 s.
        _rootTransform->SetPosition(_point1);
        co_await Stroke(_point2);
        if (_moveType == MoveType::PingPong)
            co_await Stroke(_point1);
        else
            co_await engine::Wait::Seconds(_betweenCycleIdle);
    }
}

void TutorialHand::HideHandWhen(std::shared_ptr<SoSystem::GameEvent> hideHandEvent) {
    // Dropping the previous event first keeps the hand subscribed to at most one; passing null
    // just clears it.
    if (_hideHandEvent) _hideHandEvent->Unsubcribe(HideHandAction(this));
    _hideHandEvent = std::move(hideHandEvent);
    if (_hideHandEvent) _hideHandEvent->Subcribe(HideHandAction(this));
}

void TutorialHand::HideHand(const std::optional<SoSystem::EventArgs>& /*args*/) {
    SetVisible(false);
}

void TutorialHand::SetVisible(bool visible) {
    if (_handImage) _handImage->SetEnabled(visible);
}

void TutorialHand::Disappear() {
    _onDisappeared.Invoke();
    if (_hideHandEvent) {
        _hideHandEvent->Unsubcribe(HideHandAction(this));
        _hideHandEvent.reset();
    }
}

void TutorialHand::OnDisable() {
    CancelMotion();
    _moveDuration = kPooledStrokeTime;
}

}  // namespace MergeGame
