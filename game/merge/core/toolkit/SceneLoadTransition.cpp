#include "game/merge/core/toolkit/SceneLoadTransition.h"

#include "engine/core/Bound.h"
#include "engine/core/Engine.h"
#include "game/merge/core/toolkit/BufferSceneLoader.h"

namespace MergeGame {

void SceneLoadTransition::DoOnEnable() {
    _onEnable.Invoke();
    _listening = true;
    if (_chained) return;
    _chained = true;
    auto& scenes = engine::Engine::Current().scenes();
    auto self = engine::Bound(this, [this](engine::Scene& scene, engine::LoadSceneMode mode) {
        if (_listening) OnSceneLoaded(scene, mode);
    });
    scenes.sceneLoaded = [previous = scenes.sceneLoaded, self](engine::Scene& scene,
                                                               engine::LoadSceneMode mode) {
        if (previous) previous(scene, mode);
        self(scene, mode);
    };
}

void SceneLoadTransition::DoOnDisable() {
    Utils::MonoSingleton<SceneLoadTransition>::DoOnDisable();
    _listening = false;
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
