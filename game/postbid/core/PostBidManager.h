#pragma once
// The post-bid auction. Each time the host's mediation has loaded (or failed to load) an
// interstitial, rewarded or banner ad, the host hands over that ad's revenue and the manager asks
// its bidding partners to beat it; they answer one by one, the best answer per format is kept,
// and once all have answered the AdMob dynamic floor gets a last chance to beat the best. Before
// a show the host asks whether a partner ad is ready and what it pays, and lets the manager show
// it when it pays more than the mediation ad.
//
// One manager per running game, reached through I() (set when it wakes). Partners are asked and
// initialised in list order; the AdMob dynamic floor is held apart and gets no answer handlers.
// Revenues and floors here are per single impression. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/postbid/core/AdInfo.h"
#include "game/postbid/core/PostBidPartner.h"
#include "game/postbid/core/PostBidSDKConfig.h"
#include "game/postbid/core/PostBidSettings.h"

namespace QvxSDK::PostBidSDK {

class PostBidManager : public engine::Behaviour {
public:
    static constexpr const char* CUSTOM_SEGMENT = "CustomSegment";
    using BannerCallback = PostBidPartner::BannerCallback;
    using ShowCallback = PostBidPartner::ShowCallback;

    // The running manager, or null.
    static PostBidManager* I();

    void Awake() override;
    void OnDestroy() override;

    // The scene's set-up: the configuration and the partners. Each listed partner gets the
    // manager's answer handlers.
    void SetConfig(PostBidSDKConfig config) { _config = std::move(config); }
    const PostBidSDKConfig& Config() const { return _config; }
    const PostBidSDKConfig& GetConfig() const { return _config; }
    void SetAdmobDynamicFloor(PostBidPartner* partner) { admobDynamicFloor = partner; }
    void SetPartners(const std::vector<PostBidPartner*>& list);
    PostBidRemoteConfigManager& RemoteConfig() { return _remoteConfig; }

    // ---- called by the host's ads layer ----
    void RequestInterstitialAds(double bidValue);
    void RequestRewardedAds(double bidValue);
    // True when an auction was started and the callback will be called.
    bool RequestBannerAds(BannerCallback callback, double bidValue);
    bool IsInterstitialAvailable() const;
    bool IsRewardedAdsAvailable() const;
    // The price of the post-bid ad that would be shown; -1 when none.
    double GetInterstitialPrice() const;
    double GetRewardedPrice() const;
    void ShowInterstitialAds(ShowCallback callback, const std::string& reason);
    void ShowRewardedAds(ShowCallback callback, const std::string& reason);
    // Hides the banners of every other partner and of the AdMob dynamic floor; always true.
    bool HideBannerAds(PostBidPartner* exclude);
    // The competing mediation ad of interstitial or rewarded (banner and others: nothing).
    void UpdateAdInfo(AdType adType, std::optional<MediationAdInfo> info);
    // Forgets the ad that the last shown post-bid ad of the format had beaten.
    void ResetAdInfoRequest(AdType adType);
    void UpdateAdInfoRequest(AdType adType, std::optional<MediationAdInfo> info);
    std::optional<MediationAdInfo> GetAdInfo(AdType adType) const;
    void SetUID2(const std::string& uid);
    bool CanUsePostBid(AdType adType) const;

    // The best partner of the format's current auction, or null.
    PostBidPartner* HighestPartner(AdType adType) const;

private:
    // One auction of interstitial or rewarded.
    struct Auction {
        explicit Auction(AdType t) : type(t) {}
        AdType type;
        engine::Ref<PostBidPartner> highest;
        double mediationPrice = 0;
        std::optional<MediationAdInfo> adInfo;   // the competing mediation ad
        std::optional<MediationAdInfo> request;  // the ad the last shown post-bid ad beat
    };

    void OnRemoteConfigInitialized();
    engine::Routine InitPartners();
    void UpdateBannerManualRefreshInfo();

    void Request(Auction& a, double bidValue);
    void OnBidReturned(Auction& a, PostBidPartner* partner);
    void OnBannerBidReturned(PostBidPartner* partner);
    bool IsAvailable(const Auction& a) const;
    double GetPrice(const Auction& a) const;
    void Show(Auction& a, ShowCallback callback, const std::string& reason);
    Auction* AuctionOf(AdType adType);
    const Auction* AuctionOf(AdType adType) const;

    // The format's view of a partner.
    static double Price(const PostBidPartner& p, AdType adType);
    static bool Ready(const PostBidPartner& p, AdType adType);
    static void Clear(PostBidPartner& p, AdType adType);
    static void Ask(PostBidPartner& p, AdType adType, double bidValue, bool modify,
                    const std::string& from);
    bool AdmobReady(AdType adType) const;

    PostBidSDKConfig _config = PostBidSDKConfig::BuiltIn();
    PostBidRemoteConfigManager _remoteConfig;
    engine::Ref<PostBidPartner> admobDynamicFloor;
    std::vector<engine::Ref<PostBidPartner>> partners;
    Auction _inter = Auction(AdType::Interstitial);
    Auction _rv = Auction(AdType::Rewarded);
    engine::Ref<PostBidPartner> _highestBanPartner;
    double _mediationBanPrice = 0;
    BannerCallback _banCallback;
    int _initializedToken = 0;
    int _rewardReadyToken = 0;
};

}  // namespace QvxSDK::PostBidSDK
