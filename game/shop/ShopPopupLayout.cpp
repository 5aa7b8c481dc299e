#include "game/shop/ShopPopupLayout.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/play/boosters/CoinPart.h"

CoinPart* ShopCoinPart(engine::Transform& panel, engine::Vec2 position) {
    engine::GameObject* bar =
        UiLayout::Create("CoinPart", panel, {0.5f, 0.5f}, position, {300, 90});
    UiLayout::Picture(*bar, "Sprites/UI/coin_bar");
    auto* part = bar->AddComponent<CoinPart>();
    engine::GameObject* icon =
        UiLayout::Create("Coin", bar->transform(), {0, 0.5f}, {45, 0}, {80, 80});
    UiLayout::Picture(*icon, "Sprites/UI/coin");
    part->coin = icon->rectTransform();
    part->coinValue = UiLayout::Label(bar->transform(), "CoinValue", "0", 46);
    UiLayout::Place(part->coinValue->gameObject(), {0.5f, 0.5f}, {30, 0}, {200, 80});
    part->coinTemplate = GPoolManager::Template(
        std::make_shared<engine::Prefab>("FlyingCoin", [](engine::GameObject& root) {
            UiLayout::Picture(root, "Sprites/UI/coin");
            if (engine::RectTransform* rt = root.rectTransform()) rt->SetSizeDelta({60, 60});
        }));
    return part;
}
