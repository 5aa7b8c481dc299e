#pragma once
// Uses of boosters out of a time-limited (unlimited-use) grant.
#include "game/analytics/EventTracking.h"

namespace EventTracking {

class BoosterTimeBasedTrackingHelper {
public:
    // One sink line at `sinkPlacement` with "sourceItemID" = `sourcePlacement`.
    static void TrackUse(ItemType itemType, SinkType sinkType, ItemIDSink sinkPlacement,
                         ItemIDSource sourcePlacement, int amount, int levelNumber, bool isTime);
};

}  // namespace EventTracking
