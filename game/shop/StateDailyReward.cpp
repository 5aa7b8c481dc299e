#include "game/shop/StateDailyReward.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"

namespace {
const bool kRegistered = GameScenes::RegisterScreen(75, "DailyReward", [](GameScenes::ScreenRig& rig) {
    rig.states.popups.emplace_back(StateDailyReward::Create(&rig.screens, 30));
});
}  // namespace
