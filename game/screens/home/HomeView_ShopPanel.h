#pragma once
// The Shop page of the bottom bar: it hosts the one shared shop panel while it is up and takes
// it back when the home screen's shop popup, which borrows it, closes.
#include "engine/core/Object.h"
#include "game/core/pool/GPoolManager.h"
#include "game/screens/home/IItemBottomListener.h"

class GameStateTitleDetail;
namespace engine {
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine

class HomeView_ShopPanel : public IItemBottomListener {
public:
    engine::Ref<GameStateTitleDetail> titleDetail;
    engine::Ref<engine::ui::Text> CoinValue;
    engine::Ref<engine::RectTransform> Coin;
    GPoolManager::Template CoinTemplate;
    engine::Ref<engine::RectTransform> shopNodeParent;

    void Awake() override;
    void OnWillPresent() override;
    void DidPresent() override;
    void DidDismiss() override;
    void AddShopNode();
    static void OnStateShopDismiss();
};
