#pragma once
// The plain rating prompt "Rating": rate (the store page) or close; either way the next level.
#include "game/core/state/GameState.h"

class StateRating : public GameState {
public:
    void OnRateClicked();
    void OnCloseClicked();

    static StateRating* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
