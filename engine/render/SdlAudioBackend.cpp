#include "engine/render/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// The sound servers first, then ALSA only where the machine has a sound device: without one,
// SDL's other drivers end in the ALSA library, which prints a page of errors on its way to
// failing. A driver named in SDL_AUDIODRIVER is taken as it is.
void ChooseAudioDrivers() {
    if (SDL_getenv("SDL_AUDIODRIVER")) return;
    std::error_code ec;
    const bool soundDevice = std::filesystem::exists("/dev/snd", ec);
    SDL_setenv("SDL_AUDIODRIVER", soundDevice ? "pulseaudio,pipewire,alsa" : "pulseaudio,pipewire",
               1);
}

}  // namespace

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    ChooseAudioDrivers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("Audio - no audio: ", SDL_GetError());
        return nullptr;
    }
    auto backend = std::make_shared<SdlAudioBackend>();
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (backend->device_ == 0) {
        Log::Error("Audio - cannot open the output: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<const SdlAudioBackend::Pcm> SdlAudioBackend::Load(const std::string& clip) {
    if (auto it = cache_.find(clip); it != cache_.end()) return it->second;
    if (!indexed_) {
        // Clips know only their name; the files are found once by name below the root.
        indexed_ = true;
        std::error_code ec;
        namespace fs = std::filesystem;
        for (fs::recursive_directory_iterator it(Resources::Root(), ec), end; !ec && it != end;
             it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".wav")
                files_.emplace(it->path().stem().string(), it->path().string());
    }
    std::shared_ptr<Pcm> pcm;
    auto file = files_.find(clip);
    SDL_AudioSpec wav{};
    uint8_t* buf = nullptr;
    uint32_t len = 0;
    if (file != files_.end() && SDL_LoadWAV(file->second.c_str(), &wav, &buf, &len)) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, 2,
                              kFrequency) >= 0) {
            std::vector<uint8_t> work(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
            std::memcpy(work.data(), buf, len);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(len);
            if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
                int outLen = cvt.needed ? cvt.len_cvt : static_cast<int>(len);
                pcm = std::make_shared<Pcm>();
                pcm->samples.resize(static_cast<size_t>(outLen) / sizeof(float));
                std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(float));
            }
        }
        SDL_FreeWAV(buf);
    }
    if (!pcm) Log::Warning("Audio - no WAV samples for the clip ", clip);
    cache_.emplace(clip, pcm);
    return pcm;
}

void SdlAudioBackend::Start(const AudioVoice& voice) {
    if (!voice.clip) return;
    auto pcm = Load(voice.clip->name);
    std::lock_guard lock(mutex_);
    if (!pcm || pcm->frames() == 0) {
        voices_.erase(voice.id);
        return;
    }
    Voice v;
    v.pcm = std::move(pcm);
    v.position = std::max(0.0, voice.offset) * kFrequency;
    v.volume = voice.volume;
    v.pitch = voice.pitch;
    v.loop = voice.loop;
    voices_[voice.id] = std::move(v);
}

void SdlAudioBackend::Stop(uint64_t voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void SdlAudioBackend::SetPaused(uint64_t voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void SdlAudioBackend::SetVolume(uint64_t voice, float volume, float pitch) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
        it->second.pitch = pitch;
    }
}

void SdlAudioBackend::SetListener(float volume, bool paused) {
    std::lock_guard lock(mutex_);
    listenerVolume_ = volume;
    listenerPaused_ = paused;
}

bool SdlAudioBackend::IsPlaying(uint64_t voice) const {
    std::lock_guard lock(mutex_);
    return voices_.count(voice) > 0;
}

void SdlAudioBackend::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    if (listenerPaused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const size_t n = v.pcm->frames();
        bool ended = false;
        if (!v.paused && v.pitch > 0) {
            float gain = v.volume * listenerVolume_;
            for (int f = 0; f < frames; ++f) {
                if (v.position >= static_cast<double>(n)) {
                    if (!v.loop) {
                        ended = true;
                        break;
                    }
                    v.position = std::fmod(v.position, static_cast<double>(n));
                }
                size_t i = static_cast<size_t>(v.position);
                out[2 * f] += v.pcm->samples[2 * i] * gain;
                out[2 * f + 1] += v.pcm->samples[2 * i + 1] * gain;
                v.position += v.pitch;
            }
            if (!v.loop && v.position >= static_cast<double>(n)) ended = true;
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    auto* out = reinterpret_cast<float*>(stream);
    static_cast<SdlAudioBackend*>(self)->Mix(out, bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
