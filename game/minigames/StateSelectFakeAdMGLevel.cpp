#include "game/minigames/StateSelectFakeAdMGLevel.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"

namespace {
const bool kRegistered = GameScenes::RegisterScreen(80, "StateSelectFakeAdMGLevel", [](GameScenes::ScreenRig& rig) {
    rig.states.popups.emplace_back(StateSelectFakeAdMGLevel::Create(&rig.screens, 30));
});
}  // namespace
