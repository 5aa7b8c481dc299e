#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/merge/core/customers/CustomerProgressSynchronizer.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/CustomerItem.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "support/EngineFixture.h"
#include "support/merge/CustomerFixtures.h"
#include "support/merge/MergeLogCapture.h"

using merge_support::Customer;
using merge_support::Object;
using MergeGame::CustomerProgressSynchronizer;

namespace {

constexpr const char* kFile = CustomerProgressSynchronizer::kCustomerProgressFile;

class CustomerProgressTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        progress = std::make_shared<MergeGame::UserCustomerProgress>();
        progress->SetIdSource([next = 101]() mutable { return next++; });
    }
    // A synchronizer, enabled, whose events write what they carry into `told`.
    CustomerProgressSynchronizer* Make(bool useLocalData) {
        auto* go = engine::GameObject::Create("CustomerProgress");
        go->SetActive(false);
        auto* s = go->AddComponent<CustomerProgressSynchronizer>();
        s->_currentProgress = progress;
        s->_userLocalData = std::make_shared<SoSystem::BoolVariable>();
        s->_userLocalData->SetValue(useLocalData);
        s->_dailyMissionRemainTime = std::make_shared<SoSystem::FloatVariable>();
        s->_rewardConfigs = merge_support::Rewards(10);
        s->_onCustomerServed = served;
        s->_onFinishedDailyMisison = Telling("finished");
        s->_onRequestedChangeCoin = Telling("coin");
        s->_onRequestedChangeGem = Telling("gem");
        s->_onRequestedChangeEvergy = Telling("heart");
        go->SetActive(true);
        return s;
    }
    std::shared_ptr<SoSystem::GameEvent> Telling(const std::string& name) {
        auto event = std::make_shared<SoSystem::GameEvent>();
        event->Subcribe(SoSystem::GameEvent::Action(this, name, [this, name](const auto& args) {
            std::string line = name;
            const int* amount = args && !args->empty() ? std::any_cast<int>(&(*args)[0]) : nullptr;
            if (amount) line += " " + std::to_string(*amount);
            told.push_back(line);
        }));
        return event;
    }
    void Serve(const MergeGame::UserCustomerProgress::Customer& customer) {
        served->Raise(SoSystem::EventArgs{customer, FullMatchObjects{}});
    }
    using FullMatchObjects = MergeGame::FullMatchRequirementObjectList::Objects;

    std::shared_ptr<MergeGame::UserCustomerProgress> progress;
    std::shared_ptr<SoSystem::GameEvent> served = std::make_shared<SoSystem::GameEvent>();
    std::vector<std::string> told;
};

TEST_F(CustomerProgressTest, PauseWritesTheQueueAndEnableReadsItBack) {
    progress->GenerateNewBigMission(true);  // the tutorial customer only
    progress->AddCustomer(Customer(7, {{"Rose", 8, 2}, {"Base", 3, 1}}, {40, 2}));
    progress->FullCustomerQueue()[1]->rewardIds = {0, 5};
    auto* s = Make(true);
    s->OnApplicationPause(true);
    EXPECT_EQ(MergeGame::FileIO::ReadText(kFile),
              R"({"claimedDailyMissionReward":false,"customers":[)"
              R"({"id":101,"level":0,"orders":[{"branchName":"Base","level":2,"quantity":1}],)"
              R"("rewardIds":[],"rewardQuantities":[3]},)"
              R"({"id":7,"level":0,"orders":[{"branchName":"Rose","level":8,"quantity":2},)"
              R"({"branchName":"Base","level":3,"quantity":1}],"rewardIds":[0,5],)"
              R"("rewardQuantities":[40,2]}]})");
    s->OnApplicationPause(false);  // coming back writes nothing

    const auto saved = progress->FullCustomerQueue();
    progress->Init(
        {Customer(1, {}), Customer(2, {}), Customer(3, {}), Customer(4, {}), Customer(5, {})});
    progress->SetClaimDailyMissionReward(true);
    s->gameObject().SetActive(false);
    s->gameObject().SetActive(true);
    const auto loaded = progress->FullCustomerQueue();
    ASSERT_EQ(loaded.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded[i]->id, saved[i]->id);
        EXPECT_EQ(loaded[i]->orders, saved[i]->orders);
        EXPECT_EQ(loaded[i]->rewardIds, saved[i]->rewardIds);
        EXPECT_EQ(loaded[i]->rewardQuantities, saved[i]->rewardQuantities);
    }
    EXPECT_FALSE(progress->ClaimDailyMissionReward());
}

TEST_F(CustomerProgressTest, AMissingOrDamagedFileLeavesTheQueue) {
    MergeLogCapture log;
    const std::string files[] = {
        "",
        "not json",
        R"({"customers":[{"id":"7"}]})",
        R"({"customers":[{"id":1},{"id":2,"orders":[{"branchName":3,"level":1,"quantity":1}]}]})",
        R"({"customers":[{"id":1,"rewardQuantities":[4294967296]}]})",
        R"({"claimedDailyMissionReward":1,"customers":[]})",
        R"([1,2])",
        "{\"customers\":[" + std::string(1 << 20, ' ') + "]}",
    };
    for (const auto& text : files) {
        if (!text.empty()) {
            ASSERT_TRUE(MergeGame::FileIO::WriteText(kFile, text));
        }
        const auto kept = Customer(9, {{"Base", 1, 1}});
        progress->Init({kept});
        auto* s = Make(true);
        EXPECT_EQ(progress->FullCustomerQueue().size(), 1u) << text.substr(0, 60);
        Serve(kept);  // still subscribed
        EXPECT_EQ(progress->CurrentCustomerCount(), 0) << text.substr(0, 60);
        engine::GameObject::Destroy(&s->gameObject());
        Step();
    }
    EXPECT_EQ(log.lines.size(), 7u);

    // Without the local-data flag the file is neither read nor written.
    ASSERT_TRUE(MergeGame::FileIO::WriteText(kFile, R"({"customers":[]})"));
    progress->Init({Customer(9, {})});
    auto* s = Make(false);
    EXPECT_EQ(progress->CurrentCustomerCount(), 1);
    s->OnApplicationPause(true);
    EXPECT_EQ(MergeGame::FileIO::ReadText(kFile), R"({"customers":[]})");
}

TEST_F(CustomerProgressTest, ServingTheLastCustomerFinishesTheDayAndGrantsTheBonus) {
    const auto a = Customer(1, {}), b = Customer(2, {});
    progress->Init({a, b});
    int changes = 0;
    progress->OnQueueChanged.Subscribe(SoSystem::Handler<>(this, "count", [&] { ++changes; }));
    Make(false);
    served->Raise(SoSystem::EventArgs{a});  // fewer than two arguments: ignored
    EXPECT_EQ(progress->CurrentCustomerCount(), 2);
    Serve(a);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(progress->ClaimDailyMissionReward());
    Serve(b);
    EXPECT_EQ(told, (std::vector<std::string>{"finished", "coin 200", "gem 10", "heart 30"}));
    EXPECT_TRUE(progress->ClaimDailyMissionReward());
}

TEST_F(CustomerProgressTest, TheTimerFollowsTheSecondsLeftInTheDay) {
    auto* timer = MergeGame::GameTimer::instance();
    timer->_startSessionTime = std::make_shared<SoSystem::StringVariable>();
    timer->_startSessionTime->SetValue(
        MergeGame::MergeDateTimeText::Format({2027, 5, 1, 23, 0, 0}));
    auto* s = Make(false);
    s->StartDailyMissionTimer();
    EXPECT_FLOAT_EQ(s->_dailyMissionRemainTime->Value(), 3599.0f);
    StepSeconds(1);
    const float later = s->_dailyMissionRemainTime->Value();
    EXPECT_NEAR(later, 3599.0f - engine::Time::realtimeSinceStartup(), 1e-2);
    s->StopUpdateMissionRemainTime();
    StepSeconds(1);
    EXPECT_EQ(s->_dailyMissionRemainTime->Value(), later);
}

TEST_F(CustomerProgressTest, TheClaimButtonServesItsCustomerWithItsObjects) {
    MergeLogCapture log;
    const auto customer = Customer(5, {{"Base", 3, 2}});
    const auto high = Object("Base", 3, 0, 4), low = Object("Base", 3, 2, 1);
    auto list = std::make_shared<MergeGame::FullMatchRequirementObjectList>();
    list->Add(high, customer);
    list->Add(low, customer);
    progress->Init({customer});
    std::vector<SoSystem::EventArgs> raised;
    served->Subcribe(SoSystem::GameEvent::Action(this, "served", [&](const auto& args) {
        if (args) raised.push_back(*args);
    }));
    auto* item = engine::GameObject::Create("Card")->AddComponent<MergeGame::CustomerItem>();
    item->_customers = progress;
    item->_fullMatchObjects = list;
    item->_onServedCustomer = served;
    item->SetUp(6, {}, {}, {10});
    item->Claim();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(log.lines.back(), "Invalid customer id [6]");
    item->SetUp(5, {}, {}, {10});
    item->Claim();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(std::any_cast<MergeGame::UserCustomerProgress::Customer>(raised[0][0]), customer);
    // Sorted by level; objects of one level keep the list's order.
    EXPECT_EQ(std::any_cast<FullMatchObjects>(raised[0][1]), (FullMatchObjects{high, low}));
    EXPECT_EQ(list->MatchedObjectCount(), 0);
    item->Claim();  // nothing listed any more
    EXPECT_EQ(raised.size(), 1u);
}

}  // namespace
