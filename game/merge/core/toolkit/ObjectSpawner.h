#pragma once
// Spawns a configured template through the shared pools: at the spawn point, at a position, at
// a random offset in a box, or as a random pick from a list. Scene events call its operations.
// Objects handed back through ReturnToPool count against the spawner's own limit for good: once
// _poolSize have come back this way, every later one is destroyed.
#include <cstdint>
#include <stack>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace MergeGame {

class ObjectSpawner : public engine::Behaviour {
public:
    // Set up with the scene.
    bool _userDefaultParent = false;
    engine::Ref<engine::GameObject> _objectInPool;
    std::vector<engine::Ref<engine::GameObject>> _randomObjList;
    engine::Ref<engine::Transform> _parentTransform;
    engine::Ref<engine::Transform> _spawnPos;
    engine::Vec3 _randomRangePos{};
    int32_t _poolSize = 0;
    bool _keepScaleValueWhenParented = false;

    // Each spawn returns the object it made active, or none when there was nothing to spawn.
    engine::GameObject* Spawn();
    engine::GameObject* Spawn(engine::Vec3 worldPosition);
    // The template's object, still inactive.
    engine::GameObject* SpawnAndReturnObject();
    void SetupObjectTransform(engine::GameObject* object);
    engine::GameObject* SpawnRandomObject();
    // A random template's object set up at the spawn point, still inactive; none for an empty
    // list.
    engine::GameObject* SpawnRandomAndReturnObject();
    engine::GameObject* SpawnWithRandomRange();
    void ReturnToPool(engine::GameObject* object);

    int ReturnedCount() const { return static_cast<int>(_available.size()); }

private:
    std::stack<engine::Ref<engine::GameObject>> _available;
    engine::Vec3 _bufferVector{};
};

}  // namespace MergeGame
