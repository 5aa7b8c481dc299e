#pragma once
// Keeps the weekly challenge's cheat buttons out of the player's hands: whatever is listed is
// hidden as soon as the panel is created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Yorp_WC_CheatPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> cheatObjects;

    void Awake() override;
};
