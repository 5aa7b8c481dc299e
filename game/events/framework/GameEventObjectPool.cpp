#include "game/events/framework/GameEventObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"

using engine::GameObject;

namespace {
struct PoolSlot {
    engine::Ref<GameEventObjectPool> pool;
};
}  // namespace

GameEventObjectPool* GameEventObjectPool::Instance() {
    auto& slot = engine::PerEngine<PoolSlot>().pool;
    if (GameEventObjectPool* p = slot.get(); p && !p->IsDestroyRequested()) return p;
    slot = GameObject::Create("@GameEventObjectPool")->AddComponent<GameEventObjectPool>();
    return slot.get();
}

GameObject* GameEventObjectPool::Spawn(const Template& tmpl) {
    if (!tmpl) {
        engine::Log::Error("Error Unable Spawn null Object");
        return nullptr;
    }
    GameObject* instance = nullptr;
    auto it = std::find_if(m_Pools.begin(), m_Pools.end(), [&](const auto& p) { return p->template_() == tmpl; });
    if (it != m_Pools.end()) instance = (*it)->Get();
    if (!instance) {
        // No pool yet, or its idle instance was destroyed by someone else: a new pool serves.
        auto pool = std::make_unique<ObjectPool>(tmpl);
        instance = pool->Get();
        if (!instance) return nullptr;
        m_Pools.push_back(std::move(pool));
    }
    instance->SetActive(true);
    instance->transform().SetParent(nullptr, true);
    return instance;
}

void GameEventObjectPool::Despawn(GameObject* instance) {
    if (!instance) {
        engine::Log::Error("Error Unable Despawn null Object");
        return;
    }
    bool found = false;
    for (auto& pool : m_Pools) {
        if (pool->Check(instance)) {
            DespawnAndReset(*pool, instance);
            found = true;
        }
    }
    if (!found) engine::Log::Error("Unknown Despawn Object");
}

bool GameEventObjectPool::IsSpawned(GameObject* instance) const {
    if (!instance) {
        engine::Log::Error("Error Unable Despawn null Object");
        return false;
    }
    return std::any_of(m_Pools.begin(), m_Pools.end(), [&](const auto& p) { return p->Check(instance); });
}

GameEventObjectPool::Template GameEventObjectPool::GetTemplate(GameObject* instance) const {
    if (!instance) {
        engine::Log::Error("Error Unable Despawn null Object");
        return nullptr;
    }
    for (const auto& pool : m_Pools)
        if (pool->Check(instance)) return pool->template_();
    engine::Log::Error("Unknown Despawn Object");
    return nullptr;
}

void GameEventObjectPool::DespawnAll(const Template& tmpl) {
    if (!tmpl) {
        engine::Log::Error("Error Unable Despawn null Object");
        return;
    }
    bool found = false;
    for (auto& pool : m_Pools) {
        if (pool->template_() == tmpl) {
            DespawnSpawnedOf(*pool);
            found = true;
        }
    }
    if (!found) engine::Log::Error("Unknown Despawn Object");
}

void GameEventObjectPool::DespawnEverything() {
    for (auto& pool : m_Pools) DespawnSpawnedOf(*pool);
}

void GameEventObjectPool::DespawnAndReset(ObjectPool& pool, GameObject* instance) {
    instance->SetActive(false);
    instance->transform().SetParent(&transform(), true);
    pool.Push(instance);
}

void GameEventObjectPool::DespawnSpawnedOf(ObjectPool& pool) {
    pool.GetSpawned(m_Buffer);
    for (auto& r : m_Buffer)
        if (GameObject* go = r.get()) DespawnAndReset(pool, go);
    m_Buffer.clear();
}
