#include "game/screens/home/HomeView_ShopPanel.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/GameStateTitleDetail.h"

namespace {
engine::Ref<HomeView_ShopPanel>& Instance() {
    return engine::PerEngine<engine::Ref<HomeView_ShopPanel>>();
}
}  // namespace

void HomeView_ShopPanel::Awake() { Instance() = this; }

void HomeView_ShopPanel::OnWillPresent() {
    if (titleDetail) titleDetail->FadeInAnimation(0, true);
    engine::Tweens::DelayedCall(this, 0.2f, [this] {
        AddShopNode();
    }).Clock(engine::TweenClock::Real);
}

void HomeView_ShopPanel::AddShopNode() {
    // The shared shop panel (its offers, coin packs and the coin flights to CoinValue) belongs
    // to the shop, which is not built yet; the page shows its title and coin count alone.
    engine::Log::Info("HomeView_ShopPanel - ShopNode (the shared shop panel) not built yet");
}

void HomeView_ShopPanel::DidPresent() { TrackingHelper::GameScreenId = InGameScreenId::ShopScreen; }

void HomeView_ShopPanel::DidDismiss() {
    if (titleDetail) titleDetail->FadeOutAnimation(0);
}

void HomeView_ShopPanel::OnStateShopDismiss() {
    if (Instance() && Instance()->IsPresenting()) Instance()->AddShopNode();
}
