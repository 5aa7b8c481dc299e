#include "game/events/tournament/SpecialWeekRewardData.h"

std::vector<std::pair<SpecialWeek::RewardType, int>> SpecialWeekRewardData::RewardOnDay::ToList()
    const {
    std::vector<std::pair<SpecialWeek::RewardType, int>> out;
    out.reserve(Rewards.size());
    for (const Reward& r : Rewards) out.emplace_back(r.rewardType, r.amount);
    return out;
}
