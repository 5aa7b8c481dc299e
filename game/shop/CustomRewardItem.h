#pragma once
// The game's own class on the live events' reward item template: it shows a reward line exactly
// as the framework's item does.
#include "game/events/framework/ui/RewardItem.h"

namespace engine {
class GameObject;
}

class CustomRewardItem : public QVXGameEvent::DynamicReward::RewardItem {
public:
    void InitUI(const QVXGameEvent::DynamicReward::RewardData& rewardData) override;

    // Makes the framework's reward item template carry this class in the running engine.
    static void UseOnRewardItemTemplate();
};
