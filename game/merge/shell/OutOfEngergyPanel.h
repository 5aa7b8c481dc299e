#pragma once
// The out-of-energy panel: energy for gems (the price rises with each purchase of the day up to
// a cap; a free refill, while any is left, costs nothing), for a rewarded video, or by playing
// the tile game. Each gain shows the tile game's reward fly-out at the energy icon.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"

namespace MergeGame {

class OutOfEngergyPanel : public engine::Behaviour {
public:
    static constexpr const char* kAdPlacement = "bloom_energy";
    static constexpr const char* kGemReason = "energy";
    static constexpr const char* kRewardName = "Energy";

    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _userGem;
    std::shared_ptr<SoSystem::IntegerVariable> _dailyEnergyPurchaseCount;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemCost;
    std::shared_ptr<SoSystem::IntegerVariable> _energyExtraGemCost;
    std::shared_ptr<SoSystem::IntegerVariable> _enegyGemCostCap;
    std::shared_ptr<SoSystem::IntegerVariable> _engergyGemGain;
    std::shared_ptr<SoSystem::IntegerVariable> _energyAdGain;
    std::shared_ptr<SoSystem::IntegerVariable> _energyPerYorlanLevel;
    std::shared_ptr<SoSystem::IntegerVariable> _freeEnergyClaimCount;
    std::shared_ptr<SoSystem::GameEvent> _onInsufficientGem;         // no arguments
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeGem;      // [-cost, "energy"]
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangedEnergy;  // [energy gained]
    engine::Ref<engine::ui::Text> _gemCost;
    engine::Ref<engine::GameObject> _freeText;
    engine::Ref<engine::ui::Button> _energyAdButton;
    engine::Ref<engine::GameObject> _gemCostIcon;
    engine::Ref<engine::GameObject> _energyIcon;
    std::vector<engine::Ref<engine::GameObject>> _rewardAdGroup;
    std::vector<engine::Ref<engine::GameObject>> _playYorlanGroup;

    void SetUp();
    void BuyEnergyByGem();
    // Only while a rewarded video is available; an unfinished video gives nothing.
    void GetEnergyByAds();
    void GoToNextYorlanLevel();

    // 0 while free refills are left, else min(cap, base + extra x today's purchases).
    int CurrentCost() const;

private:
    void GainEnergy(int amount);
};

}  // namespace MergeGame
