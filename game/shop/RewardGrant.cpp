#include "game/shop/RewardGrant.h"

#include "engine/core/Log.h"
#include "game/core/data/GameData.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"

void GrantRewardLine(const std::string& name, int quantity, const char* coinLabel) {
    if (name == "C") {
        GameData::IncreaseGem(quantity, coinLabel);
    } else if (auto booster = BoosterTypeExtensions::TryToConvertBoosterType(name)) {
        BoosterTypeExtensions::Increase(*booster, quantity);
    } else if (name == "ETime") {
        BoosterTypeExtensions::IncreaseUnlimitedTime(BoosterType::ExtraTime,
                                                     engine::TimeSpan::FromMinutes(quantity));
    } else if (name == "TTime") {
        BoosterTypeExtensions::IncreaseUnlimitedTime(BoosterType::Thunder,
                                                     engine::TimeSpan::FromMinutes(quantity));
    } else if (name == "Star") {
        GameData::IncreaseStarChestProgress(quantity);
    }
}

void GrantOfferContents(const std::vector<OfferContentsConfig::RewardData>& lines) {
    for (const auto& line : lines)
        if (line.RewardName != "Star") GrantRewardLine(line.RewardName, line.Quantity, "unknow");
}

void FlyAndGrantRewards(engine::Transform& from, engine::Vec3 offset, engine::Transform* rootCanvas,
                        const std::vector<OfferContentsConfig::RewardData>& lines) {
    using QVXGameEvent::DynamicReward::GameEventFloatingReward;
    std::vector<QVXGameEvent::DynamicReward::RewardData> rewards;
    for (const auto& line : lines)
        rewards.emplace_back(line.RewardName, line.Quantity, line.DoubleCollect);
    GameEventFloatingReward* burst = GameEventFloatingReward::Instance();
    if (!burst) {
        engine::Log::Error(
            "Rewards - no floating reward burst in the scene: rewards granted without flight");
        GameEventRewards granted;
        for (const auto& line : rewards) granted.emplace_back(line.RewardName, line.Quantity);
        GameEventExtensions::OnGetRewards(granted);
        return;
    }
    engine::Vec3 at = from.position();
    if (rootCanvas) at = rootCanvas->InverseTransformPoint(at);
    at = {at.x + offset.x, at.y + offset.y, at.z + offset.z};
    burst->PlayAnimation(nullptr, rewards, at, false, 1, true, true);
}
