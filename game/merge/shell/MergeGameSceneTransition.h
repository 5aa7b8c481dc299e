#pragma once
// Relays the start of a merge opening two frames after it is asked, so that whatever the first
// frames of the opening set up is in place when the scene's callbacks run. Found or made as
// the scene's one instance.
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"

namespace MergeGame {

class MergeGameSceneTransition : public Utils::MonoSingleton<MergeGameSceneTransition> {
public:
    // Set up with the scene.
    engine::ui::UiEvent<> _onStartedOpen;

    // Invokes _onStartedOpen on the second frame after the call.
    void StartOpen();

private:
    engine::Routine StartOpenRoutine();
};

}  // namespace MergeGame
