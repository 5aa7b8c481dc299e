#pragma once
// The "resource_change" event: one resource moving in (flow "source") or out (flow "sink").
// Parameters: "flowType", "itemType" (why), "itemID" (where), "currency" (what), "amount",
// "level" (the level number the player sees) and "isTime" (a time-limited item).
#include "game/analytics/EventTracking.h"

namespace EventTracking {

class ResourceChangeTracking {
public:
    static void TrackSinkDefault(SinkType itemType, ItemIDSink itemID, int amount,
                                 ItemType currency, int level);
    static void TrackSourceDefault(SourceType itemType, ItemIDSource itemID, int amount,
                                   ItemType currency, int level, bool isTime);
    // The sink line with the time flag, for uses out of a time-limited grant; `sourceID` is
    // where that grant came from, sent as "sourceItemID".
    static void TrackSinkTimed(SinkType itemType, ItemIDSink itemID, ItemIDSource sourceID,
                               int amount, ItemType currency, int level, bool isTime);
};

}  // namespace EventTracking
