/*
 * Builds and holds the customer queue that the tagger and other readers work from. A new mission
 * day clears the queue and fills it in a fixed order, and since ShownCustomerQueue takes customers
 * from the front, this order decides who is seen first. Random customers get their levels and coin
 * rewards from RewardConfigs, and their lines are merged by kind before they become orders. Adding
 * or removing a single customer raises the change event, while refilling the whole queue does not.
 * Null customers are kept out on every way in, which the loops over the queue rely on.
 */
#include "game/merge/core/customers/UserCustomerProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/core/so/AssetFieldReader.h"
#include "game/core/so/AssetLibrary.h"
#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame {

namespace {
constexpr int kMaxStaticMissions = 10;
// Both ends included; the shared source's draw gives `low` when the range is empty.
int Inclusive(int low, int high) {
    // Range leaves out its upper end, hence the + 1: 1 to 3 becomes Range(1, 4). INT32_MAX is
    // passed as it is because adding 1 would overflow.
    return engine::Random::Shared().Range(low, high == INT32_MAX ? high : high + 1);
}
}  // namespace

std::shared_ptr<UserCustomerProgress> UserCustomerProgress::LoadBuiltIn() {
    if (SoSystem::AssetLibrary::Has(kResourcePath))
        return SoSystem::AssetLibrary::Load<UserCustomerProgress>(kResourcePath);
    auto text = engine::Resources::Load<engine::TextAsset>(kResourcePath);
    if (!text) return nullptr;
    const auto fields = engine::JsonNode::Parse(text->text());
    if (!fields.IsObject()) {
        engine::Log::Error("UserCustomerProgress - ", kResourcePath, " is not a JSON object");
        return nullptr;
    }
    auto progress = SoSystem::AssetLibrary::Create<UserCustomerProgress>(kResourcePath);
    // Only the scene data comes from the JSON; the reward settings, the goal and the session time
    // have to be set on the asset separately.
    if (progress) progress->ReadFields(fields);
    return progress;
}

std::vector<UserCustomerProgress::Customer> UserCustomerProgress::ShownCustomerQueue() const {
    // A negative limit is raised to 0 before the cast, since -1 as size_t would be huge and show
    // the whole queue. With a limit of 3, five queued customers give 3 and two give 2.
    const size_t shown =
        std::min(_currentQueue.size(), static_cast<size_t>(std::max(_maxCustomerShow, 0)));
    return {_currentQueue.begin(), _currentQueue.begin() + static_cast<long>(shown)};
}

void UserCustomerProgress::Init(const std::vector<Customer>& customers) {
    _currentQueue.clear();
    // FreshId and GetCustomer read the queued records without a null check, so nulls are dropped
    // here.
    for (const auto& customer : customers)
        if (customer) _currentQueue.push_back(customer);
}

void UserCustomerProgress::FirstTimeInit() {
    _currentQueue.clear();
    GenerateNewBigMission(true);
}

int32_t UserCustomerProgress::FreshId() {
    if (idSource_) return idSource_();
    int32_t top = 0;
    // Only queued customers count, so a customer has to be queued before the next id is drawn, or
    // both get the same one. Ids 4 and 9 give 10, and an empty queue gives 1.
    for (const auto& customer : _currentQueue) top = std::max(top, customer->id);
    // At the top of the range the id falls back to 0, as adding 1 would overflow.
    return top == INT32_MAX ? 0 : top + 1;
}

void UserCustomerProgress::GenerateNewBigMission(bool withTutorialGoal) {
    // Cleared before any id is drawn, so the default ids start again from 1 on each new day.
    _currentQueue.clear();
    _currentMissionDate = _startSessionTime ? _startSessionTime->Value() : std::string();
    // Queued ahead of the other blocks, so the tutorial customer is the first one shown.
    if (withTutorialGoal) {
        auto tutorial = std::make_shared<CustomerDescription>();
        tutorial->id = FreshId();
        tutorial->orders = {{kTutorialBranch, 2, 1}};
        tutorial->rewardQuantities = {3};
        _currentQueue.push_back(std::move(tutorial));
    }
    // A missing goal counts as 0 and gives 10 static missions, just as goal 1 does. Goal 4 gives
    // 11 - 4 = 7.
    const int goal = _userCurrentGoal ? _userCurrentGoal->Value() : 0;
    // 11 - goal without overflow for any goal.
    const int count = goal >= 11 ? 0 : std::min(kMaxStaticMissions, 11 - std::max(goal, 1));
    GenerateStaticMissions(count);
    const int cap = _rewardConfigs ? _rewardConfigs->DailyMissionCap() : 0;
    // With a cap of 12 and 7 static missions, 5 random customers follow. The tutorial customer is
    // not counted and comes on top of the cap. When the cap is below the static count the loop
    // does not run.
    for (int i = 0; i < cap - count; ++i) _currentQueue.push_back(GenerateRandomCustomer(-1));
    _claimedDailyMissionReward = false;
}

void UserCustomerProgress::GenerateStaticMissions(int count) {
    const int total = static_cast<int>(_firstStaticMissions.size());
    if (count > total) {
        MergeGameLogger::LogError("UserCustomerProgress - " + std::to_string(count) +
                                      " static missions asked, " + std::to_string(total) +
                                      " set up",
                                  this);
        // Without this limit the loop below would start at a negative index.
        count = total;
    }
    // Takes the tail of the list: with 10 missions and a count of 7 it runs from index 3 to 9, so
    // the earliest missions drop out first as the goal grows. A negative count adds nothing.
    for (int i = total - std::max(count, 0); i < total; ++i) {
        const auto& mission = _firstStaticMissions[static_cast<size_t>(i)];
        if (!mission) continue;
        // The id is written into the catalogue's own record, which the queue then shares, so it
        // replaces the id read from the data. It is drawn before the push but after the earlier
        // missions were queued, which keeps the default ids apart.
        mission->id = FreshId();
        _currentQueue.push_back(mission);
    }
}

UserCustomerProgress::Customer UserCustomerProgress::GenerateRandomCustomer(int maxLevel) {
    auto& random = engine::Random::Shared();
    auto customer = std::make_shared<CustomerDescription>();
    // The customer is not queued here. With the default source a second call before the caller
    // queues the first would draw the same id.
    customer->id = FreshId();
    const int lines = Inclusive(productTypeCountRange.x, productTypeCountRange.y);
    Vector2Int levels = _rewardConfigs ? _rewardConfigs->GoalItemLevelRange() : Vector2Int{};
    if (maxLevel != -1) levels.y = std::min(levels.y, maxLevel);
    std::vector<CustomerOrder> drawn;
    long long coins = 0;
    for (int i = 0; i < lines; ++i) {
        CustomerOrder line;
        line.level = Inclusive(levels.x, levels.y);
        if (line.level < RewardConfigs::kTopRewardLevel) {
            line.branchName = "Base";
        } else if (!branchs.empty()) {
            line.branchName =
                branchs[static_cast<size_t>(random.Range(0, static_cast<int>(branchs.size())))];
        } else {
            // Scene data without high branches: the order stays on the base branch.
            MergeGameLogger::LogError(
                "UserCustomerProgress - no branch for level " + std::to_string(line.level), this);
            line.branchName = "Base";
        }
        // The upper end is left out, so the default range of 1 to 2 always gives 1.
        line.quantity = random.Range(quantityRange.x, quantityRange.y);
        if (_rewardConfigs) {
            const auto counts = _rewardConfigs->GetReward(line.level).second;
            // One draw for each line, whatever its quantity, added up in 64 bits so that many
            // large ranges cannot overflow before the clamp below.
            if (!counts.empty()) coins += random.Range(counts[0].x, counts[0].y);
        }
        drawn.push_back(std::move(line));
    }
    // Merged because RequirementTagger checks each order by itself against the number of such
    // objects on the board, so a kind drawn twice has to be one order with the summed quantity.
    // The coins of both draws stay in the reward.
    customer->orders = AccumulateOrders(drawn);
    // Puts the lowest level first; being stable, it leaves orders of the same level in the order
    // they were drawn.
    std::stable_sort(
        customer->orders.begin(), customer->orders.end(),
        [](const CustomerOrder& a, const CustomerOrder& b) { return a.level < b.level; });
    customer->rewardIds = {0};
    customer->rewardQuantities = {static_cast<int32_t>(std::clamp<long long>(coins, 0, INT32_MAX))};
    return customer;
}

std::vector<CustomerOrder> UserCustomerProgress::AccumulateOrders(
    const std::vector<CustomerOrder>& orders) {
    std::vector<CustomerOrder> merged;
    for (const auto& line : orders) {
        // A kind is the branch and the level together: Base 2 x1, Base 3 x1, Base 2 x1 becomes
        // Base 2 x2, Base 3 x1.
        auto same = std::find_if(merged.begin(), merged.end(), [&](const CustomerOrder& o) {
            return o.branchName == line.branchName && o.level == line.level;
        });
        if (same == merged.end())
            merged.push_back(line);
        else
            same->quantity += line.quantity;
    }
    return merged;
}

UserCustomerProgress::Customer UserCustomerProgress::GetCustomer(int32_t customerId) const {
    for (const auto& customer : _currentQueue)
        if (customer->id == customerId) return customer;
    MergeGameLogger::LogError("Invalid customer id [" + std::to_string(customerId) + "]", this);
    return nullptr;
}

void UserCustomerProgress::AddCustomer(Customer customer) {
    if (!customer) return;
    _currentQueue.push_back(std::move(customer));
    // Raised after the change, so a listener that reads the queue at once already finds the new
    // customer in it.
    OnQueueChanged.Invoke();
}

void UserCustomerProgress::RemoveCustomer(const Customer& customer) {
    auto it = std::find(_currentQueue.begin(), _currentQueue.end(), customer);
    if (it != _currentQueue.end()) _currentQueue.erase(it);
    OnQueueChanged.Invoke();
}

void UserCustomerProgress::ReadFields(const engine::JsonNode& fields) {
    using SoSystem::AssetFieldReader;
    AssetFieldReader::ReadMember(fields, "_maxCustomerShow", _maxCustomerShow);
    AssetFieldReader::ReadMember(fields, "branchs", branchs);
    // Each end is read by itself, so data that gives only x or y keeps the present value of the
    // other.
    const auto pair = [&](const char* key, Vector2Int& out) {
        const auto& node = fields[key];
        if (!node.IsObject()) return;
        AssetFieldReader::ReadMember(node, "x", out.x);
        AssetFieldReader::ReadMember(node, "y", out.y);
    };
    pair("quantityRange", quantityRange);
    pair("productTypeCountRange", productTypeCountRange);
    const auto& missions = fields["_firstStaticMissions"];
    // Data without the list keeps the present missions, whereas an empty list clears them.
    if (!missions.IsArray()) return;
    _firstStaticMissions.clear();
    for (const auto& entry : missions.Children()) {
        auto customer = std::make_shared<CustomerDescription>();
        AssetFieldReader::ReadMember(entry, "id", customer->id);
        AssetFieldReader::ReadMember(entry, "level", customer->level);
        AssetFieldReader::ReadMember(entry, "rewardIds", customer->rewardIds);
        AssetFieldReader::ReadMember(entry, "rewardQuantities", customer->rewardQuantities);
        const auto& orders = entry["orders"];
        if (orders.IsArray())
            for (const auto& o : orders.Children()) {
                CustomerOrder order;
                AssetFieldReader::ReadMember(o, "branchName", order.branchName);
                AssetFieldReader::ReadMember(o, "level", order.level);
                AssetFieldReader::ReadMember(o, "quantity", order.quantity);
                customer->orders.push_back(std::move(order));
            }
        // The order in the data matters, since GenerateStaticMissions picks from the end of this
        // list.
        _firstStaticMissions.push_back(std::move(customer));
    }
}

}  // namespace MergeGame
