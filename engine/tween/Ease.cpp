/*
 * Turns linear progress into eased progress with closed formulas, picked by one switch. Progress
 * is clamped first, and the formulas rely on that: it keeps the square roots real and the bounce
 * and flash pieces in range. The helpers hold shapes that several eases share. Nothing is stored
 * between calls, so a result depends only on the ease and t.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {
// Sets how far the Back eases overshoot: InBack stays below 0 until t = kBack / (kBack + 1), about
// 0.63.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness. As n equals d * d, the first reaches 1 at t = 1 / d; each
// later one is centred on its own low point and lifted so that it meets its neighbours at 1. The
// second, for example, dips to 0.75 at 1.5 / d and is back at 0.25 + 0.75 = 1 at 2 / d.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InOutQuad(float t) {
    if (t < 0.5f) return 2 * t * t;
    // The second half mirrors the first through (0.5, 0.5): t = 0.75 gives u = 0.5 and 1 - 0.125 =
    // 0.875. The other in-out power eases are built the same way.
    float u = -2 * t + 2;
    return 1 - u * u / 2;
}

// One run of a flash form, shaped by `shape`; odd runs come back down.
float FlashValue(float t, float (*shape)(float)) {
    // At t = 1 the product equals kFlashRuns; the cap keeps it in the last run with u = 1, so the
    // result ends at shape(1). With three runs, t = 0.4 is run 1 at u = 0.2, and a linear shape
    // reads 1 - 0.2 = 0.8.
    const int run = std::min(static_cast<int>(t * kFlashRuns), kFlashRuns - 1);
    const float u = t * kFlashRuns - static_cast<float>(run);
    const float v = shape(u);
    return run % 2 == 0 ? v : 1 - v;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = -2 * t + 2;
            return 1 - u * u * u / 2;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = -2 * t + 2;
            return 1 - u * u * u * u / 2;
        }
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            }
            // Here u runs from -1 to 0. Both halves give 0.5 at the middle, whatever the value of
            // kBackInOut.
            float u = 2 * t - 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // The power alone would start at 2^-10, about 0.001, so the exact 0 is a case of its own;
        // OutExpo does the same for its 1.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
            float u = -2 * t + 2;
            return (std::sqrt(1 - u * u) + 1) / 2;
        }
        // An ease-in is its ease-out turned around in both time and value.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // A sine that dies away around 1: at t = 0.1 the power is 0.5 and the sine is sin(pi /
            // 6) = 0.5, giving 1.25. At t = 1 a small remainder would be left, hence the early
            // return.
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = 1 - t;
            return 1 - u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = -2 * t + 2;
            return 1 - u * u * u * u * u / 2;
        }
        case Ease::InOutExpo: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return std::pow(2.0f, 20 * t - 10) / 2;
            return (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        }
        case Ease::InElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        }
        case Ease::InOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // The phase makes s equal -1 at t = 0.5, where both branches then give 0.5 and join
            // without a jump.
            const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            if (t < 0.5f) return -std::pow(2.0f, 20 * t - 10) * s / 2;
            return std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
        }
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height.
            if (t < 0.5f) return (1 - OutBounce(1 - 2 * t)) / 2;
            return (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash: return FlashValue(t, [](float u) { return u; });
        case Ease::InFlash: return FlashValue(t, [](float u) { return u * u; });
        case Ease::OutFlash: return FlashValue(t, [](float u) { return u * (2 - u); });
        case Ease::InOutFlash: return FlashValue(t, InOutQuad);
    }
    // Reached only by a value that is no listed enumerator; it reads as linear.
    return t;
}

}  // namespace engine
