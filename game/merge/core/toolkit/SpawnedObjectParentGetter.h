#pragma once
// Names the scene object under which spawners place what they create. Unset (or made on demand
// without scene data), spawned objects go to the top level of the scene.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/base/Singleton.h"

namespace MergeGame {

class SpawnedObjectParentGetter : public Utils::MonoSingleton<SpawnedObjectParentGetter> {
public:
    engine::Ref<engine::Transform> _root;

    engine::Transform* SceneRoot() const { return _root.get(); }
};

}  // namespace MergeGame
