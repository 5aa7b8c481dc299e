#include "game/postbid/OfflineAdsManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdsGameHooks.h"

namespace {
void NotBuilt(const std::string& what) {
    engine::Log::Info("OfflineAdsManager - ", what, " not built yet");
}
}  // namespace

bool OfflineAdsManager::CanShowAds(AdsType) {
    NotBuilt("offline-ad providers");
    return false;
}

void OfflineAdsManager::ShowInterstitial(std::function<void(bool)> callback,
                                         const std::string& reason) {
    NotBuilt("offline interstitial (" + reason + ")");
    if (callback) callback(false);
}

void OfflineAdsManager::ShowRewarded(std::function<void(bool)> callback,
                                     const std::string& reason) {
    NotBuilt("offline rewarded (" + reason + ")");
    if (callback) callback(false);
}

void OfflineAdsManager::InstallAdsHooks() {
    auto& hooks = AdsGameHooks::Get();
    hooks.offlineCanShowAds = [](AdsType type) { return CanShowAds(type); };
    hooks.offlineShowInterstitial = [](std::function<void(bool)> cb, const std::string& r) {
        ShowInterstitial(std::move(cb), r);
    };
    hooks.offlineShowRewarded = [](std::function<void(bool)> cb, const std::string& r) {
        ShowRewarded(std::move(cb), r);
    };
}
