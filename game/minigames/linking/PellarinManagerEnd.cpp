// The end of a linking level: the win, the continue offer, the lose popup and their cheats.
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "game/analytics/TrackingManager.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/GoalsPopup.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/SoundMusicManager.h"
#include "game/minigames/linking/config.h"

// Closes a level through one of three routines, each of which sets isGameOver, disarms the booster
// and shows its popup if the UI manager exists. The cheats start these same routines, so cheatWin
// also advances the player's record.
void PellarinManager::ResetGoals() { GoalsPopup::IsReset() = true; }

engine::Routine PellarinManager::Win() {
    config::NoAction = true;
    Pellarin::UserData& record = Pellarin::CurrentUserData();
    // Completion and tracking must use the level just played, so both come before the increment:
    // winning level 7 records and reports 7, then currentLevel becomes 8.
    record.AddCompleteLevel(record.currentLevel);
    GameUIManager* screen = m_GameUIManager.get();
    particalFireWorkAction(screen ? &screen->transform() : nullptr);
    TrackingManager::TrackMiniGameWin("link", record.currentLevel);
    SoundMusicManager::playSoundWinFireWork(1);
    record.currentLevel += 1;
    isGameOver = true;
    m_BoosterState = BoosterState::None;
    co_await engine::Wait::Seconds(kWinPopupDelay);
    // NoAction covers just the firework delay and is lowered before the popup appears.
    config::NoAction = false;
    // Fetched again, since the manager may have gone during the wait.
    if (GameUIManager* ui = m_GameUIManager.get())
        ui->ShowPopUp(GameUIManager::PopUpType::WinNoPiggy, true);
}

engine::Routine PellarinManager::Continue() {
    isGameOver = true;
    co_await engine::Wait::NextFrame();
    turnOffListHolder(m_ListBallHolder);
    if (GameUIManager* ui = m_GameUIManager.get())
        ui->ShowPopUp(GameUIManager::PopUpType::Continue, true);
    m_BoosterState = BoosterState::None;
}

// Unlike Continue, this sets isGameOver only after the one-frame wait.
engine::Routine PellarinManager::Lose() {
    co_await engine::Wait::NextFrame();
    if (GameUIManager* ui = m_GameUIManager.get())
        ui->ShowPopUp(GameUIManager::PopUpType::Lose, true);
    isGameOver = true;
    m_BoosterState = BoosterState::None;
}

void PellarinManager::cheatWin() { StartRoutine(Win()); }
void PellarinManager::cheatLose() { StartRoutine(Lose()); }
void PellarinManager::cheatContinue() { StartRoutine(Continue()); }
