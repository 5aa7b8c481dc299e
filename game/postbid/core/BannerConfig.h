#pragma once
// Manual banner refresh: written by the host's remote configuration after each fetch
// ("BannerManualEnable", "BannerManualRefreshRate") and read by the host's banner handler. The
// post-bid manager puts a rate below 1 back to 15 when its settings load. Each engine starts
// from the defaults.
namespace QvxSDK::PostBidSDK {

struct BannerConfig {
    static constexpr int DefaultBannerManualRefreshRate = 15;
    static constexpr bool DefaultBannerManualEnable = false;
    static int& BannerManualRefreshRate;  // seconds between manual refreshes
    static bool& BannerManualEnable;
};

}  // namespace QvxSDK::PostBidSDK
