#include "engine/audio/AudioListener.h"

#include "engine/core/Engine.h"

namespace engine {

bool AudioListener::pause = false;
float AudioListener::volume = 1.0f;

namespace {
// Anything that reads the listener links this file, so the reset is always in place.
const bool g_reset = [] {
    Engine::RegisterReset([] {
        AudioListener::pause = false;
        AudioListener::volume = 1.0f;
    });
    return true;
}();
}  // namespace

}  // namespace engine
