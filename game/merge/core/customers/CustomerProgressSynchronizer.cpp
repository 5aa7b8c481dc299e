/*
 * Stores the customer queue as JSON, restores it, and follows served customers until the day's
 * queue is empty. ToLocalJson and the reading helpers are two halves of one format and have to
 * change together. A served customer leaves UserCustomerProgress first; the count that remains
 * decides whether the reward requests follow. The remaining-time routine runs apart from this and
 * shares no state with the queue.
 */
#include "game/merge/core/customers/CustomerProgressSynchronizer.h"

#include <vector>

#include "engine/core/Json.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/SynchronizerSteps.h"

namespace MergeGame {

namespace {
using Customer = UserCustomerProgress::Customer;

// A missing or null key succeeds and adds nothing; a value that is not an array, or an element
// that does not read as an integer, fails. Elements read before the failure stay in out: [3, null]
// returns false with 3 already added, so the caller has to drop the result, as ReadCustomer does.
bool ReadInts(const nlohmann::json& object, const char* key, std::vector<int32_t>& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& value : *it) {
        // ReadIntMember works on a named member, so each array element is wrapped in a small
        // object to pass through the same integer check as the other numbers.
        const nlohmann::json holder = {{"v", value}};
        int v = 0;
        if (value.is_null() || !engine::ReadIntMember(holder, "v", v)) return false;
        out.push_back(v);
    }
    return true;
}

// One saved customer, or none when a member has the wrong type.
Customer ReadCustomer(const nlohmann::json& entry) {
    if (!entry.is_object()) return nullptr;
    auto customer = std::make_shared<CustomerDescription>();
    if (!engine::ReadIntMember(entry, "id", customer->id) ||
        !engine::ReadIntMember(entry, "level", customer->level) ||
        !ReadInts(entry, "rewardIds", customer->rewardIds) ||
        !ReadInts(entry, "rewardQuantities", customer->rewardQuantities))
        return nullptr;
    // Absent or null orders give a customer with none, while one bad order rejects the whole
    // customer.
    if (const auto orders = entry.find("orders"); orders != entry.end() && !orders->is_null()) {
        if (!orders->is_array()) return nullptr;
        for (const auto& o : *orders) {
            CustomerOrder order;
            if (!o.is_object() || !engine::ReadIntMember(o, "level", order.level) ||
                !engine::ReadIntMember(o, "quantity", order.quantity))
                return nullptr;
            // A missing branch name leaves the empty default, but a null one fails here because it
            // is not a string.
            if (const auto branch = o.find("branchName"); branch != o.end()) {
                if (!branch->is_string()) return nullptr;
                order.branchName = branch->get<std::string>();
            }
            customer->orders.push_back(std::move(order));
        }
    }
    return customer;
}
}  // namespace

void CustomerProgressSynchronizer::OnEnable() {
    // The queue is restored before the subscription, so served events that arrive through it act
    // on the loaded customers.
    if (_userLocalData && _userLocalData->Value()) LocalLoadCustomerProgress();
    const Sync::Wire wiring[] = {{_onCustomerServed.get(), ServedAction()}};
    Sync::Subscribe(wiring, true);
}

void CustomerProgressSynchronizer::OnDisable() {
    const Sync::Wire wiring[] = {{_onCustomerServed.get(), ServedAction()}};
    Sync::Subscribe(wiring, false);
    StopUpdateMissionRemainTime();
}

void CustomerProgressSynchronizer::OnApplicationPause(bool paused) {
    // Only the change into the pause saves; the call with paused false does nothing.
    if (paused && _userLocalData && _userLocalData->Value()) LocalSaveCustomerProgress();
}

// OnEnable and OnDisable both get their action here, so the one taken off has the same target,
// method and name as the one put on.
SoSystem::GameEvent::Action CustomerProgressSynchronizer::ServedAction() {
    return SoSystem::GameEvent::Action::Bind(
        this, &CustomerProgressSynchronizer::SyncServedCustomer, "SyncServedCustomer");
}

std::string CustomerProgressSynchronizer::ToLocalJson(const UserCustomerProgress& progress) {
    // ordered_json writes the keys in the order they are added here, where plain json would sort
    // them. The names must match those looked up by LocalLoadCustomerProgress and ReadCustomer.
    nlohmann::ordered_json file;
    file["claimedDailyMissionReward"] = progress.ClaimDailyMissionReward();
    file["customers"] = nlohmann::ordered_json::array();
    // Each entry is dereferenced, so the queue must hold no null customer.
    for (const auto& customer : progress.FullCustomerQueue()) {
        nlohmann::ordered_json c;
        c["id"] = customer->id;
        c["level"] = customer->level;
        c["orders"] = nlohmann::ordered_json::array();
        for (const auto& order : customer->orders) {
            nlohmann::ordered_json o;
            o["branchName"] = order.branchName;
            o["level"] = order.level;
            o["quantity"] = order.quantity;
            c["orders"].push_back(std::move(o));
        }
        c["rewardIds"] = customer->rewardIds;
        c["rewardQuantities"] = customer->rewardQuantities;
        file["customers"].push_back(std::move(c));
    }
    // Branch names from outside data may not be valid UTF-8: replaced rather than thrown on.
    return file.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void CustomerProgressSynchronizer::LocalSaveCustomerProgress() {
    if (_currentProgress) FileIO::WriteText(kCustomerProgressFile, ToLocalJson(*_currentProgress));
}

void CustomerProgressSynchronizer::LocalLoadCustomerProgress() {
    if (!_currentProgress) return;
    const auto read = Sync::ReadLocalJson(kCustomerProgressFile, "CustomerProgress", this);
    if (!read.object) return;
    const auto& file = *read.object;
    // A file without the flag counts as not claimed; a flag of another type, null included, stops
    // the load.
    bool claimed = false;
    if (const auto it = file.find("claimedDailyMissionReward"); it != file.end()) {
        if (!it->is_boolean())
            return MergeGameLogger::LogError("CustomerProgress - the claimed flag is not a boolean",
                                             this);
        claimed = it->get<bool>();
    }
    std::vector<Customer> customers;
    if (const auto list = file.find("customers"); list != file.end() && !list->is_null()) {
        if (!list->is_array())
            return MergeGameLogger::LogError("CustomerProgress - the customers are not a list",
                                             this);
        for (const auto& entry : *list) {
            auto customer = ReadCustomer(entry);
            // The load fails whole: a queue half read would drop the day's other customers.
            if (!customer)
                return MergeGameLogger::LogError("CustomerProgress - a customer does not read",
                                                 this);
            customers.push_back(std::move(customer));
        }
    }
    // Reached only when the flag and each customer have been read into locals, so the early
    // returns above leave the current progress untouched.
    _currentProgress->Init(customers);
    _currentProgress->SetClaimDailyMissionReward(claimed);
}

void CustomerProgressSynchronizer::StartDailyMissionTimer() {
    // The running routine is stopped first, so a second call restarts the timer instead of adding
    // another one.
    StopRoutine(_updateTokenSource);
    _updateTokenSource = StartRoutine(PerFrame_CountRemainMissionTime());
}

void CustomerProgressSynchronizer::StopUpdateMissionRemainTime() {
    StopRoutine(_updateTokenSource);
    // Clearing the handle keeps later stops and starts from referring to the routine just ended.
    _updateTokenSource = {};
}

engine::Routine CustomerProgressSynchronizer::PerFrame_CountRemainMissionTime() {
    // The loop has no exit of its own and ends through StopRoutine. The variable is tested on each
    // pass, so one assigned later is picked up on the next frame.
    while (true) {
        if (_dailyMissionRemainTime)
            _dailyMissionRemainTime->SetValue(GameTimer::instance()->DayRemainSeconds());
        co_await engine::Wait::NextFrame();
    }
}

void CustomerProgressSynchronizer::SyncServedCustomer(
    const std::optional<SoSystem::EventArgs>& args) {
    // The event carries two arguments, and a shorter list is ignored although only the customer is
    // used here.
    if (!args || args->size() < 2 || !_currentProgress) return;
    // Two checks are needed: one for the argument itself, one for an empty shared_ptr inside it.
    const auto* customer = Sync::Arg<Customer>(args, 0);
    if (!customer || !*customer) return;
    _currentProgress->RemoveCustomer(*customer);
    // The count is taken after the removal: with two customers queued, serving the first returns
    // here and serving the second goes on to the finished event and the reward.
    if (_currentProgress->CurrentCustomerCount() != 0) return;
    if (_onFinishedDailyMisison) _onFinishedDailyMisison->Raise();
    ClaimDailyMissionReward();
}

void CustomerProgressSynchronizer::ClaimDailyMissionReward() {
    if (!_rewardConfigs) return;
    const auto amounts = _rewardConfigs->GetDailyMissionReward().second;
    if (amounts.size() < 3) {
        // Nothing granted, so the day's reward is not marked as claimed either.
        MergeGameLogger::LogError("CustomerProgress - the grand reward needs three amounts", this);
        return;
    }
    // The position decides the currency: amounts of {100, 5, 20} request 100 on the coin event, 5
    // on the gem event and 20 on the third; further amounts are ignored.
    const std::pair<SoSystem::GameEvent*, int32_t> grants[] = {
        {_onRequestedChangeCoin.get(), amounts[0]},
        {_onRequestedChangeGem.get(), amounts[1]},
        {_onRequestedChangeEvergy.get(), amounts[2]}};
    // An event that is not set is skipped without holding back the others.
    for (const auto& [event, amount] : grants)
        if (event) event->Raise(SoSystem::EventArgs{static_cast<int>(amount)});
    if (_currentProgress) _currentProgress->SetClaimDailyMissionReward(true);
}

}  // namespace MergeGame
