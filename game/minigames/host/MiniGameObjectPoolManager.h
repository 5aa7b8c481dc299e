#pragma once
// The object pool a host may lend to its mini-games; without one, Spawn gives none.
#include "game/minigames/host/IMiniGameObjectPool.h"

namespace MiniGames {

class MiniGameObjectPoolManager {
public:
    static IMiniGameObjectPool* Delegate();
    static void SetDelegate(IMiniGameObjectPool* delegate);

    static engine::GameObject* Spawn(const engine::Prefab& prefab);
    static void Despawn(engine::GameObject* instance);
};

}  // namespace MiniGames
