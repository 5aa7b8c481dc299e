#include "game/postbid/core/EventLogger.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/PerEngine.h"
#include "game/postbid/core/PostBidListener.h"

namespace QvxSDK::PostBidSDK {

namespace {

using A = PostBidListener::Analytics;

struct LoggerTable {
    std::optional<std::map<EventLoggerType, std::shared_ptr<IEventLogger>>> loggers;
};
LoggerTable& T() { return engine::PerEngine<LoggerTable>(); }

template <class L>
L* Logger(EventLoggerType type) {
    auto& table = T().loggers;
    if (!table) return nullptr;
    auto it = table->find(type);
    return it == table->end() ? nullptr : dynamic_cast<L*>(it->second.get());
}

template <class S, class... Args>
void Forward(S& slot, const Args&... args) {
    if (!slot.Empty()) slot.Invoke(args...);
}

}  // namespace

// ---- loggers ----

void FirebaseEventLogger::LogEvent(const std::string& eventName) {
    LogEvent(eventName, Parameters{});
}
void FirebaseEventLogger::LogEvent(const std::string& eventName, const Parameters& parameters) {
    Forward(A::Firebase::OnTriggerEvent(), eventName, parameters);
}

void AppsflyerEventLogger::LogEvent(const std::string& eventName) {
    Forward(A::Appsflyer::OnTriggerEvent(), eventName, Parameters{});
}
void AppsflyerEventLogger::LogEvent(const std::string& eventName, const Parameters& parameters) {
    Forward(A::Appsflyer::OnTriggerEvent(), eventName, parameters);
}
void AppsflyerEventLogger::LogEventDUD360(const std::optional<StringParameters>& parameters,
                                          double revenue, const std::string& adNetwork,
                                          const std::string& currencyCode,
                                          MediationNetwork network) {
    if (!parameters) return;
    Forward(A::Appsflyer::OnTriggerEventDUD360(), adNetwork, network, revenue, currencyCode,
            *parameters);
}

void AdjustEventLogger::LogEvent(const std::string& eventName) {
    Forward(A::Adjust::OnTriggerEvent(), eventName, Parameters{});
}
void AdjustEventLogger::LogEvent(const std::string& eventName, const Parameters& parameters) {
    Forward(A::Adjust::OnTriggerEvent(), eventName, parameters);
}
void AdjustEventLogger::LogEventAdRevenue(const std::string& source, double revenue,
                                          const std::string& adNetwork, const std::string& adFormat,
                                          const std::string& currencyCode,
                                          const std::string& adPlacement) {
    Forward(A::Adjust::OnTriggerEventAdRevenue(), source, revenue, adNetwork, adFormat,
            currencyCode, adPlacement);
}

// ---- routing ----

void EventLogger::Init() {
    auto& table = T().loggers;
    if (table) return;
    table.emplace();
    (*table)[EventLoggerType::Firebase] = std::make_shared<FirebaseEventLogger>();
    (*table)[EventLoggerType::Appsflyer] = std::make_shared<AppsflyerEventLogger>();
    (*table)[EventLoggerType::Adjust] = std::make_shared<AdjustEventLogger>();
}

bool EventLogger::IsInitialized() { return T().loggers.has_value(); }

void EventLogger::TrackEvent(const std::string& eventName,
                             const std::optional<Parameters>& parameters,
                             const std::vector<EventLoggerType>& services) {
    for (EventLoggerType type : services) {
        IEventLogger* logger = Logger<IEventLogger>(type);
        if (!logger) continue;
        if (parameters)
            logger->LogEvent(eventName, *parameters);
        else
            logger->LogEvent(eventName);
    }
}

void EventLogger::TrackEventDUD360Appsflyer(const std::optional<StringParameters>& parameters,
                                            double revenue, const std::string& adNetwork,
                                            const std::string& currencyCode,
                                            MediationNetwork network) {
    if (auto* logger = Logger<AppsflyerEventLogger>(EventLoggerType::Appsflyer))
        logger->LogEventDUD360(parameters, revenue, adNetwork, currencyCode, network);
}

void EventLogger::TrackEventAdRevenueAdjust(double revenue, const std::string& adNetwork,
                                            const std::string& currencyCode,
                                            const std::string& adFormat,
                                            const std::string& adPlacement) {
    if (auto* logger = Logger<AdjustEventLogger>(EventLoggerType::Adjust))
        logger->LogEventAdRevenue("postbid_sdk", revenue, adNetwork, adFormat, currencyCode,
                                  adPlacement);
}

// ---- parameter strategies ----

std::optional<std::string> IAdParameterStrategy::GetLastLocationShowAd() {
    auto& slot = A::GetLastLocationShowAd();
    if (slot.Empty()) return std::nullopt;
    return slot.Invoke();
}

namespace {
std::string Location() { return IAdParameterStrategy::GetLastLocationShowAd().value_or(""); }
std::string Or(const std::optional<std::string>& s) { return s.value_or(""); }

// The record's member of that name, when its type has one: its value, or empty.
void AddCreativeId(Parameters& p, const Reflectable& record, const char* member) {
    if (ReflectionHelper::HasFieldOrProperty(&record, member))
        p.Set("creative_id", ReflectionHelper::GetValue(&record, member).value_or(""));
}
}  // namespace

Parameters AdmobStrategy::CreateParameters(const Reflectable& record) const {
    const auto& info = static_cast<const BaseAdInfo&>(record);
    Parameters p;
    p.Set("instance_id", Or(info.InstanceId));
    p.Set("location", Location());
    p.Set("ad_format", Or(info.AdFormat));
    p.Set("ad_network", Or(info.AdNetwork));
    return p;
}

Parameters BidMachineStrategy::CreateParameters(const Reflectable& record) const {
    const auto& info = static_cast<const BaseAdInfo&>(record);
    Parameters p;
    p.Set("creative_id", Or(info.CreativeId));
    p.Set("location", Location());
    p.Set("ad_format", Or(info.AdFormat));
    p.Set("ad_network", Or(info.AdNetwork));
    return p;
}

Parameters IronSourceStrategy::CreateParameters(const Reflectable& record) const {
    const auto& info = static_cast<const MediationImpressionData&>(record);
    Parameters p;
    p.Set("auction_id", info.auctionId);
    p.Set("instance_id", info.instanceId);
    p.Set("location", Location());
    p.Set("ad_format", info.adUnit);
    p.Set("ad_network", info.adNetwork);
    AddCreativeId(p, record, "creativeId");
    return p;
}

Parameters LevelPlayStrategy::CreateParameters(const Reflectable& record) const {
    const auto& info = static_cast<const MediationAdInfo&>(record);
    Parameters p;
    p.Set("auction_id", info.AuctionId);
    p.Set("instance_id", info.InstanceId);
    p.Set("location", Location());
    p.Set("ad_format", info.AdUnitId);
    p.Set("ad_network", info.AdNetwork);
    AddCreativeId(p, record, "CreativeId");
    return p;
}

bool AdParameterStrategyResolver::TryCreateParameters(const Reflectable* record,
                                                      std::optional<Parameters>& parameters) {
    // Built on first use; the same for the whole process.
    static const std::unordered_map<std::type_index, std::shared_ptr<IAdParameterStrategy>>
        strategies = {
            {typeid(MediationImpressionData), std::make_shared<IronSourceStrategy>()},
            {typeid(MediationAdInfo), std::make_shared<LevelPlayStrategy>()},
            {typeid(AdmobAdInfo), std::make_shared<AdmobStrategy>()},
            {typeid(BidMachineAdInfo), std::make_shared<BidMachineStrategy>()},
            {typeid(KnorexAdInfo), std::make_shared<KnorexStrategy>()},
        };
    parameters.reset();
    if (!record) return false;
    auto it = strategies.find(typeid(*record));
    if (it == strategies.end()) return false;
    parameters = it->second->CreateParameters(*record);
    return true;
}

}  // namespace QvxSDK::PostBidSDK

namespace QvxSDK::Tracking {

void EventTracking::Track(const char* eventName, const PostBidSDK::Reflectable* record) {
    std::optional<PostBidSDK::Parameters> parameters;
    if (!PostBidSDK::AdParameterStrategyResolver::TryCreateParameters(record, parameters)) return;
    PostBidSDK::EventLogger::TrackEvent(eventName, parameters,
                                        {PostBidSDK::EventLoggerType::Firebase});
}

}  // namespace QvxSDK::Tracking
