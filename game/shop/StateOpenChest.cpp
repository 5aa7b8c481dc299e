#include "game/shop/StateOpenChest.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"

namespace {
const bool kRegistered = GameScenes::RegisterScreen(70, "OpenChest", [](GameScenes::ScreenRig& rig) {
    rig.states.popups.emplace_back(StateOpenChest::Create(&rig.screens, 30));
});
}  // namespace
