#pragma once
// The butterfly challenge's logic inside a level: whether it runs, its counters and the
// butterfly objects it has spawned. Only the reset and restore of a level are here so far.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/core/pool/GPoolManager.h"

class ButterflyObjectState;

class ButterflyLogicManager : public MonoSingleton<ButterflyLogicManager> {
public:
    bool isEnable = false;
    bool _isFirstTimeSpawn = true;
    int _matchCount = 0;
    int _nextAppear = 0;
    // The template of the butterfly object to spawn.
    GPoolManager::Template _bcObjToSpawn;
    // Where that template comes from and its theme (what a save records of it).
    std::string _bcObjPath;
    int _bcObjThemeIndex = 0;
    std::vector<engine::Ref<ButterflyObjectState>> spawnedObjArray;

    // Clears the state, disables the logic and returns its objects to the pool.
    void ResetLogic();
    // Enables the logic with a restored state and the objects already spawned for it.
    void RestoreLogic(bool isFirstTimeSpawn, int matchCount, int nextAppear,
                      GPoolManager::Template objToSpawn,
                      std::vector<engine::Ref<ButterflyObjectState>> objects);
};
