#pragma once
// Turns two light rays about z on real time and, when given an amplitude, pulses their scale
// around the scale they had when the component first ran.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class YorlanCustomRotater : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> light1;
    engine::Ref<engine::Transform> light2;
    float speed1 = 50;  // degrees per second
    float speed2 = -50;
    float scaleOffset1 = 0;  // pulse amplitude; 0: no pulse
    float scaleOffset2 = 0;
    float scaleSpeed1 = 50;  // pulse angular speed, radians per second
    float scaleSpeed2 = 50;

    void Start() override;
    void Update() override;

    float timecount() const { return _timecount; }

private:
    void Animate(engine::Transform& light, float speed, float offset, float scaleSpeed,
                 engine::Vec3 origin, float dt);
    engine::Vec3 _originScale1{1, 1, 1};
    engine::Vec3 _originScale2{1, 1, 1};
    float _timecount = 0;
};
