#pragma once
// Easing functions: map a tween's progress t in [0, 1] to the share of the change applied.
// Every ease gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
// Tweens use OutQuad unless told otherwise; sequences use Linear over their whole length.
// The flash forms blink: the value runs to 1, back to 0 and to 1 again (kFlashRuns runs, an odd
// number, so they end at 1), each run shaped linear (Flash), in-quad (InFlash), out-quad
// (OutFlash) or in-out-quad (InOutFlash).
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InBack,
    OutBack,
    InOutBack,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    OutElastic,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InOutExpo,
    InElastic,
    InOutElastic,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr int kFlashRuns = 3;

// The eased value of t (t outside [0, 1] is clamped).
float EaseValue(Ease ease, float t);

}  // namespace engine
