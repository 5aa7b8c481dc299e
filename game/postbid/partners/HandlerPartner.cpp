#include "game/postbid/partners/HandlerPartner.h"

#include <utility>

#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/partners/admob/IAdHandler.h"

namespace QvxSDK::PostBidSDK {

double HandlerPartner::PriceIfEnabled(AdType adType, double price) const {
    if (!_priceGate) return price;
    const auto* s = RemoteSettings();
    return s && s->IsAdFormatEnabled(adType, *_priceGate) ? price : -1;
}
double HandlerPartner::GetCurrentInterPrice() const {
    return PriceIfEnabled(AdType::Interstitial, currentInterPrice);
}
double HandlerPartner::GetCurrentRvPrice() const {
    return PriceIfEnabled(AdType::Rewarded, currentRvPrice);
}
double HandlerPartner::GetCurrentBanPrice() const {
    return PriceIfEnabled(AdType::Banner, currentBanPrice);
}

void HandlerPartner::RequestRewardedAds(double bidValue, bool modifyBid,
                                        const std::string& partner) {
    if (IAdHandler* h = HandlerOf(AdType::Rewarded))
        h->RequestAds(nullptr, bidValue, modifyBid, partner);
}
void HandlerPartner::RequestInterstitialAds(double bidValue, bool modifyBid,
                                            const std::string& partner) {
    if (IAdHandler* h = HandlerOf(AdType::Interstitial))
        h->RequestAds(nullptr, bidValue, modifyBid, partner);
}
void HandlerPartner::RequestBannerAds(BannerCallback callback, double bidValue, bool modifyBid,
                                      const std::string& partner) {
    if (IAdHandler* h = HandlerOf(AdType::Banner))
        h->RequestAds(std::move(callback), bidValue, modifyBid, partner);
}

bool HandlerPartner::IsRewardedAdsAvailable() const {
    const IAdHandler* h = HandlerOf(AdType::Rewarded);
    return h && h->IsAvailable();
}
bool HandlerPartner::IsInterstitialAvailable() const {
    const IAdHandler* h = HandlerOf(AdType::Interstitial);
    return h && h->IsAvailable();
}
bool HandlerPartner::ShowRewardedAds(ShowCallback callback, const std::string& reason) {
    IAdHandler* h = HandlerOf(AdType::Rewarded);
    return h && h->ShowAds(std::move(callback), reason);
}
bool HandlerPartner::ShowInterstitialAds(ShowCallback callback, const std::string& reason) {
    IAdHandler* h = HandlerOf(AdType::Interstitial);
    return h && h->ShowAds(std::move(callback), reason);
}
bool HandlerPartner::ShowBannerAds() {
    IAdHandler* h = HandlerOf(AdType::Banner);
    return h && h->ShowBannerAds();
}
bool HandlerPartner::HideBannerAds() {
    IAdHandler* h = HandlerOf(AdType::Banner);
    return h && h->HideBannerAds();
}

void HandlerPartner::AddCountryCode(StringParameters& attribution) {
    auto& country = PostBidListener::Analytics::GetCountryCode();
    if (country.Empty()) return;
    const std::string code = country.Invoke();
    if (!code.empty()) attribution.Set(AdRevenueScheme::COUNTRY, code);
}

void HandlerPartner::TrackOwnSaleAttribution(const std::string& format, double price,
                                             const std::string& revenueNetwork,
                                             const std::string& trackingName) {
    StringParameters attribution;
    attribution.Set(AdRevenueScheme::AD_TYPE, format);
    attribution.Set("af_quantity", "1");
    AddCountryCode(attribution);
    EventLogger::TrackEventDUD360Appsflyer(attribution, price, revenueNetwork, "USD",
                                           MediationNetwork::Custom);
    EventLogger::TrackEventAdRevenueAdjust(price, trackingName, "USD", format, "");
}

}  // namespace QvxSDK::PostBidSDK
