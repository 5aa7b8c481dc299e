#include "game/merge/core/toolkit/ObjectSpawner.h"

#include "engine/core/Random.h"
#include "game/merge/core/toolkit/MultiplePools.h"
#include "game/merge/core/toolkit/SpawnedObjectParentGetter.h"

namespace MergeGame {

engine::GameObject* ObjectSpawner::SpawnAndReturnObject() {
    return MultiplePools::instance()->SpawnObject(_objectInPool.get(), _poolSize, false);
}

void ObjectSpawner::SetupObjectTransform(engine::GameObject* object) {
    if (!object) return;
    engine::Transform& t = object->transform();
    const engine::Vec3 scale = t.localScale();
    engine::Transform* parent = _userDefaultParent
                                    ? SpawnedObjectParentGetter::instance()->SceneRoot()
                                    : _parentTransform.get();
    t.SetParent(parent, true);
    if (_keepScaleValueWhenParented) t.SetLocalScale(scale);
    if (engine::Transform* at = _spawnPos.get())
        t.SetPosition(at->position());
    else if (engine::GameObject* templ = _objectInPool.get())
        t.SetPosition(templ->transform().position());
}

engine::GameObject* ObjectSpawner::Spawn() {
    engine::GameObject* object = SpawnAndReturnObject();
    if (!object) return nullptr;
    SetupObjectTransform(object);
    object->SetActive(true);
    return object;
}

engine::GameObject* ObjectSpawner::Spawn(engine::Vec3 worldPosition) {
    engine::GameObject* object = SpawnAndReturnObject();
    if (!object) return nullptr;
    object->transform().SetPosition(worldPosition);
    object->SetActive(true);
    return object;
}

engine::GameObject* ObjectSpawner::SpawnRandomAndReturnObject() {
    if (_randomObjList.empty()) return nullptr;
    const int index = engine::Random::Shared().Range(0, static_cast<int>(_randomObjList.size()));
    engine::GameObject* object =
        MultiplePools::instance()->SpawnObject(_randomObjList[index].get(), _poolSize, false);
    SetupObjectTransform(object);
    return object;
}

engine::GameObject* ObjectSpawner::SpawnRandomObject() {
    engine::GameObject* object = SpawnRandomAndReturnObject();
    if (object) object->SetActive(true);
    return object;
}

engine::GameObject* ObjectSpawner::SpawnWithRandomRange() {
    auto& random = engine::Random::Shared();
    // x, y, z drawn in that order, each end of [-r, r] included.
    _bufferVector.x = random.Range(-_randomRangePos.x, _randomRangePos.x);
    _bufferVector.y = random.Range(-_randomRangePos.y, _randomRangePos.y);
    _bufferVector.z = random.Range(-_randomRangePos.z, _randomRangePos.z);
    engine::GameObject* object = SpawnAndReturnObject();
    if (!object) return nullptr;
    engine::Transform& t = object->transform();
    if (engine::Transform* parent = _parentTransform.get()) t.SetParent(parent, true);
    const engine::Vec3 base = _spawnPos.get() ? _spawnPos.get()->position() : t.position();
    t.SetPosition(base + _bufferVector);
    object->SetActive(true);
    return object;
}

void ObjectSpawner::ReturnToPool(engine::GameObject* object) {
    if (!object) return;
    if (static_cast<int32_t>(_available.size()) >= _poolSize) {
        engine::GameObject::Destroy(object);
        return;
    }
    object->SetActive(false);
    _available.emplace(object);
}

}  // namespace MergeGame
