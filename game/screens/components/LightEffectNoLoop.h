#pragma once
// A one-shot decoration light: each DoAnim shows one flash at a random place and size, then
// switches the light's object off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class LightEffectNoLoop : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _rect;  // this object's own when not set
    float randomRange = 50;
    float minSize = 0.5f;
    float maxSize = 1;
    float duration = 0.7f;
    float loopTime = 2;
    bool isAnim = false;
    float timeCounter = 10;
    engine::Vec2 originalPos{};
    engine::Vec2 originalDeltaSize{};

    void Awake() override;
    void Init();
    void DoAnim();

private:
    engine::RectTransform* Rect();
};
