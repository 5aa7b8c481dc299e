#pragma once
// The game's own reward record, as authored in its assets (a theme's completion rewards): a
// reward type and an amount, mapped to the live events' reward names so that the framework's
// icons, burst and claim analytics serve game rewards too.
#include <cstdint>
#include <string>

#include "game/analytics/EventTracking.h"
#include "game/events/framework/ui/RewardData.h"

namespace engine {
struct Sprite;
}

namespace YorpRewardData {

enum class RewardType : int32_t {
    Coin = 0,
    Hint = 1,
    Freeze = 2,
    TileReturn = 3,
    ExtraBox = 4,
    ExtraTime = 5,
    Thunder = 6,
    UnlimitedExtraTime = 7,
    UnlimitedThunder = 8,
    Gem = 9,
    Energy = 10,
    Star = 11,
};

class YorpRewardData {
public:
    RewardType Reward = RewardType::Coin;
    // Minutes for the unlimited (timed) types.
    int32_t Amount = 0;

    YorpRewardData() = default;
    YorpRewardData(RewardType reward, int32_t amount) : Reward(reward), Amount(amount) {}

    // The framework's reward name; empty for a type outside the table.
    std::string GetRewardNameInGES() const;
    // The icon of that name in the claim-all panel's reward kinds; none when not listed.
    const engine::Sprite* GetRewardSpriteInGES() const;
    QVXGameEvent::DynamicReward::RewardData GetCorrespondingGesRewardData() const;
    // Coin for a type outside the table.
    EventTracking::ItemType GetItemTypeTracking() const;
    bool IsRewardTimeType() const;
};

}  // namespace YorpRewardData
