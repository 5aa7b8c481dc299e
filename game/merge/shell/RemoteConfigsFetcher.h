#pragma once
// Applies the merge mode's remote tuning, the JSON object of the remote value "VeradEvezu", to
// the merge core's configuration and shared variables, in a fixed order. A missing or short
// array, or text that is not JSON, stops the apply at that point with an error: what was applied
// stays, and the finished flag stays unset for the run.
//
// The fetch waits for Active, then
//   inside the tile game: waits for the tile game's remote values, keeps a non-empty
//     "VeradEvezu" text in _localRemoteConfigs (whose first value is the built-in text) and
//     applies _localRemoteConfigs;
//   on its own: fetches and activates the remote values itself (the service may answer on
//     another thread; the apply runs on the main thread) and applies "VeradEvezu" as it is.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/shell/MaterialFlowerContainer.h"

namespace MergeGame {

// The object of "VeradEvezu". A member that is missing, or not of its type (a number outside
// 32 bits included), keeps its default: none for the arrays.
struct RemoteConfigsData {
    std::optional<std::vector<int>> boardsize;
    int blocker = 50;
    int rare = 0;  // not used
    std::optional<std::vector<int>> capacity_cost;
    std::optional<std::vector<int>> crossbreed_cost;
    std::optional<std::vector<int>> album_slot_cost;
    int regen = 0;
    std::optional<std::vector<int>> gem_convert;
    int reward_energy = 0;
    std::optional<std::vector<std::vector<int>>> mission;
    std::optional<std::vector<int>> bonus;
    int dailyMissionCap = 0;
    int level_unlock = 0;
    int energy_per_level = 0;

    // None when the text is not a JSON object (depth-capped, as all outside text).
    static std::optional<RemoteConfigsData> Read(const std::string& json);
};

class RemoteConfigsFetcher : public engine::Behaviour {
public:
    static constexpr const char* ConfigKey = "VeradEvezu";
    // Remote board sizes outside 1 to this many cells per side are refused: the board lays out
    // and walks every cell.
    static constexpr int kMaxBoardSide = 32;
    // A remote daily mission cap above this is refused: every mission is made at the day's start.
    static constexpr int kMaxDailyMissions = 1000;
    // The album's initial capacity whenever "album_slot_cost" sets the slot prices.
    static constexpr int kAlbumInitialSlots = 5;
    // One energy purchase with gems always gives this many green hearts.
    static constexpr int kEnergyGemGain = 100;

    // Set up with the scene.
    std::shared_ptr<SoSystem::BoolVariable> _dependentMode;
    std::shared_ptr<SoSystem::StringVariable> _localRemoteConfigs;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemCost;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemExtraCost;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemCostCap;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemGain;
    std::shared_ptr<SoSystem::IntegerVariable> _energyAdGain;
    std::shared_ptr<SoSystem::IntegerVariable> _greenHeartGenCooldown;
    std::shared_ptr<SoSystem::IntegerVariable> _initGreenHeart;  // not written here
    std::shared_ptr<SoSystem::IntegerVariable> _initCoin;        // not written here
    std::shared_ptr<SoSystem::IntegerVariable> _initGem;         // not written here
    std::shared_ptr<SoSystem::IntegerVariable> _unlockVeradEvezuLevel;
    std::shared_ptr<SoSystem::IntegerVariable> _energyPerYorlanLevel;
    std::shared_ptr<Board::BoardDescriptionList> _boardDescriptionList;
    std::shared_ptr<RewardConfigs> _rewardConfigs;
    std::shared_ptr<FlowerCollection> _flowerCollection;
    engine::Ref<MaterialFlowerContainer> _flowerContainer;

    static bool FinishFetching();

    void Active() { _active = true; }
    void FetchRemoteConfigs();
    // True when every step applied.
    bool ParseJsonConfig(const std::string& json);

private:
    engine::Routine DependentFetch();
    engine::Routine StandaloneFetch();

    bool _active = false;
};

}  // namespace MergeGame
