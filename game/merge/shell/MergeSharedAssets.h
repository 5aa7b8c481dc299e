#pragma once
// The merge mode's variables and events that the tile game shares, by their asset names: the
// one found under the name, else a new one made under it. Both games take them from here, so
// the home screen, the time-up popup and the merge scene hold the same objects.
#include <memory>
#include <string>

#include "game/core/so/AssetLibrary.h"

namespace MergeGame {

// Green hearts, green hearts per won tile level, the unlock level, the tutorial record.
inline constexpr const char* kEnergyAsset = "VeradEvezu/Energy";
inline constexpr const char* kEnergyPerLevelAsset = "VeradEvezu/EnergyPerYorlanLevel";
inline constexpr const char* kUnlockLevelAsset = "VeradEvezu/LevelStart";
inline constexpr const char* kTutorialRecordAsset = "VeradEvezu/TutorialRecord";

template <class T>
std::shared_ptr<T> SharedAsset(const std::string& name) {
    if (SoSystem::AssetLibrary::Has(name)) return SoSystem::AssetLibrary::Load<T>(name);
    return SoSystem::AssetLibrary::Create<T>(name);
}

}  // namespace MergeGame
