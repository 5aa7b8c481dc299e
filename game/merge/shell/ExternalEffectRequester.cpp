#include "game/merge/shell/ExternalEffectRequester.h"

#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame {

void ExternalEffectRequester::ShowQVXGameEventFloatingReward(engine::Vec3 position, int32_t bonus,
                                                             bool needBG, bool useLocalPos,
                                                             const std::vector<Reward>& rewards) {
    if (rewards.empty()) return;
    using QVXGameEvent::DynamicReward::RewardData;
    std::vector<RewardData> list;
    list.reserve(rewards.size());
    for (const auto& [name, quantity] : rewards) list.emplace_back(name, quantity, false, "");
    auto* flyOut = QVXGameEvent::DynamicReward::GameEventFloatingReward::Instance();
    if (!flyOut) {
        MergeGameLogger::LogError("No floating reward in the scene: the rewards are not shown");
        return;
    }
    flyOut->PlayAnimation(nullptr, list, position, needBG, bonus, useLocalPos, true);
}

}  // namespace MergeGame
