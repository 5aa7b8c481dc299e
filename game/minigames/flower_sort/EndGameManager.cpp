#include "game/minigames/flower_sort/EndGameManager.h"

#include "engine/core/Routine.h"
#include "game/core/NotBuilt.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/TimerManager.h"

namespace MiniGames::M02FS {

void EndGameManager::SetRoot(Mini02FlowerSort* root) { _mini02 = root; }

void EndGameManager::Init() {
    NotBuilt("EndGameManager - the play area and the touch blocker (touches are not blocked)");
}

void EndGameManager::ResetAll() {}

void EndGameManager::ShowResultPnl(bool isWin) { StartRoutine(C_ShowResultPnl(isWin)); }

engine::Routine EndGameManager::C_ShowResultPnl(bool isWin) {
    if (isWin) co_await engine::Wait::Seconds(2.5f);
    if (Mini02FlowerSort* root = _mini02.get()) root->EndGame(isWin);
    PlayerDataManager::I()->SetPauseGame(true);
}

void EndGameManager::RecoverWhenRevive() {
    PlayerDataManager::I()->SetPauseGame(false);
    TimerManager::I()->RecoverTimerWhenRevive();
}

}  // namespace MiniGames::M02FS
