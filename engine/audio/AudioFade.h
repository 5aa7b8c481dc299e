#pragma once
// Tween shortcuts for audio. The source is the tween's target (killed with Tweens::Kill(source),
// dropped when it is destroyed). Like every tween it runs on game time unless given
// .Clock(TweenClock::Real).
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween& FadeVolume(AudioSource& source, float to, float duration);

}  // namespace engine
