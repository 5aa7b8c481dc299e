#include "game/core/effects/Spin.h"

#include <functional>

#include "engine/tween/Tweens.h"

namespace Effects {

engine::Tween& SpinForever(engine::Transform& t, float degrees, float secondsPerTurn) {
    const engine::Vec3 from = t.localEulerAngles();
    engine::Transform* p = &t;
    return engine::Tweens::To(t, std::function<float()>([] { return 0.0f; }),
                              std::function<void(float)>([p, from](float turned) {
                                  p->SetLocalEulerAngles({from.x, from.y, from.z + turned});
                              }),
                              degrees, secondsPerTurn)
        .Ease(engine::Ease::Linear)
        .Loops(-1, engine::LoopType::Restart);
}

}  // namespace Effects
