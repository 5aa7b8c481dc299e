#include "game/shop/themes/ThemeItemData.h"
#include "game/shop/themes/ThemeItemUIData.h"

#include <bit>

namespace Collection {

int ThemeItemData::GetTotalCollectedPieces() const {
    return std::popcount(static_cast<uint32_t>(PieceMask & kAllPieces));
}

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

const ListThemeUIData& ListThemeUIData::BuiltIn() {
    auto picture = [](const char* name) {
        return engine::ui::Sprite{std::string("Theme/") + name, {540, 960}};
    };
    static const ListThemeUIData list{{
        {"Meadow", {}, picture("bg_meadow"), {0.55f, 0.8f, 0.36f, 1}},
        {"Beach", {}, picture("bg_beach"), {1.0f, 0.72f, 0.47f, 1}},
        {"Forest", {}, picture("bg_forest"), {0.3f, 0.55f, 0.29f, 1}},
        {"Mountain", {}, picture("bg_mountain"), {0.47f, 0.56f, 0.61f, 1}},
        {"Night Sky", {}, picture("bg_night"), {0.22f, 0.29f, 0.67f, 1}},
    }};
    return list;
}

}  // namespace Collection
