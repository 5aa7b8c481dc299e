#include "game/ads/PostBidSDKListenerInstaller.h"

#include "engine/core/PerEngine.h"
#include "game/ads/AdsListenerHub.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/connectivity/IPDetector.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/postbid/core/PostBidListener.h"

namespace {
namespace PB = QvxSDK::PostBidSDK;
using L = PB::PostBidListener;

struct Installed {
    bool listener = false;
};
Installed& Done() { return engine::PerEngine<Installed>(); }
}  // namespace

sdk::AnalyticsParams PostBidSDKListenerInstaller::ToAnalyticsParams(
    const PB::Parameters& parameters) {
    sdk::AnalyticsParams out;
    for (const auto& [key, value] : parameters) {
        out[key] = std::visit(
            [](const auto& v) -> sdk::AnalyticsValue {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
                    return static_cast<int64_t>(v);
                else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                    return static_cast<double>(v);
                else
                    return v;
            },
            value);
    }
    return out;
}

int PostBidSDKListenerInstaller::AttributionNetwork(int mediationNetwork) {
    return mediationNetwork >= 1 && mediationNetwork <= 14 ? mediationNetwork : 13;
}

void PostBidSDKListenerInstaller::Install() {
    if (Done().listener) return;
    Done().listener = true;

    L::RemoteConfig::GetBooleanValue().Add([](const std::string& key, bool def) {
        return FirebaseRemoteConfigMgr::GetBooleanValue(key, def);
    });
    L::RemoteConfig::GetLongValue().Add([](const std::string& key, int def) {
        return FirebaseRemoteConfigMgr::GetIntValue(key, def);
    });
    L::RemoteConfig::GetStringValue().Add([](const std::string& key, const std::string& def) {
        return FirebaseRemoteConfigMgr::GetStringValue(key, def);
    });

    L::Analytics::GetCountryCode().Add([] { return IPDetector::Instance().GetCountryCode(); });
    L::Analytics::GetLastLocationShowAd().Add([] { return AdsManager::LastLocationShowAd(); });
    L::Analytics::GetInGameCurrencyAmount().Add([] { return GameData::GetGem(); });
    L::Analytics::Firebase::OnTriggerEvent().Add(
        [](const std::string& name, const PB::Parameters& parameters) {
            TrackingManager::TrackEvent(name, ToAnalyticsParams(parameters));
        });
    L::Analytics::Appsflyer::OnTriggerEvent().Add(
        [](const std::string& name, const PB::Parameters& parameters) {
            TrackingManager::TrackLimitedEvent(name, ToAnalyticsParams(parameters));
        });
    L::Analytics::Appsflyer::OnTriggerEventDUD360().Add(
        [](const std::string& adNetwork, PB::MediationNetwork network, double revenue,
           const std::string& currency, const PB::StringParameters& parameters) {
            sdk::AnalyticsParams p;
            p["ad_network"] = adNetwork;
            p["mediation_network"] =
                static_cast<int64_t>(AttributionNetwork(static_cast<int>(network)));
            p["currency"] = currency;
            p["revenue"] = revenue;
            for (const auto& [key, value] : parameters) p[key] = value;
            TrackingManager::TrackLimitedEvent("ad_revenue", p);
        });

    L::ThreadSafe::Enqueue().Add([](std::function<engine::Routine()> make) {
        if (make) MainThreadDispatcher::Enqueue(make());
    });
    L::ThreadSafe::EnqueueAction().Add(
        [](std::function<void()> action) { MainThreadDispatcher::Enqueue(std::move(action)); });

    using Hub = AdsListenerHub;
    L::AdsListener::AdBanner::OnAdLoaded().Add([] { Hub::Raise(Hub::Get().onBannerLoaded); });
    L::AdsListener::AdBanner::OnAdClicked().Add([] { Hub::Raise(Hub::Get().onBannerClicked); });
    L::AdsListener::AdInterstitial::OnAdDisplayed().Add(
        [] { Hub::Raise(Hub::Get().onInterstitialDisplayed); });
    L::AdsListener::AdInterstitial::OnAdClicked().Add(
        [] { Hub::Raise(Hub::Get().onInterstitialClicked); });
    L::AdsListener::AdInterstitial::OnAdClosed().Add(
        [](const std::string& reason) { Hub::Raise(Hub::Get().onInterstitialClosed, reason); });
    L::AdsListener::AdRewarded::OnAdDisplayed().Add(
        [] { Hub::Raise(Hub::Get().onRewardedDisplayed); });
    L::AdsListener::AdRewarded::OnAdClicked().Add([] { Hub::Raise(Hub::Get().onRewardedClicked); });
    L::AdsListener::AdRewarded::OnAdClosed().Add([](bool success, const std::string& reason) {
        Hub::Raise(Hub::Get().onRewardedClosed, success, reason);
    });
}
