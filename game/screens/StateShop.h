#pragma once
// The shop popup "Shop". Its offers belong to the shop; the state machine only opens and
// closes it.
#include "game/core/GameState.h"

class StateShop : public GameState {
public:
    static StateShop* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateShop>("Shop", parent, sortingOrder);
    }
};
