#pragma once
// The base of the basket feature's panels, and the player's basket points: one per level won in
// a row, up to five, while the feature runs for the player.
#include "engine/core/Component.h"

class BurstStatePanel : public engine::Behaviour {
public:
    static constexpr int MaximumBurstPoints = 5;
    // Worked out on every read from the win streak; stored nowhere.
    static int CurrentBurstPoint();

    virtual void OnEnter() {}
    virtual void OnExit() {}
};
