#pragma once
// Hands a reward line to the player's data by its reward name: "C" coins, a booster's remote
// key that booster, "ETime" / "TTime" minutes of unlimited Extra Time / Thunder, "Star"
// star-chest progress. Other names grant nothing (they are shown only). Coin counters are not
// refreshed here: the caller does that once per grant of several lines.
#include <string>

void GrantRewardLine(const std::string& name, int quantity);
