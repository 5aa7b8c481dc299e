#pragma once
// The daily reward screen's hook when the screen is loaded on demand: the calendar manager and
// its reward panel live in the scene, and are lent to the loaded screen while it shows.
#include "engine/core/Object.h"
#include "game/core/state/StateDynamicLoadingHelper.h"

class YorpDailyRewardManager;

class StateDailyRewardDLHelper : public StateDynamicLoadingHelper {
public:
    engine::Ref<YorpDailyRewardManager> dailyRewardManager;
    engine::Ref<engine::Transform> rewardPanel;

    // The panel's place among the screen's main panel's children.
    static constexpr int kPanelSiblingIndex = 2;

    void BeforeInit(GameState* state) override;
    void BeforeExit(GameState* state) override;
};
