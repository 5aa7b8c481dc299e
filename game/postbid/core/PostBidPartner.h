#pragma once
// The base of every bidding partner: how the manager asks a partner for a bid, how the partner
// reports its price and tells that it has answered, how its ads are shown, and the auction
// events it sends.
//
// A price per format is 0 while a request of that format is pending, -1 once the partner has
// answered without a bid, failed or does not take part, and otherwise the bid per impression,
// kept with single precision. A refusal or failure is always an answer (-1 and the callback).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/postbid/core/Parameters.h"
#include "game/postbid/core/PostBidSDKConfig.h"
#include "game/postbid/core/PostBidSettings.h"
#include "game/postbid/core/PostBidTypes.h"

namespace QvxSDK::PostBidSDK {

class PostBidPartner : public engine::Behaviour {
public:
    // Called by the partner with itself each time it has answered a request of the format.
    using BidReturned = std::function<void(PostBidPartner*)>;
    // A banner answer: the partner whose banner loaded, or none.
    using BannerCallback = std::function<void(PostBidPartner*)>;
    using ShowCallback = std::function<void(bool)>;

    // Starts the partner's SDK; called after each settings load.
    virtual void Init() {}
    virtual double GetCurrentInterPrice() const { return currentInterPrice; }
    virtual double GetCurrentRvPrice() const { return currentRvPrice; }
    virtual double GetCurrentBanPrice() const { return currentBanPrice; }
    virtual std::string GetTrackingName() const { return ""; }
    // The settings enable the partner for the format and its SDK is ready.
    virtual bool CheckCanUsePostBid(AdType adType) const;
    virtual void ClearRequestRewardedAds() {}
    // bidValue: the floor per impression; partner: "mediation" or the best partner's tracking
    // name when the AdMob dynamic floor is asked again.
    virtual void RequestRewardedAds(double bidValue, bool modifyBid, const std::string& partner);
    virtual bool IsRewardedAdsAvailable() const { return false; }
    virtual bool ShowRewardedAds(ShowCallback callback, const std::string& reason);
    virtual void ClearRequestInterstitialAds() {}
    virtual void RequestInterstitialAds(double bidValue, bool modifyBid,
                                        const std::string& partner);
    virtual bool IsInterstitialAvailable() const { return false; }
    virtual bool ShowInterstitialAds(ShowCallback callback, const std::string& reason);
    virtual void RequestBannerAds(BannerCallback callback, double bidValue, bool modifyBid,
                                  const std::string& partner);
    virtual bool ShowBannerAds() { return false; }
    virtual bool HideBannerAds() { return false; }
    // The base only logs that the partner does not take a UID2 token.
    virtual void SetUID2(const std::string& uid);

    // Installed once by the manager.
    void SetBidReturnedCallbacks(BidReturned inter, BidReturned rv, BidReturned ban);

    // Stores the price (as a 32-bit float) of Rewarded, Interstitial or Banner.
    void SetCurrentPrice(AdType adType, float price);
    // "rv", "int", and "ban" for Banner and any other value.
    static std::string GetFormatTrackingName(AdType adType);
    // "rewarded_video", "interstitial", "banner"; "unknown" for any other value.
    static std::string GetFormatPaidAdsName(AdType adType);
    // For interstitial and rewarded, while a manager runs and holds a competing mediation ad:
    // "postbid_ad_network" (its network, empty when missing) and "postbid_value" (its revenue,
    // 0 when missing).
    static void AddPostBidValue(AdType adType, Parameters& parameters);

    // The auction events, to the Firebase logger.
    void TrackSend(AdType adType, double bidValue, const std::string& bidFromPartner) const;
    void TrackResponse(AdType adType, bool success, double bidValue, double bidResponse,
                       const std::string& bidFromPartner,
                       const std::optional<std::string>& reason) const;
    void TrackShown(AdType adType, double bidValue, double winBidValue,
                    const std::string& bidFromPartner) const;

    // The partner's own class name (the last part of its type's name).
    std::string ClassName() const;

    // The running manager's remote settings (none without a manager) and its configuration
    // (the built-in one without a manager).
    static const PostBidRemoteConfigManager* RemoteSettings();
    static const PostBidSDKConfig& SdkConfig();

protected:
    // Tells the manager that the format's request has been answered.
    void ReturnBid(AdType adType);

    double currentInterPrice = 0;
    double currentRvPrice = 0;
    double currentBanPrice = 0;
    BidReturned bidInterReturnedCallback;
    BidReturned bidRvReturnedCallback;
    BidReturned bidBanReturnedCallback;
};

}  // namespace QvxSDK::PostBidSDK
