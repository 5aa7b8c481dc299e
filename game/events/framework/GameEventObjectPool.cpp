#include "game/events/framework/GameEventObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"

using engine::GameObject;

namespace {
struct PoolSlot {
    engine::Ref<GameEventObjectPool> pool;
};

constexpr const char* kNull = "Error Unable Despawn null Object";
constexpr const char* kUnknown = "Unknown Despawn Object";
}  // namespace

GameEventObjectPool* GameEventObjectPool::Instance() {
    auto& slot = engine::PerEngine<PoolSlot>().pool;
    if (GameEventObjectPool* p = slot.get(); p && !p->IsDestroyRequested()) return p;
    slot = GameObject::Create("@GameEventObjectPool")->AddComponent<GameEventObjectPool>();
    return slot.get();
}

GPoolManager::PoolList::Reset GameEventObjectPool::ResetHere() {
    return [this](ObjectPool& pool, GameObject* instance) { DespawnAndReset(pool, instance); };
}

GameObject* GameEventObjectPool::Spawn(const Template& tmpl) {
    return m_Pools.Spawn(tmpl, nullptr);
}

void GameEventObjectPool::Despawn(GameObject* instance) {
    if (!instance) {
        engine::Log::Error(kNull);
        return;
    }
    if (!m_Pools.Return(instance, ResetHere())) engine::Log::Error(kUnknown);
}

bool GameEventObjectPool::IsSpawned(GameObject* instance) const {
    if (!instance) {
        engine::Log::Error(kNull);
        return false;
    }
    return m_Pools.Holding(instance) != nullptr;
}

GameEventObjectPool::Template GameEventObjectPool::GetTemplate(GameObject* instance) const {
    if (!instance) {
        engine::Log::Error(kNull);
        return nullptr;
    }
    if (ObjectPool* pool = m_Pools.Holding(instance)) return pool->template_();
    engine::Log::Error(kUnknown);
    return nullptr;
}

void GameEventObjectPool::DespawnAll(const Template& tmpl) {
    if (!tmpl) {
        engine::Log::Error(kNull);
        return;
    }
    if (!m_Pools.ReturnAll(tmpl, ResetHere())) engine::Log::Error(kUnknown);
}

void GameEventObjectPool::DespawnEverything() { m_Pools.ReturnEverything(ResetHere()); }

void GameEventObjectPool::DespawnAndReset(ObjectPool& pool, GameObject* instance) {
    instance->SetActive(false);
    instance->transform().SetParent(&transform(), true);
    pool.Push(instance);
}
