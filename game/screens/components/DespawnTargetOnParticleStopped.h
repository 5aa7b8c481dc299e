#pragma once
// On a particle effect: once the effect has stopped and its last particles are gone, gives
// `target` back to the object pool.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class DespawnTargetOnParticleStopped : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;

    void Update() override;

private:
    bool _wasAlive = false;
};
