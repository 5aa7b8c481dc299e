#pragma once
// The ads layer's bridge to the cross-promotion SDK: sets the SDK up (label, end card, the
// host's source ids, event handlers), hands it the two remote records once remote
// configuration is read, and shows its ads with one pending result callback per format. A
// rewarded video pays only when it played to its end before it closed.
#include <functional>
#include <string>

namespace AFramework::Ads {

class CrossPromotionAdManager {
public:
    static constexpr int kInterstitialCloseDelay = 5;
    static constexpr int kRewardedCloseDelay = 30;

    // A deployment setting: TESSERA_BRAND_NAME, else "Qorvex".
    static std::string BrandName();

    // Once, when the ads object begins its set-up.
    static void Init();
    // Once remote configuration is read: both records, then the two automatic loads.
    static void ApplyRemoteConfig();
    // The start-up around Init: the analytics app-instance id once fetched, and after the
    // remote fetch the cloud project id, then ApplyRemoteConfig.
    static void StartUp();

    static bool IsInterstitialAdAvailable();
    static bool IsRewardedAdAvailable();
    // The callback gets true when the ad closed (interstitial) or played to its end (rewarded);
    // false at once when no ad is available, or when the show failed.
    static void ShowInterstitial(std::function<void(bool)> callback);
    static void ShowRewarded(std::function<void(bool)> callback);

    // The cloud project id and the analytics app-instance id as the host keeps them.
    static void SetCloudProjectId(const std::string& id);
    static const std::string& CloudProjectId();
    static void SetAnalyticsAppInstanceId(const std::string& id);
    static const std::string& AnalyticsAppInstanceId();
    static bool completed();
};

}  // namespace AFramework::Ads
