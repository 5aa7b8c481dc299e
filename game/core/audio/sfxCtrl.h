#pragma once
// The component on each sound holder: plays one clip and, for a one-shot, gives the holder back
// after twice the clip's length of unpaused time.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class sfxCtrl : public engine::Behaviour {
public:
    void Init(std::shared_ptr<engine::AudioClip> clip, float volume, bool loopOn);
    void PauseSfx();
    void ResumeSfx();
    void MuteSfx();
    void UnMuteSfx();
    void Update() override;

    std::shared_ptr<engine::AudioClip> sfx;
    engine::Ref<engine::AudioSource> AS;
    bool loop = false;
    bool isPause = false;
    float curTime = 0;
    float totalTime = 0;
};
