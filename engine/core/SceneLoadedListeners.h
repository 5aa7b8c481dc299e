#pragma once
// More than one listener of the scene manager's finished loads. The first Add takes the
// manager's sceneLoaded callback over, keeping what was there as the first call; listeners
// then follow in the order added (those present when a load finishes). Setting sceneLoaded
// again afterwards cuts them off: code that needs several listeners uses this. Main thread
// only; every new engine starts with none.
#include <functional>

#include "engine/core/Scene.h"

namespace engine {

class SceneLoadedListeners {
public:
    using Listener = std::function<void(Scene&, LoadSceneMode)>;
    // Returns an id for Remove.
    static int Add(Listener fn);
    static void Remove(int id);
    static int Count();
};

}  // namespace engine
