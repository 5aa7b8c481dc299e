#include "game/screens/home/HomeView_ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/ui/UiLayout.h"
#include "game/shop/ShopNode.h"

namespace {
engine::Ref<HomeView_ShopPanel>& Instance() {
    return engine::PerEngine<engine::Ref<HomeView_ShopPanel>>();
}
}  // namespace

void HomeView_ShopPanel::Awake() {
    Instance() = this;
    _canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
}

ShopNode* HomeView_ShopPanel::TakeShopNode() {
    shopNode = ShopNode::instance();
    if (!shopNode) return nullptr;
    // Coins bought here fly to this page's counter.
    shopNode->SetCoinTarget(Coin, CoinTemplate);
    shopNode->SetCoinValueText(CoinValue);
    shopNode->SetListFloor(bottomBar);
    return shopNode.get();
}

void HomeView_ShopPanel::OnWillPresent() {
    if (ShopNode* node = TakeShopNode(); node && shopNodeParent) {
        node->transform().SetParent(&shopNodeParent->transform(), false);
        if (engine::RectTransform* rt = node->gameObject().rectTransform()) {
            rt->SetLocalPosition({0, 0, 0});
            rt->SetLocalScale({1, 1, 1});
            UiLayout::Stretch(*rt);
            rt->pivot = {0.5f, 0.5f};
        }
    }
    if (titleDetail) titleDetail->FadeInAnimation(0, true);
    engine::Tweens::DelayedCall(this, 0.2f, [this] {
        AddShopNode();
    }).Clock(engine::TweenClock::Real);
}

void HomeView_ShopPanel::AddShopNode() {
    ShopNode* node = TakeShopNode();
    if (!node) return;
    node->OnEnter(_canvas.get(), shopNodeParent ? &shopNodeParent->transform() : nullptr, true);
    node->OnMoreClicked();
}

void HomeView_ShopPanel::DidPresent() { TrackingHelper::GameScreenId = InGameScreenId::ShopScreen; }

void HomeView_ShopPanel::DidDismiss() {
    if (titleDetail) titleDetail->FadeOutAnimation(0);
    if (shopNode) shopNode->OnExit(false);
}

void HomeView_ShopPanel::OnStateShopDismiss() {
    if (Instance() && Instance()->IsPresenting()) Instance()->AddShopNode();
}
