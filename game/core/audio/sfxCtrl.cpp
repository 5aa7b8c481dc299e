#include "game/core/audio/sfxCtrl.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/audio/AudioSystem.h"

void sfxCtrl::Init(std::shared_ptr<engine::AudioClip> clip, float volume, bool loopOn) {
    sfx = std::move(clip);
    loop = loopOn;
    totalTime = sfx ? sfx->length * 2 : 0;
    curTime = 0;
    isPause = false;
    if (!AS) AS = GetComponent<engine::AudioSource>();
    try {
        if (AS) {
            AS->clip = sfx;
            AS->volume = volume;
            AS->loop = loopOn;
            AS->Play();
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("sfxCtrl - could not start ", name(), ": ", e.what());
    }
}

void sfxCtrl::PauseSfx() {
    if (AS) AS->Pause();
    isPause = true;
}

void sfxCtrl::ResumeSfx() {
    if (AS) AS->UnPause();
    isPause = false;
}

void sfxCtrl::MuteSfx() {
    if (!AS) {
        engine::Log::Error("sfxCtrl ", name(), " has no AS");
        return;
    }
    AS->mute = true;
}

void sfxCtrl::UnMuteSfx() {
    if (AS) AS->mute = false;
}

void sfxCtrl::Update() {
    if (isPause || loop || !sfx) return;
    curTime += engine::Time::deltaTime();
    if (curTime < totalTime) return;
    AudioSystem::RemoveEffect(this);
    sfx.reset();
    if (AS) AS->Stop();
    // Holders are not pooled yet: a finished one goes away.
    engine::GameObject::Destroy(&gameObject());
}
