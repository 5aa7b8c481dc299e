#include "game/events/challenges/ui/Yorp_BF_FinishAnimHelper.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/state/GameStateBackground.h"
#include "game/screens/level/StateGameEventSystem.h"

namespace {
void SetBackgroundImage(bool on) {
    StateGameEventSystem* screen = StateGameEventSystem::Instance.get();
    GameStateBackground* background = screen ? screen->BackGround() : nullptr;
    if (background) background->SetBlackImage(on);
}
}  // namespace

void Yorp_BF_FinishAnimHelper::OnShowClaimAll() {
    engine::Log::Info("On show anim !!!");
    SetBackgroundImage(false);
}

void Yorp_BF_FinishAnimHelper::OnHideClaimAll() {
    engine::Log::Info("On hide anim !!!");
    engine::Tweens::DelayedCall(this, kRestoreDelay, [] {
        SetBackgroundImage(true);
    }).Clock(engine::TweenClock::Real);
}
