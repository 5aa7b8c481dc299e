#include "game/screens/components/LightEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/screens/components/UiRandom.h"

engine::RectTransform* LightEffect::Rect() {
    if (!_rect) _rect = gameObject().rectTransform();
    return _rect.get();
}

void LightEffect::Start() {
    engine::RectTransform* rect = Rect();
    if (!rect) return;
    rect->SetLocalScale(engine::Vec3::One());
    auto& rnd = engine::Random::Shared();
    loopTime = rnd.Range(loopTime, loopTime * 1.5f);
    timeCounter = rnd.Range(0.0f, loopTime);
    originalPos = rect->anchoredPosition;
    originalDeltaSize = rect->sizeDelta;
    rect->SetSizeDelta({0, 0});
}

void LightEffect::Update() {
    // Lights of a hidden screen stand still.
    if (_canvas && !_canvas->enabled()) return;
    timeCounter += engine::Time::unscaledDeltaTime();
    if (timeCounter > loopTime) {
        timeCounter = 0;
        DoAnim();
    }
}

void LightEffect::DoAnim() {
    engine::RectTransform* rect = Rect();
    if (!rect) return;
    engine::Tweens::Kill(rect);
    rect->SetAnchoredPosition(originalPos +
                              screens_components::RandomInsideUnitCircle() * randomRange);
    rect->SetSizeDelta({0, 0});
    const float factor = engine::Random::Shared().Range(minSize, maxSize);
    engine::RectTransform* r = rect;
    auto get = [r] { return r->sizeDelta; };
    auto set = [r](engine::Vec2 s) { r->SetSizeDelta(s); };
    engine::Tweens::To(rect, get, set, originalDeltaSize * factor, duration)
        .Clock(engine::TweenClock::Real);
    engine::Tweens::To(rect, get, set, engine::Vec2{0, 0}, duration)
        .Delay(duration)
        .Clock(engine::TweenClock::Real);
}
