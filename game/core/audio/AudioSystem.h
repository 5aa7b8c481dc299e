#pragma once
// Sound effects and the one music track. Clips are loaded by name from "Sounds/" and cached;
// effects obey the sound switch and music the music switch of the player data. A new track
// replaces the playing one only after the old one has faded out (1 s, real time).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/core/audio/sfxCtrl.h"

class AudioSystem {
public:
    struct Holder {
        engine::Ref<engine::GameObject> sfxGo;
        std::vector<engine::Ref<sfxCtrl>> soundSFXs;
        engine::Ref<sfxCtrl> musicSFX;
        engine::Ref<engine::GameObject> cacheSfxGo;
    };

    static void Init();
    static void PreloadSound(const std::string& name);
    static sfxCtrl* playEffect(const std::string& name, float volume);
    static sfxCtrl* playEffectHasReturnObject(const std::string& name, float volume) {
        return playEffect(name, volume);
    }
    static void PlayOneShotEffect(const std::string& name);
    static sfxCtrl* playEffectLoop(const std::string& name, float volume);
    static bool RemoveEffect(sfxCtrl* holder);
    static void PauseSound();
    static void ResumeSound();
    static void playMusic(const std::string& track, float volume);
    static void StopMusic(float fadeSeconds);
    static void PauseMusic();
    static void ResumeMusic();

    static Holder& instance();
    static const std::pair<std::string, float>& musicCatched();
    static bool isWaitingForCutOutMusic();

private:
    static sfxCtrl* TakeHolder();
    static std::shared_ptr<engine::AudioClip> Cached(const std::string& name);
    static void FadeEnd(engine::Ref<sfxCtrl> holder);
    static void FadeOut(engine::Ref<sfxCtrl> holder, float seconds, bool retry);
};
