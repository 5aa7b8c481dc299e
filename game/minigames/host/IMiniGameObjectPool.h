#pragma once
// An object pool a host game may lend to its mini-games.
#include "engine/core/GameObject.h"

namespace MiniGames {

class IMiniGameObjectPool {
public:
    virtual ~IMiniGameObjectPool() = default;
    virtual engine::GameObject* Spawn(const engine::Prefab& prefab) = 0;
    virtual void Despawn(engine::GameObject* instance) = 0;
};

}  // namespace MiniGames
