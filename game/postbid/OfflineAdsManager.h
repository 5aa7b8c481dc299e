#pragma once
// Ads shown from the offline-ad providers (cross-promotion and ads kept for later) when the
// mediation has none. The providers are not built yet: nothing can be shown, every call says so
// in the log and answers that no ad is there.
#include <functional>
#include <string>

#include "game/ads/AdsType.h"

class OfflineAdsManager {
public:
    // Whether an offline ad of that type can be shown now.
    static bool CanShowAds(AdsType type);
    // The callback gets whether the ad was watched; a shown ad resets the interstitial counters.
    static void ShowInterstitial(std::function<void(bool)> callback, const std::string& reason);
    static void ShowRewarded(std::function<void(bool)> callback, const std::string& reason);
    // Hands these operations to the ads layer.
    static void InstallAdsHooks();
};
