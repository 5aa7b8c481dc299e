#pragma once
// Warns that giving the level up loses the basket points.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/level/play/boosters/BurstBasketIcon.h"
#include "game/level/play/boosters/BurstStatePanel.h"

namespace engine {
class Transform;
}

class BurstLoseStreakPanel : public BurstStatePanel {
public:
    engine::Ref<BurstBasketIcon> burstBasketIcon;
    engine::Ref<engine::ui::Text> burstAmountText;

    void OnEnter() override;

    // The panel as the loss popups show it: the basket for the points at stake and their count.
    static BurstLoseStreakPanel* Create(engine::Transform& parent, engine::Vec2 position);
};
