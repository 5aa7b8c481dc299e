#include "game/minigames/flower_sort/FakeBootGame.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/minigames/flower_sort/GameBootManager.h"

namespace MiniGames::M02FS {

void FakeBootGame::OnBootGameBtn() {
    auto load = engine::Engine::Current().scenes().LoadSceneAsync(kScene);
    if (!load) return;
    // This button goes with the old scenes; the boot runs on the new scene's manager.
    load->completed = [] { GameBootManager::I()->StartBootFlowerSort(1); };
}

}  // namespace MiniGames::M02FS
