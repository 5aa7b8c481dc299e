#pragma once
// Lives across scene changes and raises its loaded event two frames after every scene other
// than the buffer scene has loaded, which ends a scene transition. Main thread only.
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"

namespace MergeGame {

class SceneLoadTransition : public Utils::MonoSingleton<SceneLoadTransition> {
public:
    // Set up with the scene.
    engine::ui::UiEvent<> _onEnable;
    engine::ui::UiEvent<> _onSceneLoaded;

    // The engine's scene-loaded notification.
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

protected:
    void DoOnEnable() override;
    void DoOnDisable() override;

private:
    engine::Routine Async_OnSceneLoaded();

    int _loadedListener = 0;
};

}  // namespace MergeGame
