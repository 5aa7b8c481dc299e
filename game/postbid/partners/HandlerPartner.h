#pragma once
// A partner that does its per-format work through one handler per format: the manager's calls
// for a format go to that format's handler, and a format without one answers no. The partner
// says which handler serves a format. A partner built with its own id answers a format's price
// only while the remote settings switch that format on for it, and -1 otherwise.
#include <optional>
#include <string>

#include "game/postbid/core/PostBidPartner.h"

namespace QvxSDK::PostBidSDK {

class IAdHandler;

class HandlerPartner : public PostBidPartner {
public:
    double GetCurrentInterPrice() const override;
    double GetCurrentRvPrice() const override;
    double GetCurrentBanPrice() const override;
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
    // priceGate: the partner whose format switches gate the prices; none leaves them as set.
    explicit HandlerPartner(std::optional<Partner> priceGate = std::nullopt)
        : _priceGate(priceGate) {}
    // The handler of a format; none when the partner has not made one.
    virtual IAdHandler* HandlerOf(AdType adType) const = 0;

    // The player's country, when the host has one, into an attribution record.
    static void AddCountryCode(StringParameters& attribution);
    // The attribution events of an impression the partner sold itself, in US dollars: the
    // format's record for revenueNetwork, and the revenue for trackingName.
    static void TrackOwnSaleAttribution(const std::string& format, double price,
                                        const std::string& revenueNetwork,
                                        const std::string& trackingName);

private:
    double PriceIfEnabled(AdType adType, double price) const;

    std::optional<Partner> _priceGate;
};

}  // namespace QvxSDK::PostBidSDK
