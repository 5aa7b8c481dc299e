#include "game/level/play/boosters/BurstBasketIcon.h"

#include "game/level/play/boosters/BurstStatePanel.h"

void BurstBasketIcon::UpdateIcon() {
    const int points = BurstStatePanel::CurrentBurstPoint();
    for (size_t i = 0; i < BasketIconList.size(); ++i)
        if (BasketIconList[i]) BasketIconList[i]->SetActive(static_cast<int>(i) == points);
}
