#pragma once
// Resource analytics of boosters and rewards, as "resource_change" lines.
#include "game/analytics/EventTracking.h"

namespace EventTracking {

class BoosterTrackingHelper {
public:
    // A booster used in the level: sink, "use", at "gameplay".
    static void TrackUse(ItemType itemType, int amount, int level);
    // A booster taken before the level: sink, "use", at the given placement.
    static void TrackUsePrePlay(ItemType itemType, ItemIDSink sinkPlacement, int amount,
                                int levelNumber);
    // A reward received: source, "claim", from `source`.
    static void TrackClaim(ItemIDSource source, ItemType itemType, int amount, int level,
                           bool isTime);
    // Items bought for coins: a source line for the items and a sink line for the coins.
    static void TrackBuy(ItemType itemType, ItemIDSource source, ItemIDSink sink, int quantity,
                         int coinPrice, int level, bool isTime);
};

}  // namespace EventTracking
