#pragma once
// Shake tweens of a transform. The value jumps between round(vibrato x duration) points (at
// least 2) around where it stood when the tween first ran, then comes back there at the end.
// Each point lies in a direction turned from the opposite of the one before by up to
// `randomness` degrees, as far as `strength` per axis, times a share that falls from 1 to 0
// over the shake when fadeOut. The directions are drawn from Random::Shared() when the tween is
// made. A kill or a completion leaves the value where the shake began (through OnKill: do not
// replace it). Timing and options as for every tween (Tween.h); the ease is Linear.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class ShakeTweens {
public:
    // The world position.
    static Tween& ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                                float randomness = 90, bool fadeOut = true);
    // The local scale.
    static Tween& ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
};

}  // namespace engine
