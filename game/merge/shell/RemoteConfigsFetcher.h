#pragma once
// Applies the merge mode's remote tuning, the JSON object of the remote value "VeradEvezu", to
// the merge core's configuration and shared variables, in a fixed order. A missing or short
// array, or text that is not JSON, stops the apply at that point with an error: what was applied
// stays, and the finished flag stays unset for the run.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/shell/MaterialFlowerContainer.h"

namespace MergeGame {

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

    // Set up with the scene.
    std::shared_ptr<SoSystem::StringVariable> _localRemoteConfigs;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemCost;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemExtraCost;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemCostCap;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemGain;
    std::shared_ptr<SoSystem::IntegerVariable> _energyAdGain;
    std::shared_ptr<SoSystem::IntegerVariable> _greenHeartGenCooldown;
    std::shared_ptr<SoSystem::IntegerVariable> _unlockVeradEvezuLevel;
    std::shared_ptr<SoSystem::IntegerVariable> _energyPerYorlanLevel;
    std::shared_ptr<Board::BoardDescriptionList> _boardDescriptionList;
    std::shared_ptr<RewardConfigs> _rewardConfigs;
    std::shared_ptr<FlowerCollection> _flowerCollection;
    engine::Ref<MaterialFlowerContainer> _materialFlowerContainer;

    static bool FinishFetching();

    void Active() { _active = true; }
    void FetchRemoteConfigs();
    // True when every step applied.
    bool ParseJsonConfig(const std::string& json);

private:
    bool _active = false;
};

}  // namespace MergeGame
