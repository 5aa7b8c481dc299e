/*
 * Holds the touch blocker and the gameplay panel through a level's end, restart and revive.
 * ShowResultPnl raises the blocker, reports to the host and pauses; RecoverWhenRevive undoes the
 * pause and the blocker and hands the clock to TimerManager, while ResetAll keeps the blocker up
 * until the next boot's Init.
 */
#include "game/minigames/flower_sort/EndGameManager.h"

#include "engine/core/Routine.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/TimerManager.h"

namespace MiniGames::M02FS {

void EndGameManager::SetRoot(Mini02FlowerSort* root) { _mini02 = root; }

void EndGameManager::Init() {
    SetBlockTouch(false);
    ResetEndGameUI();
}

void EndGameManager::ResetAll() {
    ResetEndGameUI();
    SetBlockTouch(true);
}

void EndGameManager::ResetEndGameUI() {
    if (engine::GameObject* gameplay = _gameplayPnl.get()) gameplay->SetActive(true);
}

void EndGameManager::SetBlockTouch(bool isBlock) {
    if (engine::GameObject* blocker = _blockTouchPnl.get()) blocker->SetActive(isBlock);
}

bool EndGameManager::IsTouchBlocked() const {
    engine::GameObject* blocker = _blockTouchPnl.get();
    return blocker && blocker->activeSelf();
}

void EndGameManager::ShowResultPnl(bool isWin) { StartRoutine(C_ShowResultPnl(isWin)); }

engine::Routine EndGameManager::C_ShowResultPnl(bool isWin) {
    // Raised before the wait, so touches are held back in the 2.5 s after a win too; the pause
    // comes last because the game must keep running for the effects.
    SetBlockTouch(true);
    if (isWin) co_await engine::Wait::Seconds(2.5f);
    if (Mini02FlowerSort* root = _mini02.get()) root->EndGame(isWin);
    PlayerDataManager::I()->SetPauseGame(true);
}

void EndGameManager::RecoverWhenRevive() {
    PlayerDataManager::I()->SetPauseGame(false);
    SetBlockTouch(false);
    TimerManager::I()->RecoverTimerWhenRevive();
}

}  // namespace MiniGames::M02FS
