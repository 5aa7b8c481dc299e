#pragma once
// Warns that giving the level up loses the basket points.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/level/play/boosters/BurstBasketIcon.h"
#include "game/level/play/boosters/BurstStatePanel.h"

class BurstLoseStreakPanel : public BurstStatePanel {
public:
    engine::Ref<BurstBasketIcon> burstBasketIcon;
    engine::Ref<engine::ui::Text> burstAmountText;

    void OnEnter() override;
};
