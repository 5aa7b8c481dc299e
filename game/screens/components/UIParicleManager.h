#pragma once
// Plays a particle effect for as long as its object is shown.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"

class UIParicleManager : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _particle;

    void OnEnable() override;
    void OnDisable() override;
};
