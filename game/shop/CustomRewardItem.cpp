#include "game/shop/CustomRewardItem.h"

#include "engine/core/GameObject.h"
#include "game/events/framework/ui/GameEventTemplates.h"

void CustomRewardItem::InitUI(const QVXGameEvent::DynamicReward::RewardData& rewardData) {
    RewardItem::InitUI(rewardData);
}

void CustomRewardItem::UseOnRewardItemTemplate() {
    QVXGameEvent::DynamicReward::GameEventTemplates::SetRewardItemClass(
        [](engine::GameObject& root) -> QVXGameEvent::DynamicReward::RewardItem* {
            return root.AddComponent<CustomRewardItem>();
        });
}
