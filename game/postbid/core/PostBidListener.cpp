/*
 * Gives the host and the SDK one shared place for each delegate slot: an accessor returns a
 * reference to a field, so a handler added through it is the one the SDK's code later finds and
 * invokes. The fields sit in two structs, one for the slots that serve the ad flow and one for the
 * monitor's hooks. Both are fetched per engine, so handlers do not carry over from one engine to
 * the next. No accessor tests or calls its slot; that is left to the caller.
 */
#include "game/postbid/core/PostBidListener.h"

#include "engine/core/PerEngine.h"

namespace QvxSDK::PostBidSDK {

namespace {

using Event = Slot<void(const std::string&, const Parameters&)>;

// A field's signature must match its accessor's return type exactly, because the accessor returns
// a reference to the field itself and not a converted copy.
struct HostSlots {
    Slot<void()> onInitialized;
    Slot<bool(const std::string&, bool)> getBoolean;
    Slot<int(const std::string&, int)> getLong;
    Slot<std::string(const std::string&, const std::string&)> getString;
    // The three share one type, so the compiler would not notice an accessor that returned another
    // back end's slot.
    Event firebase, appsflyer, adjust;
    Slot<void(const std::string&, MediationNetwork, double, const std::string&,
              const StringParameters&)>
        dud360;
    // After the revenue come network, format, currency and placement.
    // EventLogger::TrackEventAdRevenueAdjust takes the currency before the format, and since all
    // are strings a swap would still compile.
    Slot<void(const std::string&, double, const std::string&, const std::string&,
              const std::string&, const std::string&)>
        adjustRevenue;
    Slot<std::string()> countryCode, lastLocation;
    Slot<int()> currency;
    // Carries a function that makes the routine, so the coroutine need not exist until the
    // receiver calls it.
    Slot<void(std::function<engine::Routine()>)> enqueue;
    Slot<void(std::function<void()>)> enqueueAction;
    Slot<void()> rvClicked, rvDisplayed, intClicked, intDisplayed, banClicked, banLoaded;
    Slot<void(bool, const std::string&)> rvClosed;
    Slot<void(const std::string&)> intClosed;
};
HostSlots& H() { return engine::PerEngine<HostSlots>(); }

// Kept apart from HostSlots because these hooks are for watching: PostBidManager reports through
// several of them and goes on unchanged when they are empty.
struct MonitorSlots {
    Slot<void(const std::string&)> remoteConfigUpdated;
    Slot<std::string()> mediationName;
    Slot<void(BiddingStrategy, Status, Partner)> strategyStatus;
    Slot<void(BiddingStrategy, Partner, AdType, Status, const std::string&, const std::string&)>
        formatStatus;
    Slot<void(bool, int)> bannerRefresh;
    Slot<void(AdType, const std::string&, const std::string&)> requestInfo;
    // These run the other way from the reports above: the monitor asks and a handler answers.
    // PostBidManager adds its own handler to postBidReward in Awake and removes it in OnDestroy.
    Slot<bool()> mediationReward, postBidReward;
};
MonitorSlots& M() { return engine::PerEngine<MonitorSlots>(); }

}  // namespace

using L = PostBidListener;

// PostBidManager adds its start-up handler here in Awake, so the host must raise the slot after
// that for the manager to hear it.
Slot<void()>& L::RemoteConfig::OnInitialized() { return H().onInitialized; }
Slot<bool(const std::string&, bool)>& L::RemoteConfig::GetBooleanValue() { return H().getBoolean; }
Slot<int(const std::string&, int)>& L::RemoteConfig::GetLongValue() { return H().getLong; }
Slot<std::string(const std::string&, const std::string&)>& L::RemoteConfig::GetStringValue() {
    return H().getString;
}
Event& L::Analytics::Firebase::OnTriggerEvent() { return H().firebase; }
Event& L::Analytics::Appsflyer::OnTriggerEvent() { return H().appsflyer; }
Slot<void(const std::string&, MediationNetwork, double, const std::string&,
          const StringParameters&)>&
L::Analytics::Appsflyer::OnTriggerEventDUD360() {
    return H().dud360;
}
Event& L::Analytics::Adjust::OnTriggerEvent() { return H().adjust; }
Slot<void(const std::string&, double, const std::string&, const std::string&, const std::string&,
          const std::string&)>&
L::Analytics::Adjust::OnTriggerEventAdRevenue() {
    return H().adjustRevenue;
}
Slot<std::string()>& L::Analytics::GetCountryCode() { return H().countryCode; }
Slot<std::string()>& L::Analytics::GetLastLocationShowAd() { return H().lastLocation; }
Slot<int()>& L::Analytics::GetInGameCurrencyAmount() { return H().currency; }
Slot<void(std::function<engine::Routine()>)>& L::ThreadSafe::Enqueue() { return H().enqueue; }
Slot<void(std::function<void()>)>& L::ThreadSafe::EnqueueAction() { return H().enqueueAction; }
Slot<void()>& L::AdsListener::AdRewarded::OnAdClicked() { return H().rvClicked; }
Slot<void()>& L::AdsListener::AdRewarded::OnAdDisplayed() { return H().rvDisplayed; }
Slot<void(bool, const std::string&)>& L::AdsListener::AdRewarded::OnAdClosed() {
    return H().rvClosed;
}
Slot<void()>& L::AdsListener::AdInterstitial::OnAdClicked() { return H().intClicked; }
Slot<void()>& L::AdsListener::AdInterstitial::OnAdDisplayed() { return H().intDisplayed; }
Slot<void(const std::string&)>& L::AdsListener::AdInterstitial::OnAdClosed() {
    return H().intClosed;
}
Slot<void()>& L::AdsListener::AdBanner::OnAdClicked() { return H().banClicked; }
Slot<void()>& L::AdsListener::AdBanner::OnAdLoaded() { return H().banLoaded; }

Slot<void(const std::string&)>& AdsMonitorListener::OnRemoteConfigUpdated() {
    return M().remoteConfigUpdated;
}
Slot<std::string()>& AdsMonitorListener::GetMediationName() { return M().mediationName; }
Slot<void(BiddingStrategy, Status, Partner)>& AdsMonitorListener::OnUpdateBiddingStrategyStatus() {
    return M().strategyStatus;
}
Slot<void(BiddingStrategy, Partner, AdType, Status, const std::string&, const std::string&)>&
AdsMonitorListener::OnUpdateAdFormatStatus() {
    return M().formatStatus;
}
Slot<void(bool, int)>& AdsMonitorListener::OnUpdateBannerRefreshInfo() { return M().bannerRefresh; }
Slot<void(AdType, const std::string&, const std::string&)>&
AdsMonitorListener::OnUpdateAdFormatRequestInfo() {
    return M().requestInfo;
}
Slot<bool()>& AdsMonitorListener::IsMediationRewardReady() { return M().mediationReward; }
Slot<bool()>& AdsMonitorListener::IsPostBidRewardReady() { return M().postBidReward; }

}  // namespace QvxSDK::PostBidSDK
