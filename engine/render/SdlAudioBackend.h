#pragma once
// Sound through SDL audio for the window front end: each voice plays the samples of its clip's
// WAV file (found by clip name under the resources root), mixed in float stereo with the voice's
// volume and pitch and the listener's volume; a paused listener is silent. A clip without a WAV
// file is logged once and plays nothing.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;

    // Opens the default output device and starts it; null (logged) when there is none.
    static std::shared_ptr<SdlAudioBackend> Open();
    // Without a device: nothing is heard unless Mix is called (tests do).
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;

    void Start(const AudioVoice& voice) override;
    void Stop(uint64_t voice) override;
    void SetPaused(uint64_t voice, bool paused) override;
    void SetVolume(uint64_t voice, float volume, float pitch) override;
    void SetListener(float volume, bool paused) override;

    // Voices that still have samples to play.
    bool IsPlaying(uint64_t voice) const;
    // Adds `frames` stereo frames of every voice to out (interleaved L R), advancing them; the
    // device's callback.
    void Mix(float* out, int frames);

private:
    struct Pcm {
        std::vector<float> samples;  // interleaved stereo at kFrequency
        size_t frames() const { return samples.size() / 2; }
    };
    struct Voice {
        std::shared_ptr<const Pcm> pcm;
        double position = 0;  // in frames
        float volume = 1, pitch = 1;
        bool loop = false, paused = false;
    };
    std::shared_ptr<const Pcm> Load(const std::string& clip);
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    mutable std::mutex mutex_;  // voices and listener, shared with the device's thread
    std::unordered_map<uint64_t, Voice> voices_;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
    std::unordered_map<std::string, std::shared_ptr<const Pcm>> cache_;  // main thread only
    std::unordered_map<std::string, std::string> files_;                 // clip name -> WAV
    bool indexed_ = false;
};

}  // namespace engine
