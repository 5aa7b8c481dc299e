#include "game/shop/StatePiggyBank.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"

namespace {
const bool kRegistered = GameScenes::RegisterScreen(74, "StatePiggyBank", [](GameScenes::ScreenRig& rig) {
    rig.states.popups.emplace_back(StatePiggyBank::Create(&rig.screens, 30));
});
}  // namespace
