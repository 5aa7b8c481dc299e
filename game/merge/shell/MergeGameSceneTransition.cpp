#include "game/merge/shell/MergeGameSceneTransition.h"

namespace MergeGame {

void MergeGameSceneTransition::StartOpen() { StartRoutine(StartOpenRoutine()); }

engine::Routine MergeGameSceneTransition::StartOpenRoutine() {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    _onStartedOpen.Invoke();
}

}  // namespace MergeGame
