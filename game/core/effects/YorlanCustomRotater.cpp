#include "game/core/effects/YorlanCustomRotater.h"

#include <cmath>

#include "engine/core/Time.h"

void YorlanCustomRotater::Start() {
    _timecount = 0;
    if (light1) _originScale1 = light1->localScale();
    if (light2) _originScale2 = light2->localScale();
}

void YorlanCustomRotater::Update() {
    float dt = engine::Time::unscaledDeltaTime();
    _timecount += dt;
    if (light1) Animate(*light1, speed1, scaleOffset1, scaleSpeed1, _originScale1, dt);
    if (light2) Animate(*light2, speed2, scaleOffset2, scaleSpeed2, _originScale2, dt);
}

void YorlanCustomRotater::Animate(engine::Transform& light, float speed, float offset,
                                  float scaleSpeed, engine::Vec3 origin, float dt) {
    light.SetLocalRotation(light.localRotation() * engine::Quat::Euler(0, 0, speed * dt));
    if (offset > 0) {
        float pulse = std::sin(scaleSpeed * _timecount) * offset;
        light.SetLocalScale(origin + engine::Vec3(1, 1, 1) * pulse);
    }
}
