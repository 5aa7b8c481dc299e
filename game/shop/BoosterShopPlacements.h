#pragma once
// The analytics placements of the pre-level booster shops, which the booster selection screen
// writes before it opens one of them and which the shops hand back when they close.
#include "game/analytics/EventTracking.h"

struct BoosterShopPlacements {
    static inline EventTracking::ItemIDSink ItemIDSinkPlacement =
        EventTracking::ItemIDSink::PrePlay;
    static inline EventTracking::ItemIDSource ItemIDSourcePlacement =
        EventTracking::ItemIDSource::PrePlay;
};
