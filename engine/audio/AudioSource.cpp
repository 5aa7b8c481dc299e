#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The sources with something to play, advanced once per frame by one hook per engine.
struct Mixer {
    std::vector<Ref<AudioSource>> sources;
    Engine* hookEngine = nullptr;
    uint64_t nextVoice = 1;
    AudioBackend* listenerSentTo = nullptr;
    bool sentPause = false;
    float sentVolume = 1;
};

Mixer& M() {
    static Mixer* mixer = [] {
        auto* m = new Mixer();
        Engine::RegisterReset([m] { *m = Mixer(); });
        return m;
    }();
    return *mixer;
}

void SyncListener() {
    Mixer& m = M();
    AudioBackend* b = AudioBackend::Current();
    if (!b) return;
    if (b == m.listenerSentTo && m.sentPause == AudioListener::pause &&
        m.sentVolume == AudioListener::volume)
        return;
    m.listenerSentTo = b;
    m.sentPause = AudioListener::pause;
    m.sentVolume = AudioListener::volume;
    b->SetListener(AudioListener::volume, AudioListener::pause);
}

void Tick() {
    SyncListener();
    if (AudioListener::pause) return;
    Mixer& m = M();
    double dt = Time::unscaledDeltaTime();
    int64_t frame = Time::frameCount();
    auto list = m.sources;  // a source may start another while advancing
    for (auto& s : list)
        if (s) s->Advance(dt, frame);
    std::erase_if(m.sources, [](const Ref<AudioSource>& s) {
        if (!s) return true;
        if (s->busy()) return false;
        s->listed_ = false;
        return true;
    });
}

void EnsureHook() {
    Mixer& m = M();
    if (!Engine::HasCurrent() || m.hookEngine == &Engine::Current()) return;
    m.hookEngine = &Engine::Current();
    Engine::Current().AddHook(FramePhase::Input, Tick);
}

const std::string& NameOf(const std::shared_ptr<AudioClip>& c) {
    static const std::string none;
    return c ? c->name : none;
}

}  // namespace

bool AudioSource::isPlaying() const { return !paused_ && busy(); }

float AudioSource::time() const { return mainPlaying_ ? static_cast<float>(main_.time) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (!mainPlaying_) return;
    main_.time = std::clamp<double>(seconds, 0.0, main_.clip->length);
    SendStart(main_, loop);
}

bool AudioSource::ReadyToPlay(const AudioClip* c, const char* what) const {
    if (!c) {
        Log::Warning("AudioSource - ", gameObject().name(), ": ", what, " without a clip");
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource - ", gameObject().name(), ": ", what,
                     " on a disabled audio source");
        return false;
    }
    return true;
}

void AudioSource::Enlist() {
    if (!listed_) {
        M().sources.emplace_back(this);
        listed_ = true;
    }
    EnsureHook();
}

void AudioSource::SendStart(Voice& v, bool looping) {
    AudioBackend* b = AudioBackend::Current();
    if (!b) return;
    SyncListener();
    v.sentVolume = mute ? 0.0f : volume * v.scale;
    v.sentPitch = pitch;
    b->Start(AudioVoice{v.id, v.clip, gameObject().name(), v.time, v.sentVolume, pitch, looping});
}

void AudioSource::SyncVolume(Voice& v) {
    AudioBackend* b = AudioBackend::Current();
    if (!b) return;
    float vol = mute ? 0.0f : volume * v.scale;
    if (vol == v.sentVolume && pitch == v.sentPitch) return;
    v.sentVolume = vol;
    v.sentPitch = pitch;
    b->SetVolume(v.id, vol, pitch);
}

void AudioSource::StartMain(double offset) {
    AudioBackend* b = AudioBackend::Current();
    if (mainPlaying_ && b) b->Stop(main_.id);
    main_ = Voice{};
    main_.id = M().nextVoice++;
    main_.clip = clip;
    main_.time = offset;
    main_.startFrame = Time::frameCount();
    mainPlaying_ = true;
    AudioRecorder::Record({clip->name, gameObject().name(), AudioEventKind::Play,
                           Time::realtimeSinceStartup(), volume});
    SendStart(main_, loop);
}

void AudioSource::Play() {
    if (!ReadyToPlay(clip.get(), "Play")) return;
    delayed_ = false;
    if (paused_) {
        paused_ = false;
        if (AudioBackend* b = AudioBackend::Current())
            for (auto& v : oneShots_) b->SetPaused(v.id, false);
    }
    StartMain(0);
    Enlist();
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (delaySeconds <= 0) {
        Play();
        return;
    }
    if (!ReadyToPlay(clip.get(), "PlayDelayed")) return;
    if (mainPlaying_) {
        if (AudioBackend* b = AudioBackend::Current()) b->Stop(main_.id);
        mainPlaying_ = false;
        main_ = Voice{};
    }
    delayed_ = true;
    delayLeft_ = delaySeconds;
    delayFrame_ = Time::frameCount();
    Enlist();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!ReadyToPlay(oneShot.get(), "PlayOneShot")) return;
    Voice v;
    v.id = M().nextVoice++;
    v.clip = std::move(oneShot);
    v.scale = volumeScale;
    v.startFrame = Time::frameCount();
    AudioRecorder::Record({v.clip->name, gameObject().name(), AudioEventKind::OneShot,
                           Time::realtimeSinceStartup(), volume * volumeScale});
    SendStart(v, false);
    oneShots_.push_back(std::move(v));
    Enlist();
}

void AudioSource::Pause() {
    if (paused_ || !busy()) return;
    paused_ = true;
    const auto& name = mainPlaying_ || delayed_ || oneShots_.empty()
                           ? NameOf(clip)
                           : NameOf(oneShots_.back().clip);
    AudioRecorder::Record(
        {name, gameObject().name(), AudioEventKind::Pause, Time::realtimeSinceStartup(), volume});
    if (AudioBackend* b = AudioBackend::Current()) {
        if (mainPlaying_) b->SetPaused(main_.id, true);
        for (auto& v : oneShots_) b->SetPaused(v.id, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    const auto& name = mainPlaying_ || delayed_ || oneShots_.empty()
                           ? NameOf(clip)
                           : NameOf(oneShots_.back().clip);
    AudioRecorder::Record(
        {name, gameObject().name(), AudioEventKind::UnPause, Time::realtimeSinceStartup(), volume});
    if (AudioBackend* b = AudioBackend::Current()) {
        if (mainPlaying_) b->SetPaused(main_.id, false);
        for (auto& v : oneShots_) b->SetPaused(v.id, false);
    }
}

void AudioSource::Stop() {
    paused_ = false;
    if (!busy()) return;
    const auto& name = mainPlaying_                    ? NameOf(main_.clip)
                       : delayed_ || oneShots_.empty() ? NameOf(clip)
                                                       : NameOf(oneShots_.back().clip);
    AudioRecorder::Record(
        {name, gameObject().name(), AudioEventKind::Stop, Time::realtimeSinceStartup(), volume});
    if (AudioBackend* b = AudioBackend::Current()) {
        if (mainPlaying_) b->Stop(main_.id);
        for (auto& v : oneShots_) b->Stop(v.id);
    }
    mainPlaying_ = false;
    delayed_ = false;
    main_ = Voice{};
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(double realDelta, int64_t frame) {
    if (paused_) return;
    AudioBackend* b = AudioBackend::Current();
    const double step = realDelta * std::max(pitch, 0.0f);
    if (delayed_ && delayFrame_ != frame) {
        delayLeft_ -= realDelta;
        if (delayLeft_ <= 0) {
            delayed_ = false;
            if (clip) {
                StartMain(-delayLeft_);
            }
        }
    } else if (mainPlaying_ && main_.startFrame != frame) {
        main_.time += step;
        const double length = main_.clip->length;
        if (main_.time >= length) {
            if (loop) {
                main_.time = length > 0 ? std::fmod(main_.time, length) : 0.0;
            } else {
                if (b) b->Stop(main_.id);
                mainPlaying_ = false;
                main_ = Voice{};
            }
        }
    }
    if (mainPlaying_) SyncVolume(main_);
    for (auto& v : oneShots_) {
        if (v.startFrame != frame) v.time += step;
        if (v.time >= v.clip->length && b) b->Stop(v.id);
    }
    std::erase_if(oneShots_, [](const Voice& v) { return v.time >= v.clip->length; });
    for (auto& v : oneShots_) SyncVolume(v);
}

}  // namespace engine
