#include "game/core/pool/GPoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"

using engine::GameObject;
using engine::Ref;

bool GPoolManager::Template::operator==(const Template& o) const {
    if (prefab_ || o.prefab_) return prefab_ == o.prefab_;
    return object_.get() != nullptr && object_.get() == o.object_.get();
}

std::string GPoolManager::Template::name() const {
    if (prefab_) return prefab_->name();
    if (GameObject* go = object_.get()) return go->name();
    return "null";
}

GameObject* GPoolManager::Template::Instantiate() const {
    if (prefab_ && *prefab_) return GameObject::Instantiate(*prefab_, nullptr);
    // A scene object is copied beside it, so a picture under a canvas stays under it.
    if (GameObject* go = object_.get()) return GameObject::Instantiate(*go, go->transform().parent());
    return nullptr;
}

GameObject* GPoolManager::ObjectPool::Get() {
    GameObject* instance = nullptr;
    if (!_objectPool.empty()) {
        Ref<GameObject> top = _objectPool.back();
        _objectPool.pop_back();
        instance = top.get();
        if (!instance || instance->IsDestroyRequested()) return nullptr;
    } else {
        instance = Create();
        if (!instance) return nullptr;
    }
    _spawned.emplace_back(instance);
    return instance;
}

GameObject* GPoolManager::ObjectPool::Create() const { return _template.Instantiate(); }

void GPoolManager::ObjectPool::Push(GameObject* instance) {
    auto it = std::find_if(_spawned.begin(), _spawned.end(),
                           [&](const Ref<GameObject>& r) { return r.get() == instance; });
    if (it != _spawned.end()) _spawned.erase(it);
    _objectPool.emplace_back(instance);
}

bool GPoolManager::ObjectPool::Check(GameObject* instance) const {
    if (!instance) return false;
    return std::any_of(_spawned.begin(), _spawned.end(),
                       [&](const Ref<GameObject>& r) { return r.get() == instance; });
}

std::vector<Ref<GameObject>>& GPoolManager::ObjectPool::GetSpawned(
    std::vector<Ref<GameObject>>& buffer) {
    std::erase_if(_spawned, [](const Ref<GameObject>& r) { return !r; });
    buffer.clear();
    buffer.insert(buffer.end(), _spawned.begin(), _spawned.end());
    return buffer;
}

void GPoolManager::ObjectPool::DestroyPool() {
    for (auto& r : _objectPool)
        if (GameObject* go = r.get()) GameObject::Destroy(go);
    _objectPool.clear();
    for (auto& r : _spawned)
        if (GameObject* go = r.get()) GameObject::Destroy(go);
    _spawned.clear();
}

void GPoolManager::Awake() { SetInstance(this); }

GameObject* GPoolManager::Spawn(const Template& tmpl, engine::Transform* parent) {
    if (!tmpl) {
        engine::Log::Error("Error Unable Spawn null Object");
        return nullptr;
    }
    GameObject* instance = nullptr;
    auto it = std::find_if(m_Pools.begin(), m_Pools.end(),
                           [&](const auto& p) { return p->template_() == tmpl; });
    if (it != m_Pools.end()) instance = (*it)->Get();
    if (!instance) {
        // No pool yet, or the free instance it gave was destroyed: a new pool serves this call,
        // the earlier one stays first in the list.
        auto pool = std::make_unique<ObjectPool>(tmpl);
        instance = pool->Get();
        if (!instance) return nullptr;  // the template cannot be copied: no empty pool is kept
        m_Pools.push_back(std::move(pool));
    }
    instance->SetActive(true);
    instance->transform().SetParent(parent, true);
    return instance;
}

void GPoolManager::Despawn(GameObject* instance) {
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
        engine::Log::Error("Error Unable Despawn null Object");
        return;
    }
    bool found = false;
    // Every pool of the template: a second one exists once a free instance was destroyed.
    for (auto& pool : m_Pools) {
        if (pool->template_() == tmpl) {
            DespawnSpawnedOf(*pool);
            found = true;
        }
    }
    if (!found) engine::Log::Error("Unknown Despawn Object");
}

void GPoolManager::DespawnEverything() {
    for (auto& pool : m_Pools) DespawnSpawnedOf(*pool);
}

void GPoolManager::DestroyPool(const Template& tmpl) {
    if (!tmpl) {
        engine::Log::Warning("Error Unable Destroy pool of null Object");
        return;
    }
    bool found = false;
    for (size_t i = m_Pools.size(); i-- > 0;) {
        if (m_Pools[i]->template_() == tmpl) {
            m_Pools[i]->DestroyPool();
            m_Pools.erase(m_Pools.begin() + static_cast<std::ptrdiff_t>(i));
            found = true;
        }
    }
    if (!found) engine::Log::Warning("Unknown destroy Object pool: ", tmpl.name());
}
