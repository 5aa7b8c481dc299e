#pragma once
// The butterfly challenge inside a level. Butterflies come out while the level runs and settle
// on free boxes of the holder; when the holder's tiles reach a butterfly's box it is collected:
// it flies to the challenge's counter and the challenge counts one. At most one is alive at a
// time. The first comes out once the holder holds two kinds of tile, each later one after a
// number of matches, and none once fewer than four triples are left on the board.
//
// The level runner drives it: level start (InitBCObj), the holder's layout (SetBoxPosition),
// tiles going to and landing in the holder, matches, reset and restore.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/base/Singleton.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/Butterfly.h"

class ButterflyObjectState;
namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace ButterflyRules {
// The lowest box a butterfly may take with boxLength tiles in the holder: clear of the tiles by
// boxDistance free boxes, and never below minBoxLocation.
int LowestBox(int minBoxLocation, int boxLength, int boxDistance);
// Whether a tile just added makes a triple: three equal kinds in a row (the holder keeps
// tiles of one kind together).
bool CheckMatching(const std::vector<std::string>& idList);
// Where a butterfly waits when no box is free: beside the last box, a little back.
engine::Vec3 WaitingSpot(engine::Vec3 lastBox, int boxCount);
}  // namespace ButterflyRules

class ButterflyLogicManager : public MonoSingleton<ButterflyLogicManager> {
public:
    // Editor-visible tuning.
    engine::Vec3 spawningPosition{-5.72f, 2.5f, -2.69f};
    int differentAmountToFirstSpawn = 2;
    int boxDistance = 1;
    int minBoxLocation = 5;
    int minRemainObjPairsToSpawn = 4;
    // The challenge's counter on the level screen and the level camera (set in the scene).
    engine::Ref<engine::Transform> butterflyChallengeGameplayIcon;
    engine::Ref<engine::Camera> mainCamera;

    bool IsEnable() const { return isEnable; }
    bool IsFirstTimeSpawn() const { return _isFirstTimeSpawn; }
    int MatchCount() const { return _matchCount; }
    int NextAppear() const { return _nextAppear; }
    const GPoolManager::Template& BcObjToSpawn() const { return _bcObjToSpawn; }
    // The template's load path and theme, as a level save records them.
    const std::string& BcObjPath() const { return _bcObjPath; }
    int BcObjThemeIndex() const { return _bcObjThemeIndex; }
    const std::vector<engine::Vec3>& BoxPosition() const { return boxPosition; }

    void Awake() override;

    // Level start, when the challenge supplied a butterfly for the level.
    void InitBCObj(GPoolManager::Template bcObj, int nextAppear);
    // Start of a new level or a restore, and leaving for home: back to the start, disabled,
    // every live butterfly back to the pool.
    void ResetLogic();
    // Enables the logic with a restored state and the butterflies already placed for it.
    void RestoreLogic(bool isFirstTimeSpawn, int matchCount, int nextAppear,
                      GPoolManager::Template objToSpawn,
                      std::vector<engine::Ref<ButterflyObjectState>> objects,
                      std::string objPath = {}, int objThemeIndex = 0);

    // Where a butterfly sits on each holder box, box 1 first; live butterflies follow.
    void SetBoxPosition(std::vector<engine::Vec3> positionList);
    // A tapped tile was added to the holder (ids of all held tiles, in holder order).
    void OnObjStartGoingToBox(const std::vector<std::string>& idList);
    // A tile landed in the holder.
    void OnObjDoneGoingToBox(const std::vector<std::string>& idList);
    // A triple left the holder.
    void OnFinishMatching(int boxLength, int remainPair);

    // A box for a butterfly; above the box count when none is free.
    int GetDestinationBox(int boxLength) const;
    bool CheckConditionSpawnObj();
    int CheckDifferentType() const { return static_cast<int>(identifierArray.size()); }
    void UpdateIdentifierArray(const std::vector<std::string>& idList);
    void SpawnObj(int boxLength);
    void CheckAndUpdateFlyingObjDestination(int boxLength);
    void CheckAndCollectObject(int currentBoxCount);
    void CheckAndHandleObjFromWaitingPosition();
    engine::Vec3 GetGamePlayIconPosition();
    void UpdateButterflyPosition(float duration);
    void DespawnAllButterflyObjs();
    // The live butterflies, in spawn order.
    const std::vector<engine::Ref<ButterflyObjectState>>& GetSpawnedButterflyObjs() const {
        return spawnedObjArray;
    }
    void FlyingToPosition(ButterflyObjectState& obj, engine::Vec3 departure,
                          engine::Vec3 destination, PathManager::PathType pathType, float duration,
                          std::function<void()> callback);

private:
    int BoxCount() const { return static_cast<int>(boxPosition.size()); }
    // The point of a box counted from 1, or the waiting spot past the last one.
    engine::Vec3 BoxPoint(int box) const;
    void FlyToBox(ButterflyObjectState& obj, PathManager::PathType pathType, float duration);

    bool _isFirstTimeSpawn = true;
    int _matchCount = 0;
    std::set<std::string> identifierArray;
    std::vector<std::string> identifierList;
    std::vector<engine::Ref<ButterflyObjectState>> spawnedObjArray;
    std::vector<engine::Vec3> boxPosition;
    std::optional<engine::Vec3> destinationPosition;
    GPoolManager::Template _bcObjToSpawn;
    std::string _bcObjPath;
    int _bcObjThemeIndex = 0;
    bool isEnable = false;
    int _nextAppear = 2;
};
