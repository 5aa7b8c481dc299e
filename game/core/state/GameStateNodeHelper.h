#pragma once
// Fades a list of nodes in when its object is enabled and out when it is disabled, for parts of
// a screen that appear and disappear on their own.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameStateNode;

class GameStateNodeHelper : public engine::Behaviour {
public:
    // Empty when the object has no list.
    std::vector<engine::Ref<GameStateNode>> gameStateList;
    bool enableFadeOutNodes = true;

    void OnEnable() override;
    void OnDisable() override;
};
