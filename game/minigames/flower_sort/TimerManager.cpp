#include "game/minigames/flower_sort/TimerManager.h"

#include "game/minigames/flower_sort/EndGameManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GlobalUIManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"

namespace MiniGames::M02FS {

void TimerManager::Init() {
    _isReset = false;
    _playerLocalData = PlayerDataManager::I()->PlayerLocalData();
    _subscriptions.push_back(GameTutorialManager::IsDoneTutorialAction().AddListener(
        this, [this] { StartCountdownTime(); }));
}

void TimerManager::StartCountdownTime() {
    // One count at a time: two would take two seconds off each second.
    if (IsRoutineRunning(_countdown)) StopRoutine(_countdown);
    _countdown = StartRoutine(C_CountDownTime());
}

engine::Routine TimerManager::C_CountDownTime() {
    PlayerDataManager* player = PlayerDataManager::I();
    while (true) {
        PlayerDataDto* record = _playerLocalData.get();
        if (!record) co_return;
        if (record->currentCountDownTime > 0 && !GameTutorialManager::I()->IsDuringTutor() &&
            !_isReset) {
            if (!player->IsPause() && !player->IsWin()) {
                GlobalUIManager::I()->UpdateTimeShow(record->currentCountDownTime);
                record->currentCountDownTime -= 1;
            }
            co_await engine::Wait::Seconds(1);
            continue;
        }
        _isReset = false;
        // A level won in its last second has its result on the way: no second one.
        if (record->currentCountDownTime < 1 && !player->IsWin()) {
            GlobalUIManager::I()->UpdateTimeShow(record->currentCountDownTime);
            EndGameManager::I()->ShowResultPnl(player->IsWin());
        }
        co_return;
    }
}

void TimerManager::RecoverTimerWhenRevive() {
    if (_playerLocalData) _playerLocalData->currentCountDownTime = 60;
    StartCountdownTime();
}

void TimerManager::ResetAll() {
    _isReset = true;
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
