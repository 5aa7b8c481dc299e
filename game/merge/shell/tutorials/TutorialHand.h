#pragma once
// A tutorial's pointing hand: strokes from its first point to its second, then jumps back and
// pauses (Wrap) or strokes back (PingPong), until its motion is cancelled by a new motion or by
// the hand being switched off. Switching off also sets the stroke time to 0.8 s, so a hand taken
// again from its pool strokes at 0.8 s unless its caller sets the time. A hide event switches
// only the image off; the motion goes on unseen.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/GameEvent.h"

namespace MergeGame {

class TutorialHand : public engine::Behaviour {
public:
    enum class MoveType : int32_t { Wrap = 0, PingPong = 1 };

    static constexpr float kDefaultStrokeTime = 0.3f;
    static constexpr float kPooledStrokeTime = 0.8f;

    // Set up with the template.
    engine::Ref<engine::Transform> _rootTransform;        // what moves
    engine::Ref<engine::Transform> _handSpriteTransform;  // what is rotated
    engine::Ref<engine::ui::Image> _handImage;
    float _moveDuration = 0.5f;
    float _betweenCycleIdle = 0.2f;  // game seconds
    engine::Ease _ease = engine::Ease::OutQuad;
    engine::ui::UiEvent<> _onAppeared;
    engine::ui::UiEvent<> _onDisappeared;

    // Points are canvas positions; rotation in degrees about the axis facing the viewer.
    void SetUp(engine::Vec3 point1, engine::Vec3 point2, float rotation, MoveType moveType);
    void UseDefaultSetUp() { _moveDuration = kDefaultStrokeTime; }
    void SetMoveDuration(float duration) { _moveDuration = duration; }
    void SetMoveEase(engine::Ease ease) { _ease = ease; }
    MoveType AnimationMoveType() const { return _moveType; }
    void Appear() { _onAppeared.Invoke(); }
    // Starts the endless motion (cancelling a running one) and forgets it.
    void DoMoveInstructAction();
    // The motion itself; runs as long as its owner, the hand, lets it.
    engine::Routine Async_DoMoveInstructAction();
    void HideHandWhen(std::shared_ptr<SoSystem::GameEvent> hideHandEvent);
    void HideHand(const std::optional<SoSystem::EventArgs>& args);
    void SetVisible(bool visible);
    void Disappear();

    engine::Vec3 Point1() const { return _point1; }
    engine::Vec3 Point2() const { return _point2; }
    bool IsMoving() const { return IsRoutineRunning(_instructActionTokenSource); }

    void OnDisable() override;
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(_rootTransform);
        copies.Remap(_handSpriteTransform);
        copies.Remap(_handImage);
    }

private:
    void CancelMotion();
    engine::Routine Stroke(engine::Vec3 to);

    engine::Vec3 _point1{};
    engine::Vec3 _point2{};
    std::shared_ptr<SoSystem::GameEvent> _hideHandEvent;
    MoveType _moveType = MoveType::Wrap;
    engine::RoutineHandle _instructActionTokenSource{};
    engine::TweenHandle _stroke;
};

}  // namespace MergeGame
