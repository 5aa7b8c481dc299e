#include "game/postbid/offlineads/OfflineAdsManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/CrossPromotionAdManager.h"
#include "game/postbid/crosspromo/InternetAvailability.h"
#include "game/postbid/offlineads/OfflineAdsButton.h"
#include "game/postbid/offlineads/StateOfflineAds.h"

namespace OfflineAds {
namespace {

using Provider = OfflineAdsConfig::Provider;
using Bridge = AFramework::Ads::CrossPromotionAdManager;

const OfflineAdsConfig& Config() { return OfflineAdsRuntimeConfig::Current(); }

}  // namespace

bool OfflineAdsManager::IsEnabled() { return Config().IsEnabled(); }
bool OfflineAdsManager::IsEnabled(Provider provider) { return Config().IsEnabled(provider); }

bool OfflineAdsManager::CanShowAds(AdsType adsType) {
    if (!IsEnabled()) return false;
    if (IsEnabled(Provider::PlayGap))
        return adsType == AdsType::Interstitial &&
               OfflineAdsButton::CanShowOfflineInterstitialAds();
    // Cross-promotion videos stand in only while the internet is really out of reach.
    if (IsEnabled(Provider::CrossPromo) &&
        !CrossPromotion::InternetAvailability::IsInternetAvailable()) {
        if (adsType == AdsType::RewardedVideo) return Bridge::IsRewardedAdAvailable();
        if (adsType == AdsType::Interstitial) return Bridge::IsInterstitialAdAvailable();
        return false;
    }
    return false;
}

void OfflineAdsManager::ShowInterstitial(std::function<void(bool)> callback,
                                         const std::string& reason) {
    if (IsEnabled(Provider::PlayGap)) {
        OfflineAdsButton::ShowOfflineInterstitialAds(std::move(callback), reason);
        return;
    }
    if (IsEnabled(Provider::CrossPromo) && Bridge::IsInterstitialAdAvailable()) {
        Bridge::ShowInterstitial(std::move(callback));
        AdsGameHooks::ResetInterTimeCounter(false);
        return;
    }
    engine::Log::Info("OfflineAdsManager ShowInterstitial: no offline ad to show (", reason, ")");
    if (callback) callback(false);
}

void OfflineAdsManager::ShowRewarded(std::function<void(bool)> callback,
                                     const std::string& reason) {
    if (IsEnabled(Provider::CrossPromo) && Bridge::IsRewardedAdAvailable()) {
        Bridge::ShowRewarded(std::move(callback));
        AdsGameHooks::ResetInterTimeCounter(false);
        return;
    }
    engine::Log::Info("OfflineAdsManager ShowRewarded: no offline ad to show (", reason, ")");
    if (callback) callback(false);
}

void OfflineAdsManager::InstallAdsHooks() {
    auto& hooks = AdsGameHooks::Get();
    hooks.offlineCanShowAds = [](AdsType type) { return CanShowAds(type); };
    hooks.offlineShowInterstitial = [](std::function<void(bool)> cb, const std::string& r) {
        ShowInterstitial(std::move(cb), r);
    };
    hooks.offlineShowRewarded = [](std::function<void(bool)> cb, const std::string& r) {
        ShowRewarded(std::move(cb), r);
    };
    hooks.isOfflineAdsScreenPresenting = [] { return StateOfflineAds::IsPresenting(); };
    hooks.offlineInterstitialAmounts = [] {
        return std::pair<int, int>(Config().coinInterValue, Config().starInterValue);
    };
}

}  // namespace OfflineAds
