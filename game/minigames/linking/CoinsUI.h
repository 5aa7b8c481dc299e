#pragma once
// A coin counter of the linking screens. Its text keeps what the screen shows: the linking game
// pays its coins through the win popup.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class CoinsUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _coinTxt;
    engine::Ref<engine::ui::Button> _addBtn;
    engine::Ref<engine::ParticleSystem> _particleSystem;

    // Listens to the hub's UsingCoin event, which changes nothing here.
    void Awake() override;
    void playParticle();
    void UpdateCoin() {}
};
