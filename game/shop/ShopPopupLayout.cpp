#include "game/shop/ShopPopupLayout.h"

#include <memory>
#include <string>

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

QuantitySlot BuiltQuantitySlot(engine::ui::Text* count, engine::GameObject* icon) {
    QuantitySlot slot{count, icon};
    if (engine::RectTransform* rt = count ? count->gameObject().rectTransform() : nullptr)
        slot.countPlace = rt->anchoredPosition;
    if (engine::RectTransform* rt = icon ? icon->rectTransform() : nullptr)
        slot.iconPlace = rt->anchoredPosition;
    return slot;
}

namespace {

bool Holds(const std::vector<OfferContentsConfig::RewardData>& contents, const std::string& name) {
    for (const auto& line : contents)
        if (line.RewardName == name) return line.Quantity > 0;
    return false;
}

void Move(engine::GameObject* go, engine::Vec2 place) {
    engine::RectTransform* rt = go ? go->rectTransform() : nullptr;
    if (rt && rt->anchoredPosition != place) rt->SetAnchoredPosition(place);
}

void ShowGroup(const std::vector<QuantitySlot>& slots,
               const std::vector<OfferContentsConfig::RewardData>& contents) {
    size_t next = 0;
    for (const QuantitySlot& slot : slots) {
        if (!slot.count) continue;
        const bool held = Holds(contents, slot.count->gameObject().name());
        slot.count->gameObject().SetActive(held);
        if (slot.icon) slot.icon->SetActive(held);
        if (!held) continue;
        Move(&slot.count->gameObject(), slots[next].countPlace);
        Move(slot.icon.get(), slots[next].iconPlace);
        ++next;
    }
}

}  // namespace

void ShowHeldQuantities(const PackageSlots& slots,
                        const std::vector<OfferContentsConfig::RewardData>& contents) {
    ShowGroup(slots.coin, contents);
    ShowGroup(slots.boosters, contents);
}
