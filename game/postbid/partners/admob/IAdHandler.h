#pragma once
// The format handlers a partner does its per-format work through.
#include <functional>
#include <string>
#include <vector>

#include "game/postbid/core/PostBidPartner.h"

namespace QvxSDK::PostBidSDK {

class IAdHandler {
public:
    virtual ~IAdHandler() = default;
    std::string LocationShowAd;  // the reason of the last show
    double MediationPrice = 0;   // the floor of the last request, per impression
    // The callback is the banners' answer; interstitial and rewarded handlers get none.
    virtual void RequestAds(PostBidPartner::BannerCallback callback, double bidValue,
                            bool modifyBid, const std::string& partner) = 0;
    virtual bool ShowAds(PostBidPartner::ShowCallback callback, const std::string& reason) = 0;
    virtual bool IsAvailable() const = 0;
    // Banners only: the others have nothing to show or hide outside ShowAds.
    virtual bool ShowBannerAds() { return false; }
    virtual bool HideBannerAds() { return false; }
};

class AdmobDynamicFloor;

class IAdmobAdHandler : public IAdHandler {
public:
    explicit IAdmobAdHandler(AdmobDynamicFloor* owner) : admobDynamicFloor(owner) {}
    AdmobDynamicFloor* admobDynamicFloor;
    virtual void DestroyAd() = 0;
    virtual void RegisterEvents() = 0;
    virtual std::vector<std::string> GetIds() const = 0;
    virtual void UpdateKeyAdIndex() {}
};

}  // namespace QvxSDK::PostBidSDK
