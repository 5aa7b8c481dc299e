#include "game/merge/core/toolkit/MultiplePools.h"

#include <utility>

#include "engine/core/Transform.h"

namespace MergeGame {

void PoolInMultiplePool::Init(engine::GameObject* rootObject, int32_t poolSize) {
    _rootObject = rootObject;
    _poolSize = poolSize;
}

engine::GameObject* PoolInMultiplePool::SpawnObject(bool activeOnSpawn) {
    // Idle objects destroyed meanwhile, or switched on behind the pool's back, are dropped: a
    // loop rather than the call again, so a long run of them cannot deepen the stack.
    while (!_available.empty()) {
        engine::GameObject* object = _available.front().get();
        _available.pop_front();
        if (!object || object->IsDestroyRequested() || object->activeSelf()) continue;
        object->SetActive(activeOnSpawn);
        return object;
    }
    engine::GameObject* root = _rootObject.get();
    if (!root) return nullptr;
    root->SetActive(activeOnSpawn);
    engine::GameObject* copy = engine::GameObject::Instantiate(*root);
    if (!copy) return nullptr;
    copy->transform().SetPosition(root->transform().position());
    copy->AddComponent<ObjectInMultiplePoolsPool>()->AssignParrentPool(shared_from_this());
    return copy;
}

void PoolInMultiplePool::BackToPool(engine::GameObject* object) {
    if (!object) return;
    if (static_cast<int32_t>(_available.size()) >= _poolSize) {
        engine::GameObject::Destroy(object);
        return;
    }
    object->SetActive(false);
    if (engine::GameObject* root = _rootObject.get())
        object->transform().SetPosition(root->transform().position());
    _available.emplace_back(object);
}

void ObjectInMultiplePoolsPool::AssignParrentPool(std::shared_ptr<PoolInMultiplePool> pool) {
    _parentPool = std::move(pool);
}

void ObjectInMultiplePoolsPool::OnDisable() {
    if (auto pool = _parentPool.lock()) pool->BackToPool(&gameObject());
}

engine::GameObject* MultiplePools::SpawnObject(engine::GameObject* templateObject, int32_t poolSize,
                                               bool activeOnSpawn) {
    if (!templateObject) return nullptr;
    auto& pool = _pools[templateObject->GetInstanceID()];
    if (!pool) {
        pool = std::make_shared<PoolInMultiplePool>();
        pool->Init(templateObject, poolSize);
    }
    return pool->SpawnObject(activeOnSpawn);
}

const PoolInMultiplePool* MultiplePools::PoolOf(const engine::GameObject* templateObject) const {
    if (!templateObject) return nullptr;
    auto it = _pools.find(templateObject->GetInstanceID());
    return it == _pools.end() ? nullptr : it->second.get();
}

}  // namespace MergeGame
