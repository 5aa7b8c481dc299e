#include "game/shop/StateStarChest.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"

namespace {
const bool kRegistered = GameScenes::RegisterScreen(72, "StateStarChest", [](GameScenes::ScreenRig& rig) {
    rig.states.popups.emplace_back(StateStarChest::Create(&rig.screens, 30));
});
}  // namespace
