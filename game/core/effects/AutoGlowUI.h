#pragma once
// Makes a glow outline breathe: while enabled, its strength runs from 0.5 to 1 in 1 s and back,
// without end.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

class UIGlowFilter;

class AutoGlowUI : public engine::Behaviour {
public:
    engine::Ref<UIGlowFilter> outlineGlowUI;
    engine::TweenHandle outlineBtnTween;

    void OnEnable() override;
    void OnDisable() override;
};
