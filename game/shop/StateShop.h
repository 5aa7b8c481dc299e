#pragma once
// The shop popup "Shop": it hosts the shop's node (its cards and free coins) and owns the
// game-wide coin-text refresh that every coin counter listens to.
#include <functional>

#include "engine/ui/UiEvent.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class ShopNode;

class StateShop : public GameState {
public:
    // Raised to redraw every coin text; coin counters subscribe to it (the data's own event, which
    // the level's counter hears too).
    static engine::ui::UiEvent<>& OnUpdateCoin() { return GameDataEvents::CoinChanged(); }
    // Raised when the shop closes, so that the screens below redraw what the shop may have given.
    static engine::ui::UiEvent<>& OnShopClosed() { return GameDataEvents::ShopClosed(); }
    // Runs OnUpdateCoin, after `delay` seconds when above 0.
    static void UpdateCoinText(float delay);
    // Opens the popup; onClose runs once when it closes.
    static void ShowShop(std::function<void()> onClose = {});

    engine::Ref<engine::ui::Text> CoinValue;
    engine::Ref<engine::ui::Image> Coin;
    engine::Ref<ShopNode> shopNode;
    engine::Ref<engine::Transform> shopNodeParent;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    static StateShop* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    int _previousGameScreenId = 0;
};
