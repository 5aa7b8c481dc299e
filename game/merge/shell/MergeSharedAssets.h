#pragma once
// The merge mode's variables and events that the tile game shares, by their asset names: the
// one registered under the name, else the one its data file ("SO/<name>.json") describes, else a
// new one made under it. Both games take them from here, so the home screen, the time-up popup
// and the merge scene hold the same objects, with the values their files give.
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/core/so/AssetLibrary.h"

namespace MergeGame {

// Green hearts, green hearts per won tile level, the unlock level, the tutorial record.
inline constexpr const char* kEnergyAsset = "VeradEvezu/Energy";
inline constexpr const char* kEnergyPerLevelAsset = "VeradEvezu/EnergyPerYorlanLevel";
inline constexpr const char* kUnlockLevelAsset = "VeradEvezu/LevelStart";
inline constexpr const char* kTutorialRecordAsset = "VeradEvezu/TutorialRecord";
// The tutorials' shared progress and announcements (every executor holds the same ones).
inline constexpr const char* kTutorialMainStepAsset = "VeradEvezu/TutorialMainStep";
inline constexpr const char* kTutorialSubStepAsset = "VeradEvezu/TutorialSubStep";
inline constexpr const char* kOnStartTutorialAsset = "VeradEvezu/OnStartTutorial";
inline constexpr const char* kOnCompleteTutorialAsset = "VeradEvezu/OnCompleteTutorial";
// The built-in "VeradEvezu" text and the switch that the merge mode runs inside the tile game.
inline constexpr const char* kLocalRemoteConfigsAsset = "VeradEvezu/LocalRemoteConfigs";
inline constexpr const char* kDependentModeAsset = "VeradEvezu/DependentMode";

template <class T>
std::shared_ptr<T> SharedAsset(const std::string& name) {
    if (SoSystem::AssetLibrary::Has(name) ||
        engine::Resources::Load<engine::TextAsset>("SO/" + name))
        return SoSystem::AssetLibrary::Load<T>(name);
    return SoSystem::AssetLibrary::Create<T>(name);
}

}  // namespace MergeGame
