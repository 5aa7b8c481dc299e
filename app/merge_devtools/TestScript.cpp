#include "app/merge_devtools/TestScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace MergeGame::DevTools {

void TestScript::LoadMergeScene() {
    engine::Engine::Current().scenes().LoadSceneAsync(kMergeScene, engine::LoadSceneMode::Additive);
}

void TestScript::UnloadMergeScene() {
    engine::Engine::Current().scenes().UnloadSceneAsync(kMergeScene);
}

}  // namespace MergeGame::DevTools
