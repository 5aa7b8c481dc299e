#pragma once
// The SDK's analytics: EventLogger routes each event to the back-end loggers it names, each of
// which hands it to the matching host slot of PostBidListener::Analytics; ad-revenue records go
// to the attribution and Adjust slots by their own routes. Nothing is sent before Init (the
// manager calls it when its settings load), and an empty host slot drops the event.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/postbid/core/AdInfo.h"
#include "game/postbid/core/Parameters.h"
#include "game/postbid/core/PostBidTypes.h"

namespace QvxSDK::PostBidSDK {

enum class EventLoggerType { Firebase = 0, Appsflyer = 1, Adjust = 2 };

class IEventLogger {
public:
    virtual ~IEventLogger() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;
    virtual void PrintEvent(const std::string& eventName, const Parameters& parameters) = 0;
};

class FirebaseEventLogger : public IEventLogger {
public:
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    void PrintEvent(const std::string&, const Parameters&) override {}
};

class AppsflyerEventLogger : public IEventLogger {
public:
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    void PrintEvent(const std::string&, const Parameters&) override {}
    // Sends nothing without parameters.
    void LogEventDUD360(const std::optional<StringParameters>& parameters, double revenue,
                        const std::string& adNetwork, const std::string& currencyCode,
                        MediationNetwork network);
};

class AdjustEventLogger : public IEventLogger {
public:
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    void PrintEvent(const std::string&, const Parameters&) override {}
    void LogEventAdRevenue(const std::string& source, double revenue, const std::string& adNetwork,
                           const std::string& adFormat, const std::string& currencyCode,
                           const std::string& adPlacement);
};

class EventLogger {
public:
    // Builds the logger table once; later calls do nothing.
    static void Init();
    static bool IsInitialized();
    // For each listed service in order that has a logger: the event with its parameters, or
    // without when there are none.
    static void TrackEvent(const std::string& eventName,
                           const std::optional<Parameters>& parameters,
                           const std::vector<EventLoggerType>& services);
    static void TrackEventDUD360Appsflyer(const std::optional<StringParameters>& parameters,
                                          double revenue, const std::string& adNetwork,
                                          const std::string& currencyCode,
                                          MediationNetwork network);
    // Reaches Adjust with the source "postbid_sdk".
    static void TrackEventAdRevenueAdjust(double revenue, const std::string& adNetwork,
                                          const std::string& currencyCode,
                                          const std::string& adFormat,
                                          const std::string& adPlacement);
};

// Builds the parameters of a life-cycle event from an ad-info record.
class IAdParameterStrategy {
public:
    virtual ~IAdParameterStrategy() = default;
    virtual Parameters CreateParameters(const Reflectable& record) const = 0;
    // The host's name of the place that last asked for an ad; none without the slot.
    static std::optional<std::string> GetLastLocationShowAd();
};

class AdmobStrategy : public IAdParameterStrategy {
public:
    Parameters CreateParameters(const Reflectable& record) const override;
};
class BidMachineStrategy : public IAdParameterStrategy {
public:
    Parameters CreateParameters(const Reflectable& record) const override;
};
class KnorexStrategy : public BidMachineStrategy {};
class IronSourceStrategy : public IAdParameterStrategy {
public:
    Parameters CreateParameters(const Reflectable& record) const override;
};
class LevelPlayStrategy : public IAdParameterStrategy {
public:
    Parameters CreateParameters(const Reflectable& record) const override;
};

class AdParameterStrategyResolver {
public:
    // True and the map when a strategy is registered for the record's exact type (a derived
    // type does not fall back to its base's); false for no record or another type.
    static bool TryCreateParameters(const Reflectable* record,
                                    std::optional<Parameters>& parameters);
};

}  // namespace QvxSDK::PostBidSDK

namespace QvxSDK::Tracking {

// The life-cycle events of partner ads, to the Firebase logger only; a record no strategy
// takes sends nothing.
class EventTracking {
public:
    template <class T>
    static bool GetParameters(const T& record, std::optional<PostBidSDK::Parameters>& parameters) {
        return PostBidSDK::AdParameterStrategyResolver::TryCreateParameters(&record, parameters);
    }
    template <class T>
    static void TrackEventAdStart(const T& record) {
        Track("ad_start", &record);
    }
    template <class T>
    static void TrackEventAdEnd(const T& record) {
        Track("ad_end", &record);
    }
    template <class T>
    static void TrackEventAdClick(const T& record) {
        Track("user_ad_click", &record);
    }

private:
    static void Track(const char* eventName, const PostBidSDK::Reflectable* record);
};

}  // namespace QvxSDK::Tracking
