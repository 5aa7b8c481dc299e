#pragma once
// A theme's rewards: one entry per main level (the week's reward days).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace SpecialWeek {
enum class RewardType : int32_t {
    None = 0,
    Coin = 1,
    Hint = 2,
    Freeze = 3,
    ExtraTime = 4,
    Thunder = 5,
    ExtraBox = 6,
    TileReturn = 7
};
}  // namespace SpecialWeek

class SpecialWeekRewardData {
public:
    struct Reward {
        SpecialWeek::RewardType rewardType = SpecialWeek::RewardType::None;
        int amount = 0;
    };
    struct RewardOnDay {
        std::string PackName;
        std::vector<Reward> Rewards;
        std::vector<std::pair<SpecialWeek::RewardType, int>> ToList() const;
    };

    std::vector<RewardOnDay> Rewards;

    // The theme's built-in asset at `path` (a JSON text asset); no days when it is missing or
    // does not read. A reward kind outside the enumeration reads as None.
    static SpecialWeekRewardData Load(const std::string& path);
};
