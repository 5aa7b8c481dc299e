#pragma once
// The merge mode's own store of reusable scene objects, apart from the tile game's pools: one
// pool per template, keyed by the template's identity. A pooled object goes back to its pool
// by being deactivated (or by an ancestor being deactivated): its marker hands it back, so no
// caller returns objects by hand. Callers position and parent what they take. Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/base/Singleton.h"

namespace MergeGame {

// Always held by a shared pointer (the store's entry): its objects' markers point back at it.
class PoolInMultiplePool : public std::enable_shared_from_this<PoolInMultiplePool> {
public:
    void Init(engine::GameObject* rootObject, int32_t poolSize);
    // An idle object set to activeOnSpawn, or a new copy of the template born in that state
    // and carrying its marker; none when the template is gone.
    engine::GameObject* SpawnObject(bool activeOnSpawn);
    // Queues the object idle at the template's position, or destroys it when the queue is full.
    void BackToPool(engine::GameObject* object);

    int32_t PoolSize() const { return _poolSize; }
    int IdleCount() const { return static_cast<int>(_available.size()); }

private:
    engine::Ref<engine::GameObject> _rootObject;
    int32_t _poolSize = 0;
    std::deque<engine::Ref<engine::GameObject>> _available;
};

// Added by a pool to every object it creates; hands the object back when it is disabled.
class ObjectInMultiplePoolsPool : public engine::Behaviour {
public:
    void AssignParrentPool(std::shared_ptr<PoolInMultiplePool> pool);
    void OnDisable() override;

private:
    // Weak: the store owns its pools; a marker outliving its store hands back nothing.
    std::weak_ptr<PoolInMultiplePool> _parentPool;
};

class MultiplePools : public Utils::MonoSingleton<MultiplePools> {
public:
    // A pool is made on the first call for a template; a later poolSize leaves it unchanged.
    engine::GameObject* SpawnObject(engine::GameObject* templateObject, int32_t poolSize,
                                    bool activeOnSpawn);
    // The template's pool, or none before its first spawn.
    const PoolInMultiplePool* PoolOf(const engine::GameObject* templateObject) const;

private:
    std::unordered_map<int64_t, std::shared_ptr<PoolInMultiplePool>> _pools;
};

}  // namespace MergeGame
