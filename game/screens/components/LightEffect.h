#pragma once
// A twinkling decoration light that flashes at random places and sizes around where the scene
// put it, every few seconds while its screen's canvas is enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

class LightEffect : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Canvas> _canvas;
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

    void SetCanvas(engine::ui::Canvas* canvas) { _canvas = canvas; }
    void Start() override;
    void Update() override;
    void DoAnim();

private:
    engine::RectTransform* Rect();
};
