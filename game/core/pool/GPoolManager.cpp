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
    // Switched off until it is handed out: a copy that woke here would build its bodies and
    // effects only for its taker to switch it off and on again while placing it.
    if (prefab_ && *prefab_) return GameObject::Instantiate(*prefab_, nullptr, false);
    // A scene object is copied beside it, so a picture under a canvas stays under it.
    if (GameObject* go = object_.get())
        return GameObject::Instantiate(*go, go->transform().parent());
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

GameObject* GPoolManager::PoolList::Take(const Template& tmpl) {
    auto it = std::find_if(pools_.begin(), pools_.end(),
                           [&](const auto& p) { return p->template_() == tmpl; });
    if (it != pools_.end())
        if (GameObject* instance = (*it)->Get()) return instance;
    auto pool = std::make_unique<ObjectPool>(tmpl);
    GameObject* instance = pool->Get();
    if (instance) pools_.push_back(std::move(pool));
    return instance;
}

bool GPoolManager::PoolList::Return(GameObject* instance, const Reset& reset) {
    bool found = false;
    for (auto& pool : pools_) {
        if (pool->Check(instance)) {
            reset(*pool, instance);
            found = true;
        }
    }
    return found;
}

bool GPoolManager::PoolList::ReturnAll(const Template& tmpl, const Reset& reset) {
    bool found = false;
    // Every pool of the template: a second one exists once a free instance was destroyed.
    for (auto& pool : pools_) {
        if (pool->template_() == tmpl) {
            ReturnSpawnedOf(*pool, reset);
            found = true;
        }
    }
    return found;
}

void GPoolManager::PoolList::ReturnEverything(const Reset& reset) {
    for (auto& pool : pools_) ReturnSpawnedOf(*pool, reset);
}

GPoolManager::ObjectPool* GPoolManager::PoolList::Holding(GameObject* instance) const {
    for (const auto& pool : pools_)
        if (pool->Check(instance)) return pool.get();
    return nullptr;
}

void GPoolManager::PoolList::ReturnSpawnedOf(ObjectPool& pool, const Reset& reset) {
    pool.GetSpawned(buffer_);
    for (auto& r : buffer_)
        if (GameObject* go = r.get()) reset(pool, go);
    buffer_.clear();
}

GPoolManager::PoolList::Reset GPoolManager::ResetHere() {
    return [this](ObjectPool& pool, GameObject* instance) { DespawnAndReset(pool, instance); };
}

GameObject* GPoolManager::PoolList::Spawn(const Template& tmpl, engine::Transform* parent) {
    if (!tmpl) {
        engine::Log::Error("Error Unable Spawn null Object");
        return nullptr;
    }
    GameObject* instance = Take(tmpl);
    if (!instance) return nullptr;
    instance->SetActive(true);
    instance->transform().SetParent(parent, true);
    return instance;
}

GameObject* GPoolManager::Spawn(const Template& tmpl, engine::Transform* parent) {
    return m_Pools.Spawn(tmpl, parent);
}

GameObject* GPoolManager::SpawnSwitchedOff(const Template& tmpl, engine::Transform* parent) {
    if (!tmpl) {
        engine::Log::Error("Error Unable Spawn null Object");
        return nullptr;
    }
    GameObject* instance = m_Pools.Take(tmpl);
    if (!instance) return nullptr;
    instance->SetActive(false);  // a copy of an active scene object comes active
    instance->transform().SetParent(parent, true);
    return instance;
}

void GPoolManager::Despawn(GameObject* instance) {
    if (!instance) {
        engine::Log::Error("Error Unable Despawn null Object");
        return;
    }
    if (!m_Pools.Return(instance, ResetHere())) engine::Log::Error("Unknown Despawn Object");
}

void GPoolManager::DespawnAndReset(ObjectPool& pool, GameObject* instance) {
    instance->SetActive(false);
    instance->transform().SetParent(&transform(), true);
    pool.Push(instance);
}

void GPoolManager::DespawnAll(const Template& tmpl) {
    if (!tmpl) {
        engine::Log::Error("Error Unable Despawn null Object");
        return;
    }
    if (!m_Pools.ReturnAll(tmpl, ResetHere())) engine::Log::Error("Unknown Despawn Object");
}

void GPoolManager::DespawnEverything() { m_Pools.ReturnEverything(ResetHere()); }

void GPoolManager::DestroyPool(const Template& tmpl) {
    if (!tmpl) {
        engine::Log::Warning("Error Unable Destroy pool of null Object");
        return;
    }
    bool found = false;
    auto& pools = m_Pools.pools();
    for (size_t i = pools.size(); i-- > 0;) {
        if (pools[i]->template_() == tmpl) {
            pools[i]->DestroyPool();
            pools.erase(pools.begin() + static_cast<std::ptrdiff_t>(i));
            found = true;
        }
    }
    if (!found) engine::Log::Warning("Unknown destroy Object pool: ", tmpl.name());
}
