#include "game/analytics/BoosterTimeBasedTrackingHelper.h"

#include "game/analytics/ResourceChangeTracking.h"

namespace EventTracking {

void BoosterTimeBasedTrackingHelper::TrackUse(ItemType itemType, SinkType sinkType,
                                              ItemIDSink sinkPlacement,
                                              ItemIDSource sourcePlacement, int amount,
                                              int levelNumber, bool isTime) {
    ResourceChangeTracking::TrackSinkTimed(sinkType, sinkPlacement, sourcePlacement, amount,
                                           itemType, levelNumber, isTime);
}

}  // namespace EventTracking
