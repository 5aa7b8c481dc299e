#pragma once
// The basket picture for the player's points: entry i of the list is the basket for i points.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class BurstBasketIcon : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> BasketIconList;
    void UpdateIcon();
};
