#pragma once
// The settings popup "Setting". Its switches belong to the settings screen; the state machine
// only opens and closes it (and slides the screen under it back first).
#include "game/core/GameState.h"

class StateSetting : public GameState {
public:
    static StateSetting* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateSetting>("Setting", parent, sortingOrder);
    }
};
