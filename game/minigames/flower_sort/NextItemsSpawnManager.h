#pragma once
// The flower-sort conveyor's spawner. Init starts it and makes ReInvokeSpawn a subscriber of the
// tutorial-done event (it starts the spawner again after a tutorial); the reset stops it and
// takes the subscription off.
//
// Not built yet: the pool of conveyor items and their crossing. Until they are, a started
// spawner only marks itself running and no item comes.
#include <vector>

#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class NextItemsSpawnManager : public Singleton<NextItemsSpawnManager> {
public:
    void Init();
    void ReInvokeSpawn();
    void ResetAll();
    void OnDisable() override;

    // Started since the last reset.
    bool IsSpawning() const { return !_isCancelRepeat; }

private:
    void LeaveDoneEvent();

    bool _isCancelRepeat = true;
    std::vector<int> _subscriptions;
};

}  // namespace MiniGames::M02FS
