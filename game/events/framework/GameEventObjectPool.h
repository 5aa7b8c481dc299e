#pragma once
// Reuse of the live events' short-lived objects (checkpoint views, reward items, flying icons):
// one pool per template, in the order of first use. Idle instances wait deactivated under the
// pool's own object "@GameEventObjectPool"; a handed-out one is active and has no parent until
// its user places it. Wrong calls are logged as errors and change nothing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/pool/GPoolManager.h"

class GameEventObjectPool : public engine::Behaviour {
public:
    using Template = GPoolManager::Template;
    using ObjectPool = GPoolManager::ObjectPool;

    // The scene's pool, created on its own object when there is none.
    static GameEventObjectPool* Instance();

    engine::GameObject* Spawn(const Template& tmpl);
    void Despawn(engine::GameObject* instance);
    bool IsSpawned(engine::GameObject* instance) const;
    // The template of the first pool that has the instance handed out.
    Template GetTemplate(engine::GameObject* instance) const;
    void DespawnAll(const Template& tmpl);
    void DespawnEverything();
    void DespawnAndReset(ObjectPool& pool, engine::GameObject* instance);

    const std::vector<std::unique_ptr<ObjectPool>>& Pools() const { return m_Pools.pools(); }

private:
    GPoolManager::PoolList::Reset ResetHere();

    GPoolManager::PoolList m_Pools;
};
