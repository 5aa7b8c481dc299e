#include "game/postbid/OfflineAdsManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdsGameHooks.h"
#include "game/core/NotBuilt.h"

bool OfflineAdsManager::CanShowAds(AdsType) {
    NotBuilt("OfflineAdsManager - offline-ad providers");
    return false;
}

void OfflineAdsManager::ShowInterstitial(std::function<void(bool)> callback,
                                         const std::string& reason) {
    NotBuilt("OfflineAdsManager - offline interstitial (" + reason + ")");
    if (callback) callback(false);
}

void OfflineAdsManager::ShowRewarded(std::function<void(bool)> callback,
                                     const std::string& reason) {
    NotBuilt("OfflineAdsManager - offline rewarded (" + reason + ")");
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
