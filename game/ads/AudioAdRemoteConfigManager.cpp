#include "game/ads/AudioAdRemoteConfigManager.h"

#include "engine/core/Engine.h"

namespace {

struct State {
    AudioAdRemoteConfigManager::AudioAdRemoteConfig current;
    int version = 0;
};

State& S() {
    static State s;
    static bool registered = [] {
        engine::Engine::RegisterReset([] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return s;
}

}  // namespace

const AudioAdRemoteConfigManager::AudioAdRemoteConfig& AudioAdRemoteConfigManager::Current() {
    return S().current;
}

void AudioAdRemoteConfigManager::SetCurrent(const AudioAdRemoteConfig& config) {
    S().current = config;
    ++S().version;
}

int AudioAdRemoteConfigManager::Version() { return S().version; }
