#pragma once
// The day's customer queue. A new mission day fills it in three blocks: an optional tutorial
// customer, the last few static missions (fewer as the player's goal number grows: 10 at goal 1
// or less, none from 11), and random customers up to the daily mission cap. The first
// _maxCustomerShow customers are the shown ones. Customers are shared records: the matcher,
// the cards and the served event hold the same ones. Fresh ids come from the id source
// (tests inject theirs); the default gives one above every id in the queue. Random draws go
// through the shared random source. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/so/DataAsset.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/Multicast.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/customers/CustomerDescription.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/core/toolkit/Vector2Int.h"

namespace MergeGame {

class UserCustomerProgress : public SoSystem::DataAsset {
public:
    using Customer = std::shared_ptr<CustomerDescription>;
    static constexpr const char* kResourcePath = "Merge/UserCustomerProgress";
    static constexpr const char* kTutorialBranch = "Base";

    // The shared queue asset with its built-in scene data (once per engine); none, logged,
    // when the data is missing or not a JSON object.
    static std::shared_ptr<UserCustomerProgress> LoadBuiltIn();

    // Set up with the scene.
    std::shared_ptr<RewardConfigs> _rewardConfigs;
    std::shared_ptr<SoSystem::IntegerVariable> _userCurrentGoal;
    std::shared_ptr<SoSystem::StringVariable> _startSessionTime;
    int32_t _maxCustomerShow = 3;
    std::vector<Customer> _firstStaticMissions;
    std::vector<std::string> branchs;        // what random customers order from level 7 on
    Vector2Int quantityRange{1, 2};          // per order line, y exclusive
    Vector2Int productTypeCountRange{1, 1};  // order lines, both inclusive

    // Raised when one customer is added or removed.
    SoSystem::Multicast<> OnQueueChanged;

    void SetIdSource(std::function<int32_t()> source) { idSource_ = std::move(source); }

    std::vector<Customer> FullCustomerQueue() const { return _currentQueue; }
    std::vector<Customer> ShownCustomerQueue() const;
    int CurrentCustomerCount() const { return static_cast<int>(_currentQueue.size()); }
    const std::string& CurrentMissionDate() const { return _currentMissionDate; }
    bool ClaimDailyMissionReward() const { return _claimedDailyMissionReward; }

    // Replaces the queue (no event).
    void Init(const std::vector<Customer>& customers);
    void FirstTimeInit();
    // Starts a new mission day (no event).
    void GenerateNewBigMission(bool withTutorialGoal);
    // Appends the last `count` static missions in list order, each the catalogue's own record
    // with a fresh id (at most as many as there are).
    void GenerateStaticMissions(int count);
    // A random customer whose levels stay at or below maxLevel (-1: no limit).
    Customer GenerateRandomCustomer(int maxLevel);
    // Lines of the same kind summed, in the order each kind first occurs.
    static std::vector<CustomerOrder> AccumulateOrders(const std::vector<CustomerOrder>& orders);

    // The first queued customer with the id, or none ("Invalid customer id [id]" logged).
    Customer GetCustomer(int32_t customerId) const;
    void AddCustomer(Customer customer);
    // Removes that record (not another with equal fields).
    void RemoveCustomer(const Customer& customer);
    void EditorOnly_NotifyChange() { OnQueueChanged.Invoke(); }

    void SetClaimDailyMissionReward(bool claimed) { _claimedDailyMissionReward = claimed; }
    void SetMissionDate(std::string date) { _currentMissionDate = std::move(date); }

    void ReadFields(const engine::JsonNode& fields) override;

private:
    int32_t FreshId();

    std::string _currentMissionDate;
    bool _claimedDailyMissionReward = false;
    std::vector<Customer> _currentQueue;
    std::function<int32_t()> idSource_;
};

}  // namespace MergeGame
