#pragma once
// The shop popup "Shop". Its offers belong to the shop; the state machine only opens and
// closes it.
#include "engine/core/PerEngine.h"
#include "engine/ui/UiEvent.h"
#include "game/core/GameState.h"

class StateShop : public GameState {
public:
    // Raised to redraw every coin text; coin counters subscribe to it.
    static engine::ui::UiEvent<>& OnUpdateCoin() {
        struct Listeners {
            engine::ui::UiEvent<> event;
        };
        return engine::PerEngine<Listeners>().event;
    }

    static StateShop* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateShop>("Shop", parent, sortingOrder);
    }
};
