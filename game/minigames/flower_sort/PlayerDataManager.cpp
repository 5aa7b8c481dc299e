/*
 * Holds the level's record and its win and pause flags, and passes their changes on to the tweens,
 * the basket counter and the result panel. Init must run before baskets count, since without a
 * record IncreaseBasketCollected does nothing.
 */
#include "game/minigames/flower_sort/PlayerDataManager.h"

#include "engine/core/PlayerPrefs.h"
#include "game/minigames/flower_sort/EndGameManager.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GlobalUIManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/host/MiniGameUtilities.h"

namespace MiniGames::M02FS {

std::string PlayerDataManager::TutorialKey() {
    return MiniGameUtilities::GetPrefsPrefix() + kTutorialKeySuffix;
}

void PlayerDataManager::Init() {
    // A new record, not a cleared one: whoever still holds the old pointer keeps the old level's
    // values.
    _playerLocalData = std::make_shared<PlayerDataDto>();
    _playerLocalData->currentBasketCollected = 0;
    _playerLocalData->currentCountDownTime = ResourceLoadManager::I()->gameConfig.waitToEndTime;
    LoadPlayerTutorialData();
}

void PlayerDataManager::LoadPlayerTutorialData() {
    if (!_playerLocalData) _playerLocalData = std::make_shared<PlayerDataDto>();
    // Only a stored 1 means done; a missing key reads as 0, so the tutorial counts as not yet
    // played.
    _playerLocalData->isDoneTutorialBefore = engine::PlayerPrefs::GetInt(TutorialKey(), 0) == 1;
}

void PlayerDataManager::SavePlayerTutorialData() {
    const bool done = _playerLocalData && _playerLocalData->isDoneTutorialBefore;
    engine::PlayerPrefs::SetInt(TutorialKey(), done ? 1 : 0);
}

void PlayerDataManager::SetPauseGame(bool isPause) {
    _isPause = isPause;
    if (isPause)
        GameBootManager::I()->PauseAllTweenInList();
    else if (!GameTutorialManager::I()->IsDuringTutor())
        GameBootManager::I()->ResumeAllTweenInList();
}

void PlayerDataManager::IncreaseBasketCollected() {
    if (!_playerLocalData) return;
    const int count = ++_playerLocalData->currentBasketCollected;
    GlobalUIManager::I()->UpdateBasketCountShow(count);
    if (count >= ResourceLoadManager::I()->gameConfig.numberBasketToWin) {
        // Set before the panel is shown, so IsWin already answers true by then.
        _isWin = true;
        EndGameManager::I()->ShowResultPnl(true);
    }
}

// Leaves the record in place; the next Init replaces it.
void PlayerDataManager::ResetAll() {
    _isWin = false;
    SetPauseGame(false);
}

}  // namespace MiniGames::M02FS
