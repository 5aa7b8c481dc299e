#pragma once
// A pool of one object template under the scene object "NewItemContainer": a hidden object is
// free. A spawn takes the first free one, and the pool grows by one whenever all are in use.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

template <class T>
class PoolingBehaviour : public Singleton<T> {
public:
    // The object shown at the position, or null when the pool has no container.
    engine::GameObject* PoolSpawn(const engine::Prefab& prefab, engine::Vec3 position,
                                  engine::Quat rotation) {
        if (!_isInit) InitPoolSpawn(prefab);
        engine::GameObject* taken = nullptr;
        for (size_t i = 0; i < _spawnPoolList.size(); ++i) {
            engine::GameObject* go = _spawnPoolList[i].get();
            if (!go) continue;
            if (!go->activeSelf()) {
                taken = go;
                break;
            }
            engine::GameObject* last = _spawnPoolList.back().get();
            if (last && last->activeSelf()) AddMorePoolObjects();
        }
        if (!taken) return nullptr;
        taken->transform().SetPosition(position);
        taken->transform().SetRotation(rotation);
        taken->SetActive(true);
        return taken;
    }
    void InitPoolSpawn(const engine::Prefab& prefab) {
        engine::GameObject* container = engine::GameObject::Find("NewItemContainer");
        _poolManager = container ? container->rectTransform() : nullptr;
        _poolObject = prefab;
        _isInit = true;
        _spawnPoolList.clear();
        AddMorePoolObjects();
    }
    engine::GameObject* AddMorePoolObjects() {
        engine::GameObject* go =
            engine::GameObject::Instantiate(_poolObject, _poolManager.get(), false);
        _spawnPoolList.emplace_back(go);
        return go;
    }
    virtual void ResetAll() {
        _isInit = false;
        for (auto& go : _spawnPoolList)
            if (engine::GameObject* g = go.get()) engine::GameObject::Destroy(g);
        _spawnPoolList.clear();
    }
    void OnDisable() override { _isInit = false; }

    const std::vector<engine::Ref<engine::GameObject>>& SpawnPoolList() const {
        return _spawnPoolList;
    }

protected:
    engine::Prefab _poolObject;
    bool _isInit = false;
    engine::Ref<engine::RectTransform> _poolManager;
    std::vector<engine::Ref<engine::GameObject>> _spawnPoolList;
};

}  // namespace MiniGames::M02FS
