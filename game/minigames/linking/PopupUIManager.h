#pragma once
// The coin counters of the linking screens.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/minigames/linking/CoinsUI.h"

class PopupUIManager : public engine::Behaviour {
public:
    void updateUICoins() {
        for (const auto& c : coinsUIList)
            if (CoinsUI* coins = c.get()) coins->UpdateCoin();
    }

private:
    std::vector<engine::Ref<CoinsUI>> coinsUIList;
};
