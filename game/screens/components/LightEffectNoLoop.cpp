#include "game/screens/components/LightEffectNoLoop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/screens/components/UiRandom.h"

engine::RectTransform* LightEffectNoLoop::Rect() {
    if (!_rect) _rect = gameObject().rectTransform();
    return _rect.get();
}

void LightEffectNoLoop::Awake() {
    if (engine::RectTransform* rect = Rect()) {
        originalPos = rect->anchoredPosition;
        originalDeltaSize = rect->sizeDelta;
    }
}

void LightEffectNoLoop::Init() {
    engine::RectTransform* rect = Rect();
    if (!rect) return;
    rect->SetLocalScale(engine::Vec3::One());
    auto& rnd = engine::Random::Shared();
    loopTime = rnd.Range(loopTime, loopTime * 1.5f);
    timeCounter = rnd.Range(0.0f, loopTime);
    rect->SetSizeDelta({0, 0});
}

void LightEffectNoLoop::DoAnim() {
    engine::RectTransform* rect = Rect();
    if (!rect) return;
    gameObject().SetActive(true);
    engine::Tweens::Kill(rect);
    Init();
    rect->SetAnchoredPosition(originalPos +
                              screens_components::RandomInsideUnitCircle() * randomRange);
    rect->SetSizeDelta({0, 0});
    auto& rnd = engine::Random::Shared();
    const float v = rnd.Value();
    const float factor = rnd.Range(minSize, maxSize);
    engine::RectTransform* r = rect;
    auto get = [r] { return r->sizeDelta; };
    auto set = [r](engine::Vec2 s) { r->SetSizeDelta(s); };
    engine::Tweens::To(rect, get, set, originalDeltaSize * factor, v * duration)
        .Clock(engine::TweenClock::Real);
    engine::GameObject* go = &gameObject();
    engine::Tweens::To(rect, get, set, engine::Vec2{0, 0}, duration)
        .Delay(v * duration)
        .Clock(engine::TweenClock::Real)
        .OnComplete([go] { go->SetActive(false); });
}
