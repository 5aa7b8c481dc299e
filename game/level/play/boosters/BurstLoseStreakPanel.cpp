#include "game/level/play/boosters/BurstLoseStreakPanel.h"

#include <string>

void BurstLoseStreakPanel::OnEnter() {
    if (burstAmountText) burstAmountText->text = std::to_string(CurrentBurstPoint());
    if (burstBasketIcon) burstBasketIcon->UpdateIcon();
}
