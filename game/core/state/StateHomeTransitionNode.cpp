#include "game/core/state/StateHomeTransitionNode.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using engine::TweenClock;
using engine::Tweens;

namespace {

float Wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    return a >= 360.0f ? 0.0f : a;
}

}  // namespace

void StateHomeTransitionNode::CacheIfNeed() {
    if (didCacheOriginalDetail) return;
    auto& t = transform();
    originalPosition = t.localPosition();
    originalScale = t.localScale();
    const engine::Vec3 e = t.localEulerAngles();
    originalRotate = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
    didCacheOriginalDetail = true;
}

void StateHomeTransitionNode::PlayShowAnimation() {
    CacheIfNeed();
    auto& t = transform();
    Tweens::Kill(&t);
    if (useAnimForPosition)
        Tweens::LocalMoveTo(t, targetPosition, duration).Ease(easeInType).Clock(TweenClock::Real);
    if (useAnimForScale)
        Tweens::ScaleTo(t, targetScale, duration).Ease(easeInType).Clock(TweenClock::Real);
    if (useAnimForRotate) {
        t.SetEulerAngles(originalRotate);
        Tweens::RotateTo(t, targetRotate, duration).Ease(easeInType).Clock(TweenClock::Real);
    }
}

void StateHomeTransitionNode::PlayHideAnimation() {
    CacheIfNeed();
    auto& t = transform();
    Tweens::Kill(&t);
    if (useAnimForPosition)
        Tweens::LocalMoveTo(t, originalPosition, outDuration)
            .Ease(easeOutType)
            .Clock(TweenClock::Real);
    if (useAnimForScale)
        Tweens::ScaleTo(t, originalScale, outDuration).Ease(easeOutType).Clock(TweenClock::Real);
}
