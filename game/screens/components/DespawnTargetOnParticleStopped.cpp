#include "game/screens/components/DespawnTargetOnParticleStopped.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/pool/GPoolManager.h"

void DespawnTargetOnParticleStopped::Update() {
    auto* ps = GetComponent<engine::ParticleSystem>();
    const bool alive = ps && ps->IsAlive();
    if (_wasAlive && !alive && target) GPoolManager::I()->Despawn(target.get());
    _wasAlive = alive;
}
