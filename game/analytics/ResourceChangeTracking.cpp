#include "game/analytics/ResourceChangeTracking.h"

#include "game/analytics/TrackingManager.h"

namespace EventTracking {
namespace {

sdk::AnalyticsParams Line(const char* flow, std::string itemType, std::string itemID, int amount,
                          ItemType currency, int level, bool isTime) {
    return {{"flowType", std::string(flow)},
            {"itemType", std::move(itemType)},
            {"itemID", std::move(itemID)},
            {"currency", ToText(currency)},
            {"amount", int64_t{amount}},
            {"level", int64_t{level}},
            {"isTime", isTime}};
}

}  // namespace

void ResourceChangeTracking::TrackSinkDefault(SinkType itemType, ItemIDSink itemID, int amount,
                                              ItemType currency, int level) {
    TrackingManager::TrackEvent("resource_change", Line("sink", ToText(itemType), ToText(itemID),
                                                        amount, currency, level, false));
}

void ResourceChangeTracking::TrackSourceDefault(SourceType itemType, ItemIDSource itemID,
                                                int amount, ItemType currency, int level,
                                                bool isTime) {
    TrackingManager::TrackEvent("resource_change", Line("source", ToText(itemType), ToText(itemID),
                                                        amount, currency, level, isTime));
}

void ResourceChangeTracking::TrackSinkTimed(SinkType itemType, ItemIDSink itemID,
                                            ItemIDSource sourceID, int amount, ItemType currency,
                                            int level, bool isTime) {
    auto params = Line("sink", ToText(itemType), ToText(itemID), amount, currency, level, isTime);
    params["sourceItemID"] = ToText(sourceID);
    TrackingManager::TrackEvent("resource_change", params);
}

}  // namespace EventTracking
