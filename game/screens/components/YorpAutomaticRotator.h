#pragma once
// Turns its object without end while it is active: by `rot` every 1000 / speed seconds.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class YorpAutomaticRotator : public engine::Behaviour {
public:
    engine::TweenHandle _rotateTween;
    engine::Vec3 rot{0, 0, 360};
    float speed = 100;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _turns = 0;  // loops made since the rotation started
};
