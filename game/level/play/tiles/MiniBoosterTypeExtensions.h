#pragma once
// What the game knows of the two mini boosters a tile can carry: their tile kinds, their save and
// lesson texts, their stored lesson flags and the level rules of the basket feature that brings
// them.
#include <array>
#include <memory>
#include <string>

#include "game/level/content/ObjectData.h"
#include "game/level/play/tiles/MiniBoosterType.h"

class MiniBoosterTypeExtensions {
public:
    using ObjectDataPtr = std::shared_ptr<const DataTable::ObjectData>;
    static constexpr const char* kPackID = "PackMiniBooster";
    static constexpr std::array<MiniBoosterType, 2> AllMiniBoosters{MiniBoosterType::MiniClock,
                                                                    MiniBoosterType::MiniLighting};

    // The tile kinds, made on first use and kept.
    static ObjectDataPtr MiniClockObjectData();
    static ObjectDataPtr MiniLightingObjectData();
    // None for Nope.
    static ObjectDataPtr GetObjectData(MiniBoosterType type);
    // The kind a saved unique id names, or none when it names no mini booster.
    static ObjectDataPtr CheckMiniBoosterObjectData(const std::string& uniqueID);

    static std::string ToStringForSave(MiniBoosterType type);
    static MiniBoosterType ConvertStringToMiniBoosterType(const std::string& miniBoosterString);
    static std::string ToStringForTutorial(MiniBoosterType type);

    static std::string PrefKey(MiniBoosterType type);
    static bool CheckDidShowTut(MiniBoosterType type);
    static void DidShowTut(MiniBoosterType type);
    static bool CheckDidShowTutPalvineBurst();
    static void DidShowTutPalvineBurst();
    // The lesson flags outlive a reset of the booster keys.
    static void DeletePrefKey() {}
    static void DeletePrefKey(MiniBoosterType) {}
    static void DeletePrefKeyForDeleteAccount() {}
    static void DeletePrefKeyForDeleteAccount(MiniBoosterType) {}

    // The level index from which the basket feature runs for this player (fixed on first need).
    static int RequiredLevelPalvineBurst();
    // The level index on which the mini booster is introduced; 0 for Nope.
    static int RequiredLevel(MiniBoosterType type);
};
