#include "game/shop/themes/ThemeItemData.h"

#include <bit>

namespace Collection {

int ThemeItemData::GetTotalCollectedPieces() const {
    return std::popcount(static_cast<uint32_t>(PieceMask & kAllPieces));
}

// Their looks, at the same index: ListThemeUIData::BuiltIn.
const ListThemeData& ListThemeData::BuiltIn() {
    using YorpRewardData::RewardType;
    using Reward = YorpRewardData::YorpRewardData;
    static const ListThemeData list{{
        {"Meadow", 1, {}, false, 0, "bg_meadow", false},
        {"Beach",
         10,
         {Reward(RewardType::Coin, 100), Reward(RewardType::Hint, 2)},
         false,
         0,
         "bg_beach",
         false},
        {"Forest",
         25,
         {Reward(RewardType::Coin, 200), Reward(RewardType::Freeze, 2)},
         false,
         0,
         "bg_forest",
         false},
        {"Mountain",
         45,
         {Reward(RewardType::Coin, 300), Reward(RewardType::UnlimitedThunder, 60)},
         false,
         0,
         "bg_mountain",
         false},
        {"Night Sky",
         70,
         {Reward(RewardType::Coin, 500), Reward(RewardType::UnlimitedExtraTime, 60)},
         false,
         0,
         "bg_night",
         false},
    }};
    return list;
}

}  // namespace Collection
