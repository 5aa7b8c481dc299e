#pragma once
// A partner that does its per-format work through one handler per format: the manager's calls
// for a format go to that format's handler, and a format without one answers no. The partner
// says which handler serves a format.
#include <string>

#include "game/postbid/core/PostBidPartner.h"

namespace QvxSDK::PostBidSDK {

class IAdHandler;

class HandlerPartner : public PostBidPartner {
public:
    void ClearRequestRewardedAds() override { SetCurrentPrice(AdType::Rewarded, 0); }
    void ClearRequestInterstitialAds() override { SetCurrentPrice(AdType::Interstitial, 0); }
    void RequestRewardedAds(double bidValue, bool modifyBid, const std::string& partner) override;
    void RequestInterstitialAds(double bidValue, bool modifyBid,
                                const std::string& partner) override;
    void RequestBannerAds(BannerCallback callback, double bidValue, bool modifyBid,
                          const std::string& partner) override;
    bool IsRewardedAdsAvailable() const override;
    bool IsInterstitialAvailable() const override;
    bool ShowRewardedAds(ShowCallback callback, const std::string& reason) override;
    bool ShowInterstitialAds(ShowCallback callback, const std::string& reason) override;
    bool ShowBannerAds() override;
    bool HideBannerAds() override;

protected:
    // The handler of a format; none when the partner has not made one.
    virtual IAdHandler* HandlerOf(AdType adType) const = 0;
};

}  // namespace QvxSDK::PostBidSDK
