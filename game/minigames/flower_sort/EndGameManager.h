#pragma once
// The end of a flower-sort level: the result passed to the host (a win 2.5 s after the goal, so
// the last basket's effects play; a loss at once), the game paused with it, and the revive of a
// lost level with 60 more seconds.
//
// Not built yet: the play area and the touch blocker it shows and hides. Until they are, touches
// still reach the game after the result.
#include "engine/core/Object.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class Mini02FlowerSort;

class EndGameManager : public Singleton<EndGameManager> {
public:
    void SetRoot(Mini02FlowerSort* root);

    void Init();
    void ResetAll();
    void ShowResultPnl(bool isWin);
    void RecoverWhenRevive();

private:
    engine::Routine C_ShowResultPnl(bool isWin);

    engine::Ref<Mini02FlowerSort> _mini02;
};

}  // namespace MiniGames::M02FS
