#pragma once
// The partners' ad-unit and placement identifiers: one block per partner, set up with the
// manager and read by the partners through it. The identifiers are deployment values; the
// built-in ones are placeholders of the right shape.
#include <string>
#include <vector>

namespace QvxSDK::PostBidSDK {

class BasePartnerSetting {
public:
    virtual ~BasePartnerSetting() = default;
};

class AdmobDynamicFloorSetting : public BasePartnerSetting {
public:
    std::vector<std::string> AndroidInterstitialIds;
    std::vector<std::string> AndroidRewardedIds;
    std::vector<std::string> AndroidBannerIds;
    std::vector<std::string> IOSInterstitialIds;
    std::vector<std::string> IOSRewardedIds;
    std::vector<std::string> IOSBannerIds;
    std::vector<std::string> TestDeviceIds;  // registered while AdMob test mode is on
};

class BidMachineDirectSetting : public BasePartnerSetting {
public:
    std::string SellerId;
    std::string AndroidBannerPlacementId;
    std::string AndroidInterstitialPlacementId;
    std::string AndroidRewardedPlacementId;
    std::string IOSBannerPlacementId;
    std::string IOSInterstitialPlacementId;
    std::string IOSRewardedPlacementId;
    // The build runs as the Android one.
    const std::string& BannerPlacementId() const { return AndroidBannerPlacementId; }
    const std::string& InterstitialPlacementId() const { return AndroidInterstitialPlacementId; }
    const std::string& RewardedPlacementId() const { return AndroidRewardedPlacementId; }
};

class KnorexPrebidSetting : public BasePartnerSetting {
public:
    std::string ServerHost;
    std::string AndroidAccountId;
    std::string AndroidBannerAdUnitId;
    std::string AndroidInterstitialAdUnitId;
    std::string AndroidRewardedAdUnitId;
    std::string IOSAccountId;
    std::string IOSBannerAdUnitId;
    std::string IOSInterstitialAdUnitId;
    std::string IOSRewardedAdUnitId;
    std::string TestServerHost;
    const std::string& AccountId() const { return AndroidAccountId; }
    const std::string& BannerAdUnitId() const { return AndroidBannerAdUnitId; }
    const std::string& InterstitialAdUnitId() const { return AndroidInterstitialAdUnitId; }
    const std::string& RewardedAdUnitId() const { return AndroidRewardedAdUnitId; }
};

class PostBidSDKConfig {
public:
    AdmobDynamicFloorSetting admobDynamicFloorSetting;
    BidMachineDirectSetting bidMachineDirectSetting;
    KnorexPrebidSetting knorexPrebidSetting;

    // The configuration this build ships with.
    static PostBidSDKConfig BuiltIn();
};

}  // namespace QvxSDK::PostBidSDK
