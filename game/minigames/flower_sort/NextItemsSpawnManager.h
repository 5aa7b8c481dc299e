#pragma once
// The flower-sort conveyor's spawner: an item from the pool at the start point every 1.8 s of
// unpaused game time (the first at once, or after 0.78 s on a first play of the tutorial level,
// whose items come 1.5 times as often). Init starts it and makes ReInvokeSpawn a subscriber of
// the tutorial-done event (the tutorial stops it; its end starts it again); the reset stops it,
// empties the pool and takes the subscription off.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/minigames/flower_sort/PoolingBehaviour.h"

namespace MiniGames::M02FS {

class NextItemsSpawnManager : public PoolingBehaviour<NextItemsSpawnManager> {
public:
    // The pass the spawn routine counts its intervals in, seconds of game time.
    static constexpr float kTimeDelayStep = 0.0335f;

    void SetItemTemplate(engine::Prefab item) { _newItemTemplate = std::move(item); }

    void Init();
    void ReInvokeSpawn();
    void ResetAll() override;
    void OnDisable() override;

    // The spawn routine runs.
    bool IsSpawning() const { return !_isCancelRepeat && IsRoutineRunning(_routine); }
    float TimeDelay() const { return _timeDelay; }

private:
    engine::Routine C_RepeatCallSpawn();
    void SpawnObject();
    float HandleTimeSpeedIfTuTor() const;
    bool IsFirstTutorialPlay() const;
    void LeaveDoneEvent();

    engine::Prefab _newItemTemplate;
    float _spawnSpeed = 1.8f;
    float _timeDelay = 0;
    float _timeDelayStep = kTimeDelayStep;
    bool _isCancelRepeat = true;
    engine::RoutineHandle _routine{};
    std::vector<int> _subscriptions;
};

}  // namespace MiniGames::M02FS
