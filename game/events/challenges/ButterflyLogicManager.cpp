#include "game/events/challenges/ButterflyLogicManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/events/challenges/ButterflyObjectState.h"

void ButterflyLogicManager::ResetLogic() {
    isEnable = false;
    _isFirstTimeSpawn = true;
    _matchCount = 0;
    _nextAppear = 0;
    _bcObjToSpawn = nullptr;
    _bcObjPath.clear();
    _bcObjThemeIndex = 0;
    for (auto& obj : spawnedObjArray)
        if (obj && obj->gameObject().activeSelf()) GPoolManager::I()->Despawn(&obj->gameObject());
    spawnedObjArray.clear();
}

void ButterflyLogicManager::RestoreLogic(bool isFirstTimeSpawn, int matchCount, int nextAppear,
                                         GPoolManager::Template objToSpawn,
                                         std::vector<engine::Ref<ButterflyObjectState>> objects) {
    isEnable = true;
    _isFirstTimeSpawn = isFirstTimeSpawn;
    _matchCount = matchCount;
    _nextAppear = nextAppear;
    _bcObjToSpawn = std::move(objToSpawn);
    spawnedObjArray = std::move(objects);
}
