#pragma once
// Hands a reward line to the player's data by its reward name: "C" coins, a booster's remote
// key that booster, "ETime" / "TTime" minutes of unlimited Extra Time / Thunder, "Star"
// star-chest progress. Other names grant nothing (they are shown only). Coin counters are not
// refreshed here: the caller does that once per grant of several lines.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/shop/OfferContents.h"

// coinLabel names the coin source in the data's log.
void GrantRewardLine(const std::string& name, int quantity, const char* coinLabel = "Reward");

// What an offer popup grants of its contents: boosters, coins and unlimited minutes, in line
// order (star progress and other names are only shown elsewhere). The caller pushes the
// player's data to the cloud.
void GrantOfferContents(const std::vector<OfferContentsConfig::RewardData>& lines);

// A card's contents burst out of it (from its place in the root canvas, plus the offset) and are granted when the burst has shown them all. A scene without the burst grants at
// once, so a take never loses its contents.
void FlyAndGrantRewards(engine::Transform& from, engine::Vec3 offset, engine::Transform* rootCanvas,
                        const std::vector<OfferContentsConfig::RewardData>& lines);
