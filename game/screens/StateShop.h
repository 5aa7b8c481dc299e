#pragma once
// The shop popup "Shop". Its offers belong to the shop; the state machine only opens and
// closes it.
#include "engine/ui/UiEvent.h"
#include "game/core/GameDataEvents.h"
#include "game/core/GameState.h"

class StateShop : public GameState {
public:
    // Raised to redraw every coin text; coin counters subscribe to it (the data's own event, which
    // the level's counter hears too).
    static engine::ui::UiEvent<>& OnUpdateCoin() { return GameDataEvents::CoinChanged(); }

    static StateShop* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateShop>("Shop", parent, sortingOrder);
    }
};
