#pragma once
// Tile-pack unlock state: packs unlock in table order as the player wins levels, whole packs
// for the first four rows, then one tile type at a time. All state lives in the settings store;
// the operations are static.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/base/Hook.h"
#include "game/core/base/Singleton.h"

class NewPackController : public AFramework::SingletonMono<NewPackController> {
public:
    static constexpr const char* totalPackUnlockKey = "collection_total";
    static constexpr const char* totalObjectUnlockKey = "collection_unlock_object";
    static constexpr const char* levelProgressToUnlockKey = "collection_level_to_unlock";
    static constexpr const char* nearestLevelUnlockPackKey = "NearestLevelUnlockPack";

    // The level being played: the runner keeps it until the next level starts, so after a win it
    // is the level just won while the store's count has already moved on; the store's count
    // without a runner.
    static int LevelBeingPlayed();
    // The runner's level while a runner exists (the runner is above this store; the parts list
    // connects it).
    static inline Hook<std::optional<int>()> RunnerLevel;

    // The 133 packs "Pack01" ... "Pack133", four tile types each.
    static const std::vector<std::pair<std::string, int>>& PackDetails();

    static int GetTotalPackUnlocked();
    static void SetTotalPackUnlocked(int value);
    static int GetTotalObjectUnlocked();
    static void SetTotalObjectUnlocked(int value);
    static int GetLevelProgressUnlockPack();
    static void SetLevelProgressUnlockPack(int value);
    static void IncreaseLevelProgressUnlockPack();
    static void ResetLevelProgressUnlockObject();

    // Wins the current unlock step requires.
    static int LevelsToUnlockNewObject();
    static bool HasObjectToUnlock();
    // One unlock step: a tile type of the pack in progress, or a whole pack.
    static void IncreaseTotalObjectUnlocked();
    static void IncreaseTotalPackUnlocked();
    static void IncreaseTotalObjectInPackUnlocked();
    static void OnPackUnlock(int level);
    // Whether the recently unlocked types still have to appear in the level.
    static bool NeedPackObjectInLevel(int level);
    // Packs outside the table (tutorial, special-week, seasonal) count as unlocked.
    static bool HaveUnlockedPack(const std::string& packName);
    // Forgets the unlock progress (not the level of the last unlock).
    static void DeleteDeviceData();

private:
    static void UnlockPack(bool storeLevel);
};
