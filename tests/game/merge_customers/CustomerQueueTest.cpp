#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/merge/core/customers/CustomerDescriptionList.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "support/EngineFixture.h"
#include "support/ScriptedRandom.h"
#include "support/merge/CustomerFixtures.h"
#include "support/merge/MergeLogCapture.h"

using merge_support::Customer;
using MergeGame::CustomerOrder;
using MergeGame::RewardConfigs;
using MergeGame::UserCustomerProgress;

namespace {

class CustomerQueueTest : public testing_support::EngineFixture {
protected:
    std::shared_ptr<UserCustomerProgress> Progress(int goal, int cap) {
        auto p = std::make_shared<UserCustomerProgress>();
        p->_rewardConfigs = merge_support::Rewards(cap);
        p->_userCurrentGoal = std::make_shared<SoSystem::IntegerVariable>();
        p->_userCurrentGoal->SetValue(goal);
        p->_startSessionTime = std::make_shared<SoSystem::StringVariable>();
        p->_startSessionTime->SetValue("2027-05-01 09:00:00");
        for (int i = 0; i < 12; ++i)
            p->_firstStaticMissions.push_back(Customer(1000 + i, {{"Base", 1 + i % 4, 1}}));
        p->branchs = {"Rose"};
        p->quantityRange = {1, 3};
        p->productTypeCountRange = {1, 3};
        p->SetIdSource([next = 101]() mutable { return next++; });
        return p;
    }
};

TEST_F(CustomerQueueTest, ANewDayHasTheTutorialTheLastStaticMissionsAndRandomCustomers) {
    struct Case {
        int goal, cap;
        bool tutorial;
        int statics, randoms;
    };
    const Case cases[] = {
        {5, 10, true, 6, 4},    {12, 10, false, 0, 10}, {1, 8, false, 10, 0},
        {-3, 12, false, 10, 2}, {10, 10, false, 1, 9},  {11, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        auto p = Progress(c.goal, c.cap);
        p->SetClaimDailyMissionReward(true);
        int changes = 0;
        p->OnQueueChanged.Subscribe(SoSystem::Handler<>(this, "count", [&] { ++changes; }));
        p->GenerateNewBigMission(c.tutorial);
        const auto queue = p->FullCustomerQueue();
        const size_t head = c.tutorial ? 1 : 0;
        ASSERT_EQ(queue.size(), head + c.statics + c.randoms) << c.goal;
        if (c.tutorial) {
            EXPECT_EQ(queue[0]->orders, (std::vector<CustomerOrder>{{"Base", 2, 1}}));
            EXPECT_TRUE(queue[0]->rewardIds.empty());
            EXPECT_EQ(queue[0]->rewardQuantities, std::vector<int32_t>{3});
        }
        for (int i = 0; i < c.statics; ++i)  // the catalogue's own records, last ones in order
            EXPECT_EQ(queue[head + i], p->_firstStaticMissions[12 - c.statics + i]) << c.goal;
        for (size_t i = head + c.statics; i < queue.size(); ++i)
            EXPECT_EQ(queue[i]->rewardIds, std::vector<int32_t>{0});
        for (size_t i = 0; i < queue.size(); ++i) EXPECT_EQ(queue[i]->id, 101 + int(i));
        EXPECT_EQ(p->CurrentMissionDate(), "2027-05-01 09:00:00");
        EXPECT_FALSE(p->ClaimDailyMissionReward());
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(p->ShownCustomerQueue().size(), std::min<size_t>(3, queue.size()));
    }
}

TEST_F(CustomerQueueTest, AStaticMissionTakenOnTwoDaysIsTheSameRecordWithANewId) {
    auto p = Progress(10, 1);
    p->GenerateNewBigMission(false);
    const auto first = p->FullCustomerQueue().at(0);
    EXPECT_EQ(first->id, 101);
    p->GenerateNewBigMission(false);
    EXPECT_EQ(p->FullCustomerQueue().at(0), first);
    EXPECT_EQ(first->id, 102);
}

TEST_F(CustomerQueueTest, RandomCustomersMergeTheirLinesAndOrderThemByLevel) {
    struct Case {
        const char* name;
        std::vector<double> draws;
        std::vector<CustomerOrder> orders;
        int coins;
    };
    const Case cases[] = {
        // lines; per line: level, [branch,] quantity, coins
        {"same kind twice", {3, 3, 2, 3, 5, 1, 5, 3, 1, 3}, {{"Base", 3, 3}, {"Base", 5, 1}}, 11},
        {"a flower after a lower base",
         {2, 8, 0, 1, 7, 4, 2, 4},
         {{"Base", 4, 2}, {"Rose", 8, 1}},
         11},
    };
    for (const auto& c : cases) {
        auto p = Progress(0, 0);
        p->_rewardConfigs = merge_support::Rewards(0, 8);
        testing_support::ScriptedRandom random(c.draws);
        const auto customer = p->GenerateRandomCustomer(-1);
        EXPECT_EQ(customer->orders, c.orders) << c.name;
        EXPECT_EQ(customer->rewardIds, std::vector<int32_t>{0}) << c.name;
        EXPECT_EQ(customer->rewardQuantities, std::vector<int32_t>{c.coins}) << c.name;
        EXPECT_EQ(customer->id, 101);
    }
    // maxLevel lowers the range's top: with the range 1..4 a scripted 5 would miss.
    auto p = Progress(0, 0);
    testing_support::ScriptedRandom random({1, 4, 1, 4});
    EXPECT_EQ(p->GenerateRandomCustomer(4)->orders, (std::vector<CustomerOrder>{{"Base", 4, 1}}));
}

TEST_F(CustomerQueueTest, TheLevelRangeComesFromTheLevelsWithCoins) {
    using Reward = RewardConfigs::MissionReward;
    const Reward none{{}, {{0, 0}}}, some{{}, {{2, 5}}}, half{{}, {{3, 0}}};
    struct Case {
        std::vector<Reward> rewards;
        MergeGame::Vector2Int range;
    };
    const Case cases[] = {
        {{some, none, some, some, some, some, none, none}, {2, 5}},
        {{some, none, none}, {0, 0}},
        {{none, half, none}, {0, 9}},  // upper end unchanged from before
        {{some, some, none, some}, {1, 3}},
    };
    for (const auto& c : cases) {
        RewardConfigs configs;
        std::vector<Reward> before(10, none);
        before[0] = before[9] = some;  // level 0 counts only until another level does
        configs.Init(before, {}, {}, 0);
        ASSERT_EQ(configs.GoalItemLevelRange(), (MergeGame::Vector2Int{9, 9}));
        configs.Init(c.rewards, {}, {1, 2, 3}, 4);
        EXPECT_EQ(configs.GoalItemLevelRange(), c.range);
    }
    RewardConfigs configs;
    configs.Init({some, half}, {}, {1, 2, 3}, 4);
    EXPECT_EQ(configs.GetReward(-2).second, some.rewardCounts);  // below 0: entry 0
    EXPECT_TRUE(configs.GetReward(9).second.empty());            // entry 7 is not set up
    EXPECT_EQ(configs.GetDailyMissionReward().second, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(CustomerQueueTest, CustomersAreFoundByIdInTheQueueAndTheCatalogue) {
    MergeLogCapture log;
    auto p = Progress(0, 0);
    const auto a = Customer(7, {}), b = Customer(7, {}), c = Customer(8, {});
    p->Init({a, b, c});
    EXPECT_EQ(p->GetCustomer(7), a);
    EXPECT_EQ(p->GetCustomer(9), nullptr);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Invalid customer id [9]"});

    int changes = 0;
    p->OnQueueChanged.Subscribe(SoSystem::Handler<>(this, "count", [&] { ++changes; }));
    p->RemoveCustomer(b);  // that record, not the first with its id
    EXPECT_EQ(p->FullCustomerQueue(), (std::vector<UserCustomerProgress::Customer>{a, c}));
    p->AddCustomer(b);
    EXPECT_EQ(changes, 2);

    MergeGame::CustomerDescriptionList list;
    list._customers = {a, c};
    EXPECT_EQ(list.GetCustomer(8), c);
    list._customers.push_back(Customer(12, {}));
    EXPECT_EQ(list.GetCustomer(12), list._customers.back());  // the index follows the list
    EXPECT_EQ(list.GetCustomer(99), nullptr);
    EXPECT_EQ(log.lines.back(), "Invalid customer id [99]");
}

TEST_F(CustomerQueueTest, TheBuiltInDataFillsAFirstDay) {
    const auto configs = RewardConfigs::LoadBuiltIn();
    const auto progress = UserCustomerProgress::LoadBuiltIn();
    ASSERT_TRUE(configs && progress);
    EXPECT_EQ(configs->GoalItemLevelRange(), (MergeGame::Vector2Int{1, 7}));
    EXPECT_EQ(configs->GetDailyMissionReward().second.size(), 3u);
    EXPECT_GE(progress->_firstStaticMissions.size(), 10u);
    EXPECT_EQ(progress->_maxCustomerShow, 3);
    EXPECT_FALSE(progress->branchs.empty());
    progress->_rewardConfigs = configs;
    progress->FirstTimeInit();  // goal not set: 10 static missions, the tutorial, the rest random
    EXPECT_EQ(progress->CurrentCustomerCount(), 1 + std::max(configs->DailyMissionCap(), 10));
    std::vector<int32_t> ids;
    for (const auto& c : progress->FullCustomerQueue()) {
        EXPECT_FALSE(c->orders.empty());
        EXPECT_FALSE(c->rewardQuantities.empty());
        EXPECT_EQ(std::count(ids.begin(), ids.end(), c->id), 0) << "ids tell customers apart";
        ids.push_back(c->id);
    }
}

}  // namespace
