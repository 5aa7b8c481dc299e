#pragma once
// Gives a finished particle effect back to the pool by itself: every frame, once the watched
// effect has no live particles (in it or its children), its object is despawned.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"

class ParticleDespawner : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> ps;

    void Update() override;
};
