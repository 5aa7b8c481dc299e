#pragma once
// Pieces the shop's small popups and cards share: their coin counter, and the slots that list
// what a package holds.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/shop/OfferContents.h"

namespace engine::ui {
class Text;
}
class CoinPart;

// A coin counter at `position` of the panel: its bar, the icon flying coins aim at, the count.
CoinPart* ShopCoinPart(engine::Transform& panel, engine::Vec2 position);

// One thing a package may give, as a card or popup lists it: the count text (named by its reward
// name before it is filled) and the picture beside it, with the places both were built at.
struct QuantitySlot {
    engine::Ref<engine::ui::Text> count;
    engine::Ref<engine::GameObject> icon;
    engine::Vec2 countPlace{}, iconPlace{};
};

// A slot of a built count and picture, taking their current positions as its places.
QuantitySlot BuiltQuantitySlot(engine::ui::Text* count, engine::GameObject* icon);

// A package's slots: its coins, and its boosters, which close up among themselves.
struct PackageSlots {
    std::vector<QuantitySlot> coin, boosters;
};

// Shows the slots of what `contents` holds (its first line of the count's name gives above 0)
// and hides the others, so that a package of coins alone lists no boosters at "0". The shown
// boosters take the built places in order, so no gap opens where one went.
void ShowHeldQuantities(const PackageSlots& slots,
                        const std::vector<OfferContentsConfig::RewardData>& contents);
