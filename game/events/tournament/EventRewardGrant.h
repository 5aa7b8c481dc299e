#pragma once
// The grant the tournament and the special week share: coins or a booster added to the player's
// stock and tracked as a claim from the event's source.
#include <optional>

#include "game/analytics/EventTracking.h"
#include "game/level/play/boosters/BoosterType.h"

// No booster: the amount is coins.
void GrantEventReward(std::optional<BoosterType> booster, int amount,
                      EventTracking::ItemIDSource source);
