#include "game/ads/AudioAdListenerInstaller.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AudioAdRemoteConfigManager.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "sdk/ads/IAudioAdNetwork.h"

namespace {
struct AudioAdState {
    std::string iconLocation;
    std::optional<double> lastPlayed;  // real time of the last audio ad
    bool playing = false;
};
AudioAdState& S() { return engine::PerEngine<AudioAdState>(); }

bool RulesAllow() {
    const auto& config = AudioAdRemoteConfigManager::Current();
    if (!config.enable || FirebaseRemoteConfigMgr::ForceOffAudioAds != 0) return false;
    if (GameData::GetCurrentLevel() + 1 < config.start_level) return false;
    const auto& last = S().lastPlayed;
    return !last || engine::Time::realtimeSinceStartup() - *last >= config.pacing;
}
}  // namespace

const std::string& AudioAdListenerInstaller::AudioAdIconLocation() { return S().iconLocation; }

void AudioAdListenerInstaller::RemoveAudioAdIcon() { S().iconLocation.clear(); }

void AudioAdListenerInstaller::CheckAndShowAudioAds(const std::string& showLocation, bool force,
                                                    std::function<void(bool)> callback) {
    if (AdsManager::IsAdsRemoved()) {
        if (callback) callback(false);
        return;
    }
    if (showLocation == "play") S().iconLocation = showLocation;
    auto& network = sdk::IAudioAdNetwork::Current();
    if (S().playing || !(force || RulesAllow()) || !network.IsAdAvailable()) {
        if (callback) callback(false);
        return;
    }
    S().playing = true;
    engine::Log::Info("AudioAds - offering an audio ad at ", showLocation);
    network.Play([callback = std::move(callback)](bool played) {
        S().playing = false;
        if (played) S().lastPlayed = engine::Time::realtimeSinceStartup();
        if (callback) callback(played);
    });
}
