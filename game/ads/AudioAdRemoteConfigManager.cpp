#include "game/ads/AudioAdRemoteConfigManager.h"

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"

namespace {

struct State {
    AudioAdRemoteConfigManager::AudioAdRemoteConfig current;
    int version = 0;
};

State& S() { return engine::PerEngine<State>(); }

}  // namespace

const AudioAdRemoteConfigManager::AudioAdRemoteConfig& AudioAdRemoteConfigManager::Current() {
    return S().current;
}

void AudioAdRemoteConfigManager::SetCurrent(const AudioAdRemoteConfig& config) {
    S().current = config;
    ++S().version;
}

int AudioAdRemoteConfigManager::Version() { return S().version; }
