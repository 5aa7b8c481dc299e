#pragma once
// The end of a flower-sort level: the result passed to the host (a win 2.5 s after the goal, so
// the last basket's effects play; a loss at once), the game paused with it, and the revive of a
// lost level with 60 more seconds. From the result until a revive or the next boot a
// full-screen blocker takes every touch meant for the game.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class Mini02FlowerSort;

class EndGameManager : public Singleton<EndGameManager> {
public:
    void SetRoot(Mini02FlowerSort* root);
    void SetPanels(engine::GameObject* gameplay, engine::GameObject* blockTouch) {
        _gameplayPnl = gameplay;
        _blockTouchPnl = blockTouch;
    }

    void Init();
    void ResetAll();
    void ShowResultPnl(bool isWin);
    void RecoverWhenRevive();
    void ResetEndGameUI();
    void SetBlockTouch(bool isBlock);
    bool IsTouchBlocked() const;

private:
    engine::Routine C_ShowResultPnl(bool isWin);

    engine::Ref<Mini02FlowerSort> _mini02;
    engine::Ref<engine::GameObject> _gameplayPnl, _blockTouchPnl;
};

}  // namespace MiniGames::M02FS
