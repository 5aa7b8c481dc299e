#include "game/core/pool/QorvexLibs/GPoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"

using engine::GameObject;
using engine::Ref;

namespace QorvexLibs {

void GPoolManager::Awake() { SetInstance(this); }

GPoolManager::ObjectPool* GPoolManager::FirstPool(const Template& tmpl) {
    for (auto& p : m_Pools)
        if (p->template_() == tmpl) return p.get();
    return nullptr;
}

GameObject* GPoolManager::Spawn(const Template& tmpl) {
    if (!tmpl) {
        engine::Log::Warning("Error Unable Spawn null Object");
        return nullptr;
    }
    GameObject* instance = nullptr;
    if (ObjectPool* pool = FirstPool(tmpl)) instance = pool->Get();
    if (!instance) {
        auto pool = std::make_unique<ObjectPool>(tmpl);
        instance = pool->Get();
        if (!instance) return nullptr;
        m_Pools.push_back(std::move(pool));
    }
    instance->SetActive(true);
    instance->transform().SetParent(nullptr, true);
    return instance;
}

void GPoolManager::Despawn(GameObject* instance) {
    if (!instance) {
        engine::Log::Warning("Error Unable Despawn null Object");
        return;
    }
    bool found = false;
    for (auto& pool : m_Pools) {
        if (pool->Check(instance)) {
            engine::Log::Warning("Despawn Object");
            DespawnAndReset(*pool, instance);
            found = true;
        }
    }
    if (!found) engine::Log::Warning("Unknown Despawn Object");
}

void GPoolManager::Despawn(GameObject* instance, float delayTime) {
    StartRoutine(DespawnLater(Ref<GameObject>(instance), delayTime));
}

engine::Routine GPoolManager::DespawnLater(Ref<GameObject> instance, float delayTime) {
    co_await engine::Wait::RealSeconds(delayTime);
    Despawn(instance.get());
}

void GPoolManager::DespawnAndReset(ObjectPool& pool, GameObject* instance) {
    instance->SetActive(false);
    instance->transform().SetParent(&transform(), true);
    pool.Push(instance);
}

void GPoolManager::DespawnSpawnedOf(ObjectPool& pool) {
    pool.GetSpawned(m_Buffer);
    for (auto& r : m_Buffer)
        if (GameObject* go = r.get()) DespawnAndReset(pool, go);
    m_Buffer.clear();
}

void GPoolManager::DespawnAll(const Template& tmpl) {
    if (!tmpl) {
        engine::Log::Warning("Error Unable Despawn null Object");
        return;
    }
    bool found = false;
    for (auto& pool : m_Pools) {
        if (pool->template_() == tmpl) {
            DespawnSpawnedOf(*pool);
            found = true;
        }
    }
    if (!found) engine::Log::Warning("Unknown Despawn Object");
}

void GPoolManager::DespawnEverything() {
    for (auto& pool : m_Pools) DespawnSpawnedOf(*pool);
}

std::optional<std::vector<Ref<GameObject>>> GPoolManager::GetAllActiveBlock(const Template& tmpl) {
    if (!tmpl) {
        engine::Log::Warning("Null object");
        return std::nullopt;
    }
    ObjectPool* pool = FirstPool(tmpl);
    if (!pool) return std::nullopt;
    std::vector<Ref<GameObject>> spawned;
    pool->GetSpawned(spawned);
    std::erase_if(spawned, [](const Ref<GameObject>& r) { return !r->activeInHierarchy(); });
    return spawned;
}

}  // namespace QorvexLibs
