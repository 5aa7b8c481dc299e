#include "game/shop/YorpRewardData.h"

#include "game/events/framework/ui/GameEventClaimAllReward.h"

namespace YorpRewardData {

namespace {

struct Row {
    const char* name;
    EventTracking::ItemType itemType;
};

// Indexed by RewardType.
constexpr Row kRows[] = {
    {"C", EventTracking::ItemType::Coin},        {"H", EventTracking::ItemType::Hint},
    {"F", EventTracking::ItemType::Freeze},      {"R", EventTracking::ItemType::TileReturn},
    {"B", EventTracking::ItemType::ExtraBox},    {"E", EventTracking::ItemType::ExtraTime},
    {"T", EventTracking::ItemType::Thunder},     {"ETime", EventTracking::ItemType::ExtraTime},
    {"TTime", EventTracking::ItemType::Thunder}, {"Gem", EventTracking::ItemType::Gem},
    {"Energy", EventTracking::ItemType::Energy}, {"Star", EventTracking::ItemType::Star},
};

const Row* RowOf(RewardType type) {
    const auto v = static_cast<int32_t>(type);
    return v >= 0 && v < static_cast<int32_t>(std::size(kRows)) ? &kRows[v] : nullptr;
}

}  // namespace

std::string YorpRewardData::GetRewardNameInGES() const {
    const Row* row = RowOf(Reward);
    return row ? row->name : "";
}

const engine::Sprite* YorpRewardData::GetRewardSpriteInGES() const {
    using QVXGameEvent::DynamicReward::GameEventClaimAllReward;
    const std::string name = GetRewardNameInGES();
    if (name.empty()) return nullptr;
    GameEventClaimAllReward* panel = GameEventClaimAllReward::Instance();
    const auto* list = panel ? panel->RewardTypeList() : nullptr;
    return list ? list->GetSpriteByName(name) : nullptr;
}

QVXGameEvent::DynamicReward::RewardData YorpRewardData::GetCorrespondingGesRewardData() const {
    return {GetRewardNameInGES(), Amount, false, {}};
}

EventTracking::ItemType YorpRewardData::GetItemTypeTracking() const {
    const Row* row = RowOf(Reward);
    return row ? row->itemType : EventTracking::ItemType::Coin;
}

bool YorpRewardData::IsRewardTimeType() const {
    return Reward == RewardType::UnlimitedExtraTime || Reward == RewardType::UnlimitedThunder;
}

}  // namespace YorpRewardData
