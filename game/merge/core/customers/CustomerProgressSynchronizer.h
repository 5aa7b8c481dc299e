#pragma once
// Keeps the customer queue across sessions and closes the day's missions. On pause (with
// _userLocalData set) the queue and the grand-reward flag go to "LocalSave/CustomerProgress.json";
// on enable (flag set) they are read back as the current day's queue: a missing, empty or
// damaged file leaves the queue as it is. Each customer-served event ([customer, objects])
// removes that customer; when the queue is then empty the finished event is raised and the
// grand reward is requested as coin, gem and green-heart changes. While its timer runs, the
// remaining-time variable follows the seconds left in the merge clock's day. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/FloatVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/core/customers/UserCustomerProgress.h"

namespace MergeGame {

class CustomerProgressSynchronizer : public engine::Behaviour {
public:
    static constexpr const char* kCustomerProgressFile = "LocalSave/CustomerProgress.json";

    // Set up with the scene.
    std::shared_ptr<UserCustomerProgress> _currentProgress;
    std::shared_ptr<SoSystem::FloatVariable> _dailyMissionRemainTime;
    std::shared_ptr<SoSystem::BoolVariable> _userLocalData;
    std::shared_ptr<RewardConfigs> _rewardConfigs;
    std::shared_ptr<SoSystem::GameEvent> _onCustomerServed;
    std::shared_ptr<SoSystem::GameEvent> _onFinishedDailyMisison;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeCoin;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeEvergy;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeGem;

    // The compact JSON text of the queue as the file holds it.
    static std::string ToLocalJson(const UserCustomerProgress& progress);
    void LocalSaveCustomerProgress();
    void LocalLoadCustomerProgress();
    void StartDailyMissionTimer();
    void StopUpdateMissionRemainTime();
    void SyncServedCustomer(const std::optional<SoSystem::EventArgs>& args);
    void ClaimDailyMissionReward();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine PerFrame_CountRemainMissionTime();
    SoSystem::GameEvent::Action ServedAction();

    engine::RoutineHandle _updateTokenSource{};
};

}  // namespace MergeGame
