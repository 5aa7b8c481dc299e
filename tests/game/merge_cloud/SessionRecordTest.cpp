#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/UserFireStoreOtherInfoSynchronizer.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"
#include "support/merge/CustomerFixtures.h"

using MergeGame::MergeDateTimeText;
using MergeGame::UserFireStoreOtherInfoSynchronizer;
using nlohmann::json;

namespace {

constexpr const char* kPlayer = "player-1";
constexpr const char* kCollection = "MergeGameUserOtherInfo";

class SessionRecordTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Noon UTC with a UTC device, so "yesterday" never crosses a date line by accident.
        engine::DeviceClock::SetLocalOffsetMinutes(0);
        SetNow(engine::DateTime(2027, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        sdk::LocalCloudAuth::Shared().SetSignedInUser(kPlayer);
        MergeGame::Cloud::FireStoreWrapper::Instance().Active();
        progress = std::make_shared<MergeGame::UserCustomerProgress>();
        progress->_rewardConfigs = merge_support::Rewards(0);
        progress->_userCurrentGoal = std::make_shared<SoSystem::IntegerVariable>();
        progress->_userCurrentGoal->SetValue(12);
        progress->_startSessionTime = std::make_shared<SoSystem::StringVariable>();
        fetched->Subcribe(SoSystem::GameEvent::Action(
            this, "fetched", [this](const std::optional<SoSystem::EventArgs>& args) {
                ++fetches;
                fetchedArgs = args ? args->size() : 0;
            }));
        MakeSync();
    }
    void MakeSync() {
        sync =
            engine::GameObject::Create("Sync")->AddComponent<UserFireStoreOtherInfoSynchronizer>();
        sync->_dependentMode = std::make_shared<SoSystem::BoolVariable>();
        sync->_userId = std::make_shared<SoSystem::StringVariable>();
        sync->_userId->SetValue(kPlayer);
        sync->_greenHeartCooldown = Int(90);
        sync->_objectPresences = std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
        auto* container = engine::GameObject::Create("Inventory")
                              ->AddComponent<MergeGame::MaterialFlowerContainer>();
        container->_baseCapacity = 2;
        container->_maxCapacity = 10;
        sync->_flowerContainer = container;
        sync->_customerProgress = progress;
        for (auto* v :
             {&sync->_greenHeart, &sync->_coin, &sync->_gem, &sync->_goal, &sync->_tutorialMainStep,
              &sync->_tutorialSubStep, &sync->_dailyEnergyGemPurchaseCount})
            *v = Int(-1);
        sync->_lastSessionStartTime = std::make_shared<SoSystem::StringVariable>();
        sync->_lastSessionEndTime = std::make_shared<SoSystem::StringVariable>();
        sync->_remainSecondsForNextFreeGreenHeart = std::make_shared<SoSystem::FloatVariable>();
        sync->_onUserDataFetched = fetched;
    }
    static std::shared_ptr<SoSystem::IntegerVariable> Int(int v) {
        auto i = std::make_shared<SoSystem::IntegerVariable>();
        i->SetValue(v);
        return i;
    }
    static void Seed(const json& doc) {
        ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(kCollection, kPlayer, doc));
    }
    static json Stored() { return *sdk::LocalDocumentStore::Shared().Read(kCollection, kPlayer); }
    // A returning player's document whose last visit ended at `end`.
    static json Returning(const engine::DateTime& end) {
        return {{"Currency", {{"GreenHeart", 40}, {"Coin", 500}, {"Gem", 12}}},
                {"Goal", 6},
                {"DailyGemPurchaseCount", 3},
                {"TutorialMainStep", 0},
                {"TutorialSubStep", 2},
                {"ContainerSlot", 4},
                {"Dirties", {true}},
                {"RemainSecondsForNextFreeGreenHeart", 12.5},
                {"LastSessionEndTime", MergeDateTimeText::Format(end)},
                {"LastSessionStartTime", sdk::document::Timestamp(0, 0)},
                {"BoardObjectPresences",
                 {{{"Branch", "Rose"},
                   {"Level", 3},
                   {"X", 1},
                   {"Y", 2},
                   {"Type", 0},
                   {"ActiveFactor", 0}}}},
                {"FlowerContainer", {{{"Branch", "Tulip"}, {"Level", 9}}}},
                {"CustomerProgress",
                 {{{"Id", 777},
                   {"Level", 2},
                   {"Orders", {{{"Branch", "Rose"}, {"Level", 3}, {"Quantity", 2}}}},
                   {"Rewards", {0}},
                   {"RewardQuantities", {25}}}}}};
    }
    void Fetch() {
        sync->FetchUserOtherInfo();
        Step(20);
    }
    std::vector<int> QueueIds() const {
        std::vector<int> ids;
        for (const auto& c : progress->FullCustomerQueue()) ids.push_back(c->id);
        return ids;
    }

    std::shared_ptr<MergeGame::UserCustomerProgress> progress;
    UserFireStoreOtherInfoSynchronizer* sync = nullptr;
    std::shared_ptr<SoSystem::GameEvent> fetched = std::make_shared<SoSystem::GameEvent>();
    int fetches = 0;
    size_t fetchedArgs = 0;
};

TEST_F(SessionRecordTest, ANewPlayerStartsADayAfterItsLastVisitWithNoPurchases) {
    Fetch();
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(fetchedArgs, 1u);
    EXPECT_TRUE(sync->IsInitialized());
    const auto start = MergeDateTimeText::Parse(sync->_lastSessionStartTime->Value());
    const auto end = MergeDateTimeText::Parse(sync->_lastSessionEndTime->Value());
    ASSERT_TRUE(start && end);
    EXPECT_EQ((*start - *end).TotalSeconds(), 86400.0);
    EXPECT_EQ(sync->_dailyEnergyGemPurchaseCount->Value(), 0);
    // A new day of missions, with the tutorial goal since the main step is 0.
    ASSERT_EQ(progress->FullCustomerQueue().size(), 1u);
    EXPECT_EQ(progress->FullCustomerQueue()[0]->orders,
              (std::vector<MergeGame::CustomerOrder>{{"Base", 2, 1}}));
    // No currency map: the countdown is the cooldown, and the currencies are untouched.
    EXPECT_EQ(sync->_remainSecondsForNextFreeGreenHeart->Value(), 90.0f);
    EXPECT_EQ(sync->_coin->Value(), -1);
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Set), 0);  // nothing stamped
}

TEST_F(SessionRecordTest, AReturningPlayerIsRestoredAndANewDayResetsThePurchases) {
    struct Case {
        const char* what;
        int endDaysAgo;
        int purchases;         // in the variable after the fetch
        json storedPurchases;  // in the document
        std::vector<int> queue;
    };
    const Case cases[] = {
        {"ended today", 0, 3, 3, {777}},
        {"ended yesterday", 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const auto end = engine::DateTime::Now().AddHours(-1).AddDays(-c.endDaysAgo);
        Seed(Returning(end));
        fetches = 0;
        Fetch();
        EXPECT_EQ(fetches, 1) << c.what;
        EXPECT_EQ(sync->_dailyEnergyGemPurchaseCount->Value(), c.purchases) << c.what;
        EXPECT_EQ(Stored()["DailyGemPurchaseCount"], c.storedPurchases) << c.what;
        if (c.queue.empty()) {  // a new day: the tutorial customer alone
            ASSERT_EQ(progress->FullCustomerQueue().size(), 1u) << c.what;
            EXPECT_NE(QueueIds()[0], 777) << c.what;
        } else {
            EXPECT_EQ(QueueIds(), c.queue) << c.what;
            EXPECT_EQ(progress->FullCustomerQueue()[0]->rewardQuantities, std::vector<int32_t>{25});
        }
        EXPECT_EQ(sync->_coin->Value(), 500);
        EXPECT_EQ(sync->_gem->Value(), 12);
        EXPECT_EQ(sync->_greenHeart->Value(), 40);
        EXPECT_EQ(sync->_goal->Value(), 6);
        EXPECT_EQ(sync->_tutorialSubStep->Value(), 2);
        EXPECT_EQ(sync->_remainSecondsForNextFreeGreenHeart->Value(), 12.5f);
        EXPECT_TRUE(sync->_objectPresences->IsDirty());
        ASSERT_EQ(sync->_objectPresences->BoardObjectCount(), 1);
        EXPECT_EQ(sync->_flowerContainer->CurrentCapacity(), 4);
        EXPECT_EQ(sync->_flowerContainer->Flowers(),
                  (std::vector<MergeGame::MaterialFlowerContainer::MatInfo>{{"Tulip", 9}}));
        // The visit's start is the server's stamp, read back in local time.
        const json stamp = Stored()["LastSessionStartTime"];
        int64_t seconds = 0;
        int32_t nanos = 0;
        ASSERT_TRUE(sdk::document::ReadTimestamp(stamp, seconds, nanos));
        EXPECT_EQ(MergeDateTimeText::Parse(sync->_lastSessionStartTime->Value())->ToUnixSeconds(),
                  seconds);
        EXPECT_EQ(sync->_lastSessionEndTime->Value(), MergeDateTimeText::Format(end));
    }
}

TEST_F(SessionRecordTest, DirtiesMarkTheBoardOnlyWhenNotEmpty) {
    struct Case {
        json dirties;
        bool dirty;
    };
    for (const Case& c : {Case{json::array(), false}, Case{{false}, true}, Case{nullptr, false}}) {
        json doc = Returning(engine::DateTime::Now());
        doc["Dirties"] = c.dirties;
        Seed(doc);
        Fetch();
        EXPECT_EQ(sync->_objectPresences->IsDirty(), c.dirty) << c.dirties.dump();
    }
}

TEST_F(SessionRecordTest, GoingToTheBackgroundMergesTheStateOnceFetched) {
    Seed(Returning(engine::DateTime::Now()));
    sync->OnApplicationPause(true);  // not fetched yet: nothing
    Step(3);
    EXPECT_EQ(sdk::LocalDocumentStore::Shared().writeCount(), 1);  // the seed
    Fetch();
    const json stampBefore = Stored()["LastSessionStartTime"];
    const int writesBefore = sdk::LocalDocumentStore::Shared().writeCount();
    sync->_coin->SetValue(620);
    StepSeconds(2);
    sync->OnApplicationPause(true);
    Step(3);
    EXPECT_EQ(sdk::LocalDocumentStore::Shared().writeCount(), writesBefore + 1);
    const json stored = Stored();
    EXPECT_EQ(stored["LastSessionStartTime"], stampBefore);
    EXPECT_EQ(stored["Dirties"], json({true}));
    EXPECT_EQ(stored["Currency"], json({{"GreenHeart", 40}, {"Coin", 620}, {"Gem", 12}}));
    EXPECT_EQ(stored["CustomerProgress"][0]["Id"], 777);
    EXPECT_EQ(stored["FlowerContainer"], json({{{"Branch", "Tulip"}, {"Level", 9}}}));
    const auto start = MergeDateTimeText::Parse(sync->_lastSessionStartTime->Value());
    const auto end = MergeDateTimeText::Parse(stored["LastSessionEndTime"].get<std::string>());
    ASSERT_TRUE(start && end);
    // The start plus the seconds the app has run (whole seconds in the text form).
    EXPECT_NEAR((*end - *start).TotalSeconds(), engine::Time::realtimeSinceStartup(), 1.0);
    EXPECT_EQ(sync->_lastSessionEndTime->Value(), stored["LastSessionEndTime"]);
}

TEST_F(SessionRecordTest, AFailedFetchRaisesNothingAndNeverWrites) {
    struct Case {
        const char* what;
        std::optional<sdk::CloudCall> fault;
        const char* end;
        int writesTried;  // the stamp, when the fetch gets that far
    };
    const Case cases[] = {{"a failing read", sdk::CloudCall::Get, nullptr, 0},
                          {"a failing stamp", sdk::CloudCall::Set, nullptr, 1},
                          {"an end that does not parse", std::nullopt, "x", 1}};
    for (const Case& c : cases) {
        MakeSync();
        fetches = 0;
        json doc = Returning(engine::DateTime::Now());
        if (c.end) doc["LastSessionEndTime"] = c.end;
        Seed(doc);
        const int setsBefore = sdk::CloudControl::Shared().Count(sdk::CloudCall::Set);
        if (c.fault) sdk::CloudControl::Shared().FaultNext(*c.fault, 1);
        Fetch();
        EXPECT_EQ(fetches, 0) << c.what;
        EXPECT_FALSE(sync->IsInitialized()) << c.what;
        sync->OnApplicationPause(true);
        Step(3);
        EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Set) - setsBefore,
                  c.writesTried)
            << c.what;
        EXPECT_EQ(Stored()["Currency"]["Coin"], 500) << c.what;
    }
}

TEST_F(SessionRecordTest, DependentModeOnlyAnnouncesTheData) {
    sync->_dependentMode->SetValue(true);
    Seed(Returning(engine::DateTime::Now()));
    sync->FetchUserOtherInfo();
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(fetchedArgs, 0u);
    Step(5);
    EXPECT_EQ(sync->_coin->Value(), -1);
    sync->OnApplicationPause(true);
    Step(3);
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Get), 0);
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Set), 0);
}

}  // namespace
