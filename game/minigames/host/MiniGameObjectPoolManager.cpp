#include "game/minigames/host/MiniGameObjectPoolManager.h"

#include "engine/core/PerEngine.h"

namespace MiniGames {

namespace {
struct PoolDelegate {
    IMiniGameObjectPool* delegate = nullptr;
};
}  // namespace

IMiniGameObjectPool* MiniGameObjectPoolManager::Delegate() {
    return engine::PerEngine<PoolDelegate>().delegate;
}

void MiniGameObjectPoolManager::SetDelegate(IMiniGameObjectPool* delegate) {
    engine::PerEngine<PoolDelegate>().delegate = delegate;
}

engine::GameObject* MiniGameObjectPoolManager::Spawn(const engine::Prefab& prefab) {
    IMiniGameObjectPool* d = Delegate();
    return d ? d->Spawn(prefab) : nullptr;
}

void MiniGameObjectPoolManager::Despawn(engine::GameObject* instance) {
    if (IMiniGameObjectPool* d = Delegate()) d->Despawn(instance);
}

}  // namespace MiniGames
