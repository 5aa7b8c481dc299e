#pragma once
// The popup "StateStarChest": the stars collected towards the star chest.
#include "game/shop/StateLevelChest.h"

class StateStarChest : public ChestInfoPopup {
public:
    void OnEnter(bool isAnim) override;
    static StateStarChest* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
