#pragma once
// What the audio sources were asked to play, in order, whatever backend makes the sound. Tests
// read it; it is emptied with every new engine.
#include <string>
#include <vector>

namespace engine {

enum class AudioEventKind { Play, OneShot, Stop, Pause, UnPause };

struct AudioEvent {
    std::string clip;    // the clip's name ("" for a stop of a source without clip)
    std::string source;  // the name of the source's object
    AudioEventKind kind;
    double time;   // real seconds since start (Time::realtimeSinceStartup)
    float volume;  // the source's volume, times the scale of a one-shot
};

class AudioRecorder {
public:
    static const std::vector<AudioEvent>& Events();
    static void Clear();
    static void Record(AudioEvent event);
};

}  // namespace engine
