#include "game/shop/StateShop.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/shop/ShopNode.h"
#include "game/shop/themes/ThemeBackgrounds.h"

namespace {
struct OnClose {
    std::function<void()> action;
};
std::function<void()>& CloseAction() { return engine::PerEngine<OnClose>().action; }
}  // namespace

void StateShop::UpdateCoinText(float delay) {
    engine::Log::Info("StateShop called UpdateCoinText function");
    if (delay > 0) {
        // Real time: the counters refresh while the game is paused too.
        engine::Tweens::DelayedCall(delay, [] {
            OnUpdateCoin().Invoke();
        }).Clock(engine::TweenClock::Real);
        return;
    }
    OnUpdateCoin().Invoke();
}

void StateShop::ShowShop(std::function<void()> onClose) {
    CloseAction() = std::move(onClose);
    if (StateManager* states = StateManager::I()) states->LoadPopup("Shop");
}

void StateShop::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    shopNode = ShopNode::instance();
    if (shopNode) {
        shopNode->SetCoinValueText(CoinValue);
        shopNode->SetListFloor(nullptr);
        shopNode->OnEnter(Canvas(), shopNodeParent.get(), isAnim);
    }
    AdsManager::HideBanner();
    _previousGameScreenId = static_cast<int>(TrackingHelper::GameScreenId);
    TrackingHelper::GameScreenId = InGameScreenId::ShopScreen;
}

void StateShop::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    if (shopNode) shopNode->OnExit(isAnim);
    AdsManager::ShowBanner();
    if (auto action = std::exchange(CloseAction(), nullptr)) action();
    TrackingHelper::GameScreenId = static_cast<InGameScreenId>(_previousGameScreenId);
}

StateShop* StateShop::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateShop>("Shop", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    // Below the level's top bar, which stays readable over the level.
    L::Panel(panel, "Background", {0, -110}, {980, 1460}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 560}, "SHOP", [] {
        if (StateManager* states = StateManager::I()) states->ExitPopUp();
    });
    L::Panel(panel, "CoinBar", {0, 390}, {360, 90}, "Sprites/UI/coin_bar");
    popup->Coin = L::Picture(panel, "Coin", "Sprites/UI/coin", {-140, 390}, {80, 80});
    popup->CoinValue = L::Label(panel, "CoinValue", "0", {30, 390}, {240, 80}, 46);
    engine::GameObject* holder = L::Panel(panel, "ShopNodeParent", {0, -250}, {980, 1180});
    popup->shopNodeParent = &holder->transform();
    ShopNode::Create(holder->transform());
    // The theme's picture behind the shop; in its season the Christmas theme brings its own.
    ThemeBackgrounds::AddSlot(*popup);
    return popup;
}
