#include "game/shop/dailyreward/StateDailyRewardDLHelper.h"

#include "engine/core/GameObject.h"
#include "game/shop/StateDailyReward.h"
#include "game/shop/dailyreward/YorpDailyRewardManager.h"

void StateDailyRewardDLHelper::BeforeInit(GameState* state) {
    auto* screen = dynamic_cast<StateDailyReward*>(state);
    if (!screen) return;
    screen->yorpDailyRewardManager = dailyRewardManager;
    if (dailyRewardManager) dailyRewardManager->rewardPreview = screen->rewardPreview;
    if (rewardPanel && screen->mainPanel) {
        rewardPanel->SetParent(screen->mainPanel.get(), false);
        rewardPanel->SetSiblingIndex(kPanelSiblingIndex);
    }
}

void StateDailyRewardDLHelper::BeforeExit(GameState*) {
    if (rewardPanel) rewardPanel->SetParent(&transform(), false);
    if (dailyRewardManager) dailyRewardManager->rewardPreview = nullptr;
}
