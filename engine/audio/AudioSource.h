#pragma once
// A component that plays clips. Headless nothing is heard: every start, one-shot, stop and pause
// goes to the AudioRecorder, and to the AudioBackend when one is plugged in.
//
// Playback advances by the real (unscaled) frame time times the pitch, from the frame after the
// start, early in each frame (the Input phase): audio ignores the time scale, and stands still
// while AudioListener::pause is set. A clip that does not loop stops at its length (no event is
// recorded for that); a looping one wraps. One-shots play beside the main clip, each to its end.
// Disabling the source or its object stops it; enabling it plays the clip when playOnAwake is set
// (so a source built with its clip inside a template or scene starts on its own).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;  // playback speed; 0 or less stands still
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;  // kept for the game's set-up; there is no 3D sound

    // Playing: the main clip (or a delayed start waiting) or a one-shot, and not paused.
    bool isPlaying() const;
    // Seconds into the main clip; 0 when stopped.
    float time() const;
    // Moves within the main clip while it plays or is paused (clamped to its length).
    void SetTime(float seconds);

    // Plays the clip from its start; again from the start when already playing.
    void Play();
    // Plays after this many seconds (0 or less: now). The start is recorded when it happens.
    void PlayDelayed(float delaySeconds);
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // Pause and UnPause hold and go on with everything the source plays.
    void Pause();
    void UnPause();
    // Stops the main clip and every one-shot.
    void Stop();

    void OnEnable() override;
    void OnDisable() override;

    // The frame loop's step (see the top of this header).
    void Advance(double realDelta, int64_t frame);
    bool busy() const { return mainPlaying_ || delayed_ || !oneShots_.empty(); }
    bool listed_ = false;  // in the engine's list of sources to advance

private:
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<AudioClip> clip;
        double time = 0;
        float scale = 1;
        float sentVolume = -1;  // last volume and pitch the backend heard
        float sentPitch = -1;
        int64_t startFrame = 0;
    };
    bool ReadyToPlay(const AudioClip* c, const char* what) const;
    void StartMain(double offset);
    void SendStart(Voice& v, bool looping);
    void SyncVolume(Voice& v);
    void Enlist();

    Voice main_;
    bool mainPlaying_ = false;
    bool delayed_ = false;
    double delayLeft_ = 0;
    int64_t delayFrame_ = 0;
    bool paused_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
