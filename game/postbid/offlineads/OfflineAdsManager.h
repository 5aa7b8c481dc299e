#pragma once
// The offline-ads gate of the ads layer: when the mediation has no interstitial or rewarded
// video, it says whether an offline ad can take its place and shows it. With provider PlayGap
// that is an interstitial of the offline-ad network (rewarded videos are not replaced); with
// CrossPromo, while the internet is really unreachable, a cross-promotion video.
#include <functional>
#include <string>

#include "game/ads/AdsType.h"
#include "game/postbid/offlineads/OfflineAdsConfig.h"

namespace OfflineAds {

class OfflineAdsManager {
public:
    static bool IsEnabled();
    static bool IsEnabled(OfflineAdsConfig::Provider provider);
    static bool CanShowAds(AdsType adsType);
    // The callback gets whether the ad was watched; with no provider that can serve it gets
    // false at once, so a caller that did not ask CanShowAds first is not left waiting.
    static void ShowInterstitial(std::function<void(bool)> callback, const std::string& reason);
    static void ShowRewarded(std::function<void(bool)> callback, const std::string& reason);
    // Hands the gate, the screen's presence and the reward amounts to the ads layer.
    static void InstallAdsHooks();
};

}  // namespace OfflineAds
