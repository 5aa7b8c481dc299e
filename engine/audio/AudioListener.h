#pragma once
// The global controls of what is heard. Back to defaults with every new engine.
namespace engine {

struct AudioListener {
    // Pauses every audio source: nothing advances, delayed starts wait too.
    static bool pause;
    // Master volume, applied by the backend on top of each source's volume.
    static float volume;
};

}  // namespace engine
