/*
 * Fills the built-in identifiers for the three partner blocks, Android and iOS side by side, and
 * returns them as one value. The manager starts with this configuration until SetConfig replaces
 * it, and PostBidPartner::SdkConfig falls back to it when no manager runs.
 */
#include "game/postbid/core/PostBidSDKConfig.h"

namespace QvxSDK::PostBidSDK {

PostBidSDKConfig PostBidSDKConfig::BuiltIn() {
    PostBidSDKConfig c;
    // A reference into c, as are bm and knx below; a copy here would lose the assignments.
    auto& admob = c.admobDynamicFloorSetting;
    // Three interstitial units for the rotation, one unit for each other format.
    admob.AndroidInterstitialIds = {"tessera-admob-android-inter-0",
                                    "tessera-admob-android-inter-1",
                                    "tessera-admob-android-inter-2"};
    // Even a single unit is kept as a list, so units can be added without changing the type.
    admob.AndroidRewardedIds = {"tessera-admob-android-rewarded-0"};
    admob.AndroidBannerIds = {"tessera-admob-android-banner-0"};
    admob.IOSInterstitialIds = {"tessera-admob-ios-inter-0", "tessera-admob-ios-inter-1",
                                "tessera-admob-ios-inter-2"};
    admob.IOSRewardedIds = {"tessera-admob-ios-rewarded-0"};
    admob.IOSBannerIds = {"tessera-admob-ios-banner-0"};
    admob.TestDeviceIds = {"tessera-test-device-0", "tessera-test-device-1"};

    // The placement accessors of this block return the Android values; the iOS ones are reached by
    // field.
    auto& bm = c.bidMachineDirectSetting;
    bm.SellerId = "tessera-bm-seller";
    bm.AndroidBannerPlacementId = "tessera-bm-android-banner";
    bm.AndroidInterstitialPlacementId = "tessera-bm-android-inter";
    bm.AndroidRewardedPlacementId = "tessera-bm-android-rewarded";
    bm.IOSBannerPlacementId = "tessera-bm-ios-banner";
    bm.IOSInterstitialPlacementId = "tessera-bm-ios-inter";
    bm.IOSRewardedPlacementId = "tessera-bm-ios-rewarded";

    auto& knx = c.knorexPrebidSetting;
    knx.ServerHost = "https://prebid.knorex.example.com/openrtb2/auction";
    knx.AndroidAccountId = "tessera-knx-android-account";
    knx.AndroidBannerAdUnitId = "tessera-knx-android-banner";
    knx.AndroidInterstitialAdUnitId = "tessera-knx-android-inter";
    knx.AndroidRewardedAdUnitId = "tessera-knx-android-rewarded";
    knx.IOSAccountId = "tessera-knx-ios-account";
    knx.IOSBannerAdUnitId = "tessera-knx-ios-banner";
    knx.IOSInterstitialAdUnitId = "tessera-knx-ios-inter";
    knx.IOSRewardedAdUnitId = "tessera-knx-ios-rewarded";
    // Kept beside ServerHost, so both hosts are available and neither overwrites the other.
    knx.TestServerHost = "https://prebid-staging.knorex.example.com/openrtb2/auction";
    return c;
}

}  // namespace QvxSDK::PostBidSDK
