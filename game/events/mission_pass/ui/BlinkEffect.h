#pragma once
// A shine that sweeps over a reward: it slides from the start x to the end x in 1.5 s, fading in
// to 0.4 over its first 0.3 s and out again from 1.2 s, then rests 3 s; the cycle (4.5 s) repeats
// from the start until stopped.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class BlinkEffect : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> _imageLight;
    engine::Ref<engine::RectTransform> _rectTransformLight;
    float _startXPosition = 0;
    float _endXPosition = 0;

    void OnDestroy() override { StopAnimation(); }
    virtual void PlayAnimation();
    virtual void StopAnimation();
    // The shine at the start x, its y kept.
    void ResetPosition();
    bool IsPlaying() const { return _sequence.IsActive(); }

private:
    engine::TweenHandle _sequence;
};
