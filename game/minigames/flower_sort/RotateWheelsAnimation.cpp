/*
 * Starts an endless turn on each wheel that is present, timed from the loaded level settings, so
 * those must be in place before Init.
 */
#include "game/minigames/flower_sort/RotateWheelsAnimation.h"

#include "engine/tween/Tweens.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"

namespace MiniGames::M02FS {

void RotateWheelsAnimation::Init() {
    _rotationTimePerRound = ResourceLoadManager::I()->gameConfig.newItemSpeedDelay;
    for (const auto& wheel : _wheelsList) {
        engine::RectTransform* w = wheel.get();
        if (!w) continue;
        // Ending the old turn first lets Init run again without two turns writing the same wheel's
        // rotation.
        engine::Tweens::Kill(w);
        // A whole turn by angle, added to where the wheel stands.
        const engine::Quat rest = w->localRotation();
        // Constant speed over a full 360 degrees makes the end of one loop meet the start of the
        // next without a visible jump.
        engine::TweenHandle turn =
            engine::Tweens::To(
                w, [] { return 0.0f; },
                [w, rest](float a) {
                    w->SetLocalRotation(rest * engine::Quat::Euler({0, 0, a}));
                },
                -360.0f, _rotationTimePerRound / 2.8f)
                .Ease(engine::Ease::Linear)
                .Loops(-1);
        GameBootManager::I()->AddTweenToPauseList(turn);
    }
}

}  // namespace MiniGames::M02FS
