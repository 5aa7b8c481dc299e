#include "game/shop/StateSpecialOffer.h"

#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"

namespace {
const bool kRegistered = GameScenes::RegisterScreen(73, "StateSpecialOffer", [](GameScenes::ScreenRig& rig) {
    rig.states.popups.emplace_back(StateSpecialOffer::Create(&rig.screens, 30));
});
}  // namespace
