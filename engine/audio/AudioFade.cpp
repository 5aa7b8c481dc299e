#include "engine/audio/AudioFade.h"

namespace engine {

Tween& FadeVolume(AudioSource& source, float to, float duration) {
    AudioSource* s = &source;  // only called while the target lives
    return Tweens::To(
        source, [s] { return s->volume; }, [s](float v) { s->volume = v; }, to, duration);
}

}  // namespace engine
