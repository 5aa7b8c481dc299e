#pragma once
// The pulse every tutorial hand makes: down to 0.9 and back in 0.3 s each, from scale 1, until
// killed. A running pulse in `running` is killed first.
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace TutorialHand {

inline engine::TweenHandle Pulse(engine::TweenHandle& running, engine::Transform& hand) {
    running.Kill();
    hand.SetLocalScale({1, 1, 1});
    auto& s = engine::Tweens::Sequence();
    s.Append(engine::Tweens::ScaleTo(hand, 0.9f, 0.3f))
        .Append(engine::Tweens::ScaleTo(hand, 1.0f, 0.3f));
    running = s.Loops(-1);
    return running;
}

}  // namespace TutorialHand
