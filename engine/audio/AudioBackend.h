#pragma once
// Where sound is made. The window front end plugs one in; headless there is none and the
// AudioRecorder alone keeps what played. Calls come on the main thread, from the audio sources
// and from the frame loop. Each new engine starts without a backend.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    uint64_t id = 0;  // unique for the engine's life
    std::shared_ptr<const AudioClip> clip;
    std::string source;  // the name of the source's object
    double offset = 0;   // seconds into the clip
    float volume = 1;    // 0 while muted; the listener's volume not applied
    float pitch = 1;
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a voice; a Start for a voice that plays restarts it at voice.offset.
    virtual void Start(const AudioVoice& voice) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void SetPaused(uint64_t voice, bool paused) = 0;
    virtual void SetVolume(uint64_t voice, float volume, float pitch) = 0;
    // AudioListener's values, whenever they change.
    virtual void SetListener(float volume, bool paused) = 0;

    static void Set(std::shared_ptr<AudioBackend> backend);
    // The backend in use, or null.
    static AudioBackend* Current();
};

}  // namespace engine
