#pragma once
// Shows a background slot from the start of its scene (the loader's background while the game
// loads) until HideInstance takes it away.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameStateBackgroundDetail;

class GameStateBackgroundDetailPreload : public engine::Behaviour {
public:
    engine::Ref<GameStateBackgroundDetail> backgroundDetail;
    static inline engine::Ref<GameStateBackgroundDetailPreload> instance;

    void Start() override;
    // Returns the preload holder's background to the pool; nothing without a holder.
    static void HideInstance();
};
