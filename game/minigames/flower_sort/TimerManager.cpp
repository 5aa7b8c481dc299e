#include "game/minigames/flower_sort/TimerManager.h"

#include "game/core/NotBuilt.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"

namespace MiniGames::M02FS {

void TimerManager::Init() {
    _playerLocalData = PlayerDataManager::I()->PlayerLocalData();
    _subscriptions.push_back(GameTutorialManager::IsDoneTutorialAction().AddListener(
        this, [this] { StartCountdownTime(); }));
}

void TimerManager::StartCountdownTime() {
    NotBuilt("TimerManager - the countdown (it does not count; no loss by time)");
    _counting = true;
}

void TimerManager::RecoverTimerWhenRevive() {
    if (_playerLocalData) _playerLocalData->currentCountDownTime = 60;
    StartCountdownTime();
}

void TimerManager::ResetAll() {
    _counting = false;
    LeaveDoneEvent();
}

void TimerManager::OnDisable() { LeaveDoneEvent(); }

void TimerManager::LeaveDoneEvent() {
    // As an event's removal does: one subscription a time.
    if (_subscriptions.empty()) return;
    GameTutorialManager::IsDoneTutorialAction().RemoveListener(_subscriptions.back());
    _subscriptions.pop_back();
}

}  // namespace MiniGames::M02FS
