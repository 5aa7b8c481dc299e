/*
 * Times the conveyor's spawns with one routine that makes short fixed passes. Each pass either
 * takes a step off _timeDelay or, once that is used up, spawns an item and sets the delay again. A
 * running tutorial ends the routine through _isCancelRepeat, and the tutorial-done event restarts
 * it by way of ReInvokeSpawn.
 */
#include "game/minigames/flower_sort/NextItemsSpawnManager.h"

#include "engine/core/Time.h"
#include "game/minigames/flower_sort/ConstHandler.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"

namespace MiniGames::M02FS {

bool NextItemsSpawnManager::IsFirstTutorialPlay() const {
    const auto& record = PlayerDataManager::I()->PlayerLocalData();
    return ResourceLoadManager::I()->gameConfig.isShowGameTutorial && record &&
           !record->isDoneTutorialBefore;
}

void NextItemsSpawnManager::Init() {
    _isCancelRepeat = false;
    _timeDelayStep = kTimeDelayStep;
    _spawnSpeed = ResourceLoadManager::I()->gameConfig.newItemSpawnTime;
    _timeDelay = IsFirstTutorialPlay() ? 0.78f : 0;
    _routine = StartRoutine(C_RepeatCallSpawn());
    _subscriptions.push_back(
        GameTutorialManager::IsDoneTutorialAction().AddListener(this, [this] { ReInvokeSpawn(); }));
}

engine::Routine NextItemsSpawnManager::C_RepeatCallSpawn() {
    // Passes are due every step of game time from the start, however long a frame is, so an
    // interval lasts its seconds whatever the frame rate.
    double due = engine::Time::time();
    while (true) {
        while (engine::Time::time() >= due) {
            // Tested before each pass, so a pass that sets the flag is the last one even when the
            // frame has more due.
            if (_isCancelRepeat) co_return;
            SpawnObject();
            due += _timeDelayStep;
        }
        co_await engine::Wait::NextFrame();
    }
}

void NextItemsSpawnManager::SpawnObject() {
    PlayerDataManager* player = PlayerDataManager::I();
    const bool paused = player->IsPause();
    if (_timeDelay > 0 && !paused) {
        // With a delay of 1.8 and steps of 0.0335, 54 passes count down and the 55th spawns.
        _timeDelay -= _timeDelayStep;
        return;
    }
    if (_timeDelay > 0) return;  // paused: nothing counted
    // While paused a used-up delay stays used up, so the waiting item comes on the first pass
    // after the pause.
    if (!paused) _timeDelay = HandleTimeSpeedIfTuTor();
    const bool tutor = GameTutorialManager::I()->IsDuringTutor();
    if (tutor) _isCancelRepeat = true;
    engine::RectTransform* start = ResourceLoadManager::I()->StartSpawnPos();
    if (!_newItemTemplate || !start || tutor || paused) return;
    PoolSpawn(_newItemTemplate, start->position(), engine::Quat{});
}

float NextItemsSpawnManager::HandleTimeSpeedIfTuTor() const {
    return IsFirstTutorialPlay() ? _spawnSpeed / ConstHandler::SpeedBoostAtBegin : _spawnSpeed;
}

void NextItemsSpawnManager::ReInvokeSpawn() {
    _isCancelRepeat = false;
    // Lengthens what is left of the delay: 1.2 s, which is 1.8 s at a boost of 1.5, becomes 1.8 s
    // again.
    _timeDelay *= 1.5f;
    // Two routines at once would both count down the same delay.
    if (IsRoutineRunning(_routine)) StopRoutine(_routine);
    _routine = StartRoutine(C_RepeatCallSpawn());
}

void NextItemsSpawnManager::ResetAll() {
    PoolingBehaviour::ResetAll();
    _isCancelRepeat = true;
    LeaveDoneEvent();
}

void NextItemsSpawnManager::OnDisable() {
    PoolingBehaviour::OnDisable();
    LeaveDoneEvent();
}

void NextItemsSpawnManager::LeaveDoneEvent() {
    // As an event's removal does: one subscription a time.
    if (_subscriptions.empty()) return;
    GameTutorialManager::IsDoneTutorialAction().RemoveListener(_subscriptions.back());
    _subscriptions.pop_back();
}

}  // namespace MiniGames::M02FS
