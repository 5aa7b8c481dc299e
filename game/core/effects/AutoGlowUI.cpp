#include "game/core/effects/AutoGlowUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/effects/UIGlowFilter.h"

void AutoGlowUI::OnEnable() {
    if (!outlineGlowUI) outlineGlowUI = GetComponent<UIGlowFilter>();
    UIGlowFilter* glow = outlineGlowUI.get();
    if (!glow) return;
    glow->strength = 0.5f;
    outlineBtnTween = engine::Tweens::To(
                          glow, [glow] { return glow->strength; },
                          [glow](float s) { glow->strength = s; }, 1.0f, 1.0f)
                          .Loops(-1, engine::LoopType::Yoyo);
}

void AutoGlowUI::OnDisable() {
    outlineBtnTween.Kill(true);
    outlineBtnTween = {};
}
