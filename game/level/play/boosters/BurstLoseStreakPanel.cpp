#include "game/level/play/boosters/BurstLoseStreakPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/ui/UiLayout.h"

void BurstLoseStreakPanel::OnEnter() {
    if (burstAmountText) burstAmountText->text = std::to_string(CurrentBurstPoint());
    if (burstBasketIcon) burstBasketIcon->UpdateIcon();
}

BurstLoseStreakPanel* BurstLoseStreakPanel::Create(engine::Transform& parent,
                                                   engine::Vec2 position) {
    engine::GameObject* root =
        UiLayout::Panel(parent, "BurstLoseStreakPanel", position, {700, 300});
    auto* panel = root->AddComponent<BurstLoseStreakPanel>();
    engine::GameObject* icons =
        UiLayout::Panel(root->transform(), "BasketIcon", {-90, 0}, {260, 260});
    panel->burstBasketIcon = icons->AddComponent<BurstBasketIcon>();
    // One basket per point count; a fuller basket is drawn a little bigger.
    for (int i = 0; i <= MaximumBurstPoints; ++i) {
        const float side = 170.0f + 14.0f * static_cast<float>(i);
        engine::ui::Image* basket =
            UiLayout::Picture(icons->transform(), "Basket" + std::to_string(i), "Sprites/UI/basket",
                              {0, 0}, {side, side});
        basket->gameObject().SetActive(false);
        panel->burstBasketIcon->BasketIconList.emplace_back(&basket->gameObject());
    }
    UiLayout::Label(root->transform(), "Times", "x", {90, 0}, {60, 100}, 56);
    panel->burstAmountText =
        UiLayout::Label(root->transform(), "BurstAmount", "0", {170, 0}, {120, 120}, 80);
    return panel;
}
