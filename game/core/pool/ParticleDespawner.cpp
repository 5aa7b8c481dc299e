#include "game/core/pool/ParticleDespawner.h"

#include "game/core/pool/GPoolManager.h"

void ParticleDespawner::Update() {
    if (ps && !ps->IsAlive()) GPoolManager::instance()->Despawn(&gameObject());
}
