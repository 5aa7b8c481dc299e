#include "game/analytics/BoosterTrackingHelper.h"

#include "game/analytics/ResourceChangeTracking.h"

namespace EventTracking {

void BoosterTrackingHelper::TrackUse(ItemType itemType, int amount, int level) {
    ResourceChangeTracking::TrackSinkDefault(SinkType::Use, ItemIDSink::Gameplay, amount, itemType,
                                             level);
}

void BoosterTrackingHelper::TrackUsePrePlay(ItemType itemType, ItemIDSink sinkPlacement, int amount,
                                            int levelNumber) {
    ResourceChangeTracking::TrackSinkDefault(SinkType::Use, sinkPlacement, amount, itemType,
                                             levelNumber);
}

void BoosterTrackingHelper::TrackClaim(ItemIDSource source, ItemType itemType, int amount,
                                       int level, bool isTime) {
    ResourceChangeTracking::TrackSourceDefault(SourceType::Claim, source, amount, itemType, level,
                                               isTime);
}

void BoosterTrackingHelper::TrackBuy(ItemType itemType, ItemIDSource source, ItemIDSink sink,
                                     int quantity, int coinPrice, int level, bool isTime) {
    ResourceChangeTracking::TrackSourceDefault(SourceType::Buy, source, quantity, itemType, level,
                                               isTime);
    ResourceChangeTracking::TrackSinkDefault(SinkType::Buy, sink, coinPrice, ItemType::Coin, level);
}

}  // namespace EventTracking
