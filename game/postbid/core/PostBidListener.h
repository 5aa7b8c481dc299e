#pragma once
// The post-bid SDK's only ways to its host: delegate slots that the host fills at ad start-up
// (remote-configuration getters, analytics back ends, facts about the player, the main-thread
// queue, the host's ad listeners). Every slot starts empty with each engine; callers in the SDK
// skip an empty slot.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/postbid/core/Parameters.h"
#include "game/postbid/core/PostBidTypes.h"
#include "game/postbid/core/Slot.h"

namespace QvxSDK::PostBidSDK {

struct PostBidListener {
    struct RemoteConfig {
        // Raised by the host when its remote configuration is ready.
        static Slot<void()>& OnInitialized();
        // Each answers the remote value, or the default while none is fetched.
        static Slot<bool(const std::string& key, bool defaultValue)>& GetBooleanValue();
        static Slot<int(const std::string& key, int defaultValue)>& GetLongValue();
        static Slot<std::string(const std::string& key, const std::string& defaultValue)>&
        GetStringValue();
    };

    struct Analytics {
        struct Firebase {
            static Slot<void(const std::string& eventName, const Parameters& parameters)>&
            OnTriggerEvent();
        };
        struct Appsflyer {
            static Slot<void(const std::string& eventName, const Parameters& parameters)>&
            OnTriggerEvent();
            // One ad-revenue record with the attribution service.
            static Slot<void(const std::string& adNetwork, MediationNetwork network, double revenue,
                             const std::string& currencyCode, const StringParameters& parameters)>&
            OnTriggerEventDUD360();
        };
        struct Adjust {
            static Slot<void(const std::string& eventName, const Parameters& parameters)>&
            OnTriggerEvent();
            static Slot<void(const std::string& source, double revenue,
                             const std::string& adNetwork, const std::string& adFormat,
                             const std::string& currencyCode, const std::string& adPlacement)>&
            OnTriggerEventAdRevenue();
        };
        static Slot<std::string()>& GetCountryCode();
        static Slot<std::string()>& GetLastLocationShowAd();
        static Slot<int()>& GetInGameCurrencyAmount();
    };

    struct ThreadSafe {
        // Runs the routine the maker gives on the main thread.
        static Slot<void(std::function<engine::Routine()> makeRoutine)>& Enqueue();
        // Runs the action on the main thread, in order. May be raised from any thread.
        static Slot<void(std::function<void()> action)>& EnqueueAction();
    };

    struct AdsListener {
        struct AdRewarded {
            static Slot<void()>& OnAdClicked();
            static Slot<void()>& OnAdDisplayed();
            static Slot<void(bool success, const std::string& reason)>& OnAdClosed();
        };
        struct AdInterstitial {
            static Slot<void()>& OnAdClicked();
            static Slot<void()>& OnAdDisplayed();
            static Slot<void(const std::string& reason)>& OnAdClosed();
        };
        struct AdBanner {
            static Slot<void()>& OnAdClicked();
            static Slot<void()>& OnAdLoaded();
        };
    };
};

// The debug hooks a monitor overlay listens to; nothing in the ad flow depends on them.
struct AdsMonitorListener {
    static Slot<void(const std::string& json)>& OnRemoteConfigUpdated();
    static Slot<std::string()>& GetMediationName();
    static Slot<void(BiddingStrategy, Status, Partner)>& OnUpdateBiddingStrategyStatus();
    static Slot<void(BiddingStrategy, Partner, AdType, Status, const std::string& network,
                     const std::string& value)>&
    OnUpdateAdFormatStatus();
    static Slot<void(bool manual, int rate)>& OnUpdateBannerRefreshInfo();
    static Slot<void(AdType, const std::string& waitTime, const std::string& requestTime)>&
    OnUpdateAdFormatRequestInfo();
    static Slot<bool()>& IsMediationRewardReady();
    static Slot<bool()>& IsPostBidRewardReady();
};

}  // namespace QvxSDK::PostBidSDK
