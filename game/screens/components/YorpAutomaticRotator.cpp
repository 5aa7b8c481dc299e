#include "game/screens/components/YorpAutomaticRotator.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void YorpAutomaticRotator::OnEnable() {
    _rotateTween.Kill();
    if (speed <= 0) return;
    // Driven by a turn count rather than a target angle, so each loop goes a full `rot`
    // further instead of the shortest way round.
    engine::Transform* t = &transform();
    const engine::Quat start = t->localRotation();
    const engine::Vec3 by = rot;
    _turns = 0;
    float* turns = &_turns;
    _rotateTween = engine::Tweens::To(
                       this, [turns] { return *turns; },
                       [t, start, by, turns](float n) {
                           *turns = n;
                           t->SetLocalRotation(start * engine::Quat::Euler(by * n));
                       },
                       1.0f, 1000.0f / speed)
                       .Ease(engine::Ease::Linear)
                       .Loops(-1, engine::LoopType::Incremental);
}

void YorpAutomaticRotator::OnDisable() { _rotateTween.Kill(); }
