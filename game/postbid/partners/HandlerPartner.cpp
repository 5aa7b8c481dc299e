#include "game/postbid/partners/HandlerPartner.h"

#include <utility>

#include "game/postbid/partners/admob/IAdHandler.h"

namespace QvxSDK::PostBidSDK {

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

}  // namespace QvxSDK::PostBidSDK
