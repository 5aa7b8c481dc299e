#include "game/core/audio/AudioSystem.h"

#include "engine/audio/AudioFade.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameDataEvents.h"

namespace {

struct State {
    std::pair<std::string, float> musicCatched{"", 0};
    bool waitingForCutOut = false;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> allMusic;
    AudioSystem::Holder holder;
    bool initialized = false;
    int spendListener = 0;
};

State& S() { return engine::PerEngine<State>(); }

std::string Format0(const std::string& pattern, const std::string& arg) {
    std::string out = pattern;
    if (auto p = out.find("{0}"); p != std::string::npos) out.replace(p, 3, arg);
    return out;
}

}  // namespace

AudioSystem::Holder& AudioSystem::instance() { return S().holder; }
const std::pair<std::string, float>& AudioSystem::musicCatched() { return S().musicCatched; }
bool AudioSystem::isWaitingForCutOutMusic() { return S().waitingForCutOut; }

void AudioSystem::Init() {
    S().allMusic.clear();
    auto* sfx = engine::GameObject::Create("sfx");
    sfx->transform().SetPosition({0, 0, 0});
    auto* cache = engine::GameObject::Create("SfxCtrlGO", &sfx->transform());
    cache->SetActive(false);
    cache->AddComponent<engine::AudioSource>()->playOnAwake = false;
    cache->AddComponent<sfxCtrl>();
    S().holder = Holder{};
    S().holder.sfxGo = sfx;
    S().holder.cacheSfxGo = cache;
    S().initialized = true;
    // The data store announces a spend; the sound lives as long as this sound object.
    GameDataEvents::CoinsSpent().RemoveListener(S().spendListener);
    S().spendListener =
        GameDataEvents::CoinsSpent().AddListener(sfx, [](int) { playEffect("SpendCoin", 0.45f); });
}

void AudioSystem::PreloadSound(const std::string& name) {
    if (S().allMusic.count(name)) return;
    if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/" + name))
        S().allMusic[clip->name] = clip;
}

std::shared_ptr<engine::AudioClip> AudioSystem::Cached(const std::string& name) {
    auto it = S().allMusic.find(name);
    return it == S().allMusic.end() ? nullptr : it->second;
}

sfxCtrl* AudioSystem::TakeHolder() {
    // The holder template's make-up; holders are made fresh while the object pool is not there.
    auto* go = engine::GameObject::Create("SfxCtrlGO", &S().holder.sfxGo->transform());
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* ctrl = go->AddComponent<sfxCtrl>();
    ctrl->AS = go->GetComponent<engine::AudioSource>();
    return ctrl;
}

sfxCtrl* AudioSystem::playEffect(const std::string& name, float volume) {
    if (!GameData::GetIsSound()) return nullptr;
    if (!S().initialized || !S().holder.sfxGo) return nullptr;
    engine::Log::Info("playEffect: ", name);
    PreloadSound(name);
    auto clip = Cached(name);
    if (!clip) {
        engine::Log::Warning("playEffect error: Sound not found (sound name: ", name, ")");
        return nullptr;
    }
    sfxCtrl* h = TakeHolder();
    h->Init(clip, volume, false);
    S().holder.soundSFXs.emplace_back(h);
    return h;
}

void AudioSystem::PlayOneShotEffect(const std::string& name) {
    if (GameData::GetIsSound()) playEffect(name, 1);
}

sfxCtrl* AudioSystem::playEffectLoop(const std::string& name, float volume) {
    if (!GameData::GetIsSound()) return nullptr;
    engine::Log::Info("playEffect: ", name);
    PreloadSound(name);
    auto clip = Cached(name);
    if (!clip) {
        engine::Log::Warning("playEffectLoop error: Sound not found (sound name: ", name, ")");
        return nullptr;
    }
    if (!S().holder.sfxGo) return nullptr;
    sfxCtrl* h = TakeHolder();
    h->Init(clip, volume, true);
    S().holder.soundSFXs.emplace_back(h);
    return h;
}

bool AudioSystem::RemoveEffect(sfxCtrl* holder) {
    auto& list = S().holder.soundSFXs;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == holder) {
            list.erase(it);
            return true;
        }
    return false;
}

void AudioSystem::PauseSound() {
    if (!GameData::GetIsSound()) return;
    for (auto& h : S().holder.soundSFXs)
        if (h && !h->isPause) h->PauseSfx();
}

void AudioSystem::ResumeSound() {
    if (!GameData::GetIsSound()) return;
    for (auto& h : S().holder.soundSFXs)
        if (h && h->isPause) h->ResumeSfx();
}

void AudioSystem::playMusic(const std::string& track, float volume) {
    if (!GameData::GetIsMusic()) {
        S().musicCatched = {track, volume};
        engine::Log::Info(Format0("playMusic _musicCatched: {0} - Music is Muted", track));
        return;
    }
    PreloadSound(track);
    if (S().waitingForCutOut) {
        S().musicCatched = {track, volume};
        engine::Log::Info(
            Format0("playMusic _musicCatched: {0} - WaitingForCutOut Current Music", track));
        return;
    }
    S().musicCatched = {"", 0};
    engine::Log::Info("playMusic: ", track);
    auto& current = S().holder.musicSFX;
    auto clip = Cached(track);
    if (!current) {
        if (!clip || !S().holder.sfxGo) {
            engine::Log::Warning("playMusic error: Music not found (Music name: ", track, ")");
            return;
        }
        sfxCtrl* h = TakeHolder();
        h->Init(clip, volume, true);
        current = h;
        return;
    }
    if (clip && current->sfx == clip) {
        if (current->isPause) current->ResumeSfx();
        return;
    }
    StopMusic(1);
    S().musicCatched = {track, volume};
    engine::Log::Info(Format0("playMusic _musicCatched: {0} -  Stop Current Music", track));
}

void AudioSystem::FadeEnd(engine::Ref<sfxCtrl> holder) {
    if (holder) engine::GameObject::Destroy(&holder->gameObject());
    S().waitingForCutOut = false;
    if (!S().musicCatched.first.empty() && !S().holder.musicSFX) {
        const auto request = S().musicCatched;
        playMusic(request.first, request.second);
    }
}

void AudioSystem::FadeOut(engine::Ref<sfxCtrl> holder, float seconds, bool retry) {
    if (!holder) {
        FadeEnd(holder);
        return;
    }
    if (!holder->AS) {
        if (!retry) {
            FadeEnd(holder);
            return;
        }
        engine::Tweens::DelayedCall(0.2f, [holder, seconds] {
            FadeOut(holder, seconds, false);
        }).Clock(engine::TweenClock::Real);
        return;
    }
    engine::FadeVolume(*holder->AS, 0, seconds)
        .Clock(engine::TweenClock::Real)
        .OnComplete([holder] { FadeEnd(holder); });
}

void AudioSystem::StopMusic(float fadeSeconds) {
    S().musicCatched = {"", 0};
    engine::Ref<sfxCtrl> current = S().holder.musicSFX;
    if (!current) {
        engine::Log::Info("StopMusic 13");
        return;
    }
    S().holder.musicSFX.reset();
    if (fadeSeconds > 0) {
        S().waitingForCutOut = true;
        FadeOut(current, fadeSeconds, true);
    } else {
        engine::GameObject::Destroy(&current->gameObject());
        S().waitingForCutOut = false;
    }
}

void AudioSystem::PauseMusic() {
    engine::Log::Info("PauseMusic 0");
    auto& current = S().holder.musicSFX;
    if (!current) return;
    engine::Log::Info("PauseMusic 1");
    if (current->isPause) return;
    engine::Log::Info(Format0("PauseMusic 2 {0}", current->sfx ? current->sfx->name : ""));
    current->PauseSfx();
}

void AudioSystem::ResumeMusic() {
    engine::Log::Info("ResumeMusic 0");
    if (!GameData::GetIsMusic()) return;
    engine::Log::Info("ResumeMusic 1");
    if (!S().musicCatched.first.empty()) {
        engine::Log::Info("ResumeMusic 2");
        if (auto& current = S().holder.musicSFX) {
            engine::Log::Info("ResumeMusic 3");
            engine::GameObject::Destroy(&current->gameObject());
            current.reset();
        }
        const auto request = S().musicCatched;
        playMusic(request.first, request.second);
        return;
    }
    engine::Log::Info("ResumeMusic 4");
    auto& current = S().holder.musicSFX;
    if (current && current->isPause) {
        engine::Log::Info("ResumeMusic 5");
        current->ResumeSfx();
    }
}
