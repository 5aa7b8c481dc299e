#include "game/events/tournament/EventRewardGrant.h"

#include "game/analytics/BoosterTrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"

void GrantEventReward(std::optional<BoosterType> booster, int amount,
                      EventTracking::ItemIDSource source) {
    EventTracking::ItemType item = EventTracking::ItemType::Coin;
    if (booster) {
        BoosterTypeExtensions::Increase(*booster, amount);
        item = BoosterTypeExtensions::ToEventTrackingItemType(*booster);
    } else {
        GameData::IncreaseGem(amount, "unknow");
    }
    EventTracking::BoosterTrackingHelper::TrackClaim(source, item, amount,
                                                     GameData::GetCurrentLevel() + 1, false);
}
