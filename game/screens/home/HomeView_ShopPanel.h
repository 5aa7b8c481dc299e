#pragma once
// The Shop page of the bottom bar: it hosts the one shared shop panel while it is up and takes
// it back when the home screen's shop popup, which borrows it, closes.
#include "engine/core/Object.h"
#include "game/core/pool/GPoolManager.h"
#include "game/screens/home/IItemBottomListener.h"

class GameStateTitleDetail;
class ShopNode;
namespace engine {
class RectTransform;
namespace ui {
class Canvas;
class Text;
}  // namespace ui
}  // namespace engine

class HomeView_ShopPanel : public IItemBottomListener {
public:
    engine::Ref<GameStateTitleDetail> titleDetail;
    engine::Ref<engine::ui::Text> CoinValue;
    engine::Ref<engine::RectTransform> Coin;
    GPoolManager::Template CoinTemplate;
    // The shared shop panel as last taken.
    engine::Ref<ShopNode> shopNode;
    engine::Ref<engine::RectTransform> shopNodeParent;
    // The tab bar over the page's lower part: the shop's list ends above it.
    engine::Ref<engine::RectTransform> bottomBar;
    engine::Ref<engine::ui::Canvas> _canvas;

    void Awake() override;
    void OnWillPresent() override;
    void DidPresent() override;
    void DidDismiss() override;
    void AddShopNode();
    // When the Shop page is up, it takes the shared panel back from the shop popup.
    static void OnStateShopDismiss();

private:
    // The shared panel, handed this page's coin counter; none when the shop has none.
    ShopNode* TakeShopNode();
};
