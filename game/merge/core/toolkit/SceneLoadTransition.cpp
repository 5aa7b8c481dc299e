#include "game/merge/core/toolkit/SceneLoadTransition.h"

#include "engine/core/Bound.h"
#include "engine/core/SceneLoadedListeners.h"
#include "game/merge/core/toolkit/BufferSceneLoader.h"

namespace MergeGame {

void SceneLoadTransition::DoOnEnable() {
    _onEnable.Invoke();
    if (_loadedListener) return;
    _loadedListener = engine::SceneLoadedListeners::Add(engine::Bound(
        this,
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); }));
}

void SceneLoadTransition::DoOnDisable() {
    Utils::MonoSingleton<SceneLoadTransition>::DoOnDisable();
    engine::SceneLoadedListeners::Remove(_loadedListener);
    _loadedListener = 0;
}

void SceneLoadTransition::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    if (scene.name() == BufferSceneLoader::kBufferSceneName) return;
    StartRoutine(Async_OnSceneLoaded());
}

engine::Routine SceneLoadTransition::Async_OnSceneLoaded() {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    _onSceneLoaded.Invoke();
}

}  // namespace MergeGame
