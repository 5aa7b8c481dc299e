#include "game/shop/StateLevelChest.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"

namespace {
const bool kRegistered = GameScenes::RegisterScreen(71, "StateLevelChest", [](GameScenes::ScreenRig& rig) {
    rig.states.popups.emplace_back(StateLevelChest::Create(&rig.screens, 30));
});
}  // namespace
