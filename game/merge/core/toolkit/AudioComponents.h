#pragma once
// The merge mode's sound: the group switch that follows the sound setting, the merge sound
// picked by the new object's level, and fades of one audio source.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/GameEvent.h"

namespace MergeGame {

// Sound objects placed under it stay silent while sound is off.
class AudioGroupManager : public engine::Behaviour {
public:
    void OnEnable() override;
};

class MergeSoundPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> _mergeSounds;
    std::shared_ptr<SoSystem::GameEvent> _onMergedObjectSpawn;

    void OnEnable() override;
    void OnDisable() override;
    // The first argument is the new object's record; level L of n sounds plays sound
    // (L - 1) mod n, taken as a non-negative index (level 0 plays the last one).
    void PlayMergeSound(const std::optional<SoSystem::EventArgs>& args);
    static int SoundIndex(int level, int soundCount);
};

class AudioTweener : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    float _fadeDuration = 0.3f;
    engine::Ease _fadeInEase = engine::Ease::Linear;
    engine::Ease _fadeOutEase = engine::Ease::Linear;

    // Plays the clip from volume 0 up to 1.
    void FadeInPlay(std::shared_ptr<engine::AudioClip> clip);
    // Fades to 0, then stops the source; a fade-in started meanwhile keeps it playing.
    void FadeOutThenStop();

private:
    engine::TweenHandle _tweener;
};

}  // namespace MergeGame
