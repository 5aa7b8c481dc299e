#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/merge/shell/cloud/FireStoreFusionFlower.h"
#include "game/merge/shell/cloud/FireStoreUserFlower.h"
#include "game/merge/shell/cloud/FireStoreUserOtherData.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/FirestoreManager.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"

using MergeGame::Cloud::CloudTask;
using MergeGame::Cloud::CloudTaskPtr;
using MergeGame::Cloud::FireStoreFusionFlower;
using MergeGame::Cloud::FireStoreUserFlower;
using MergeGame::Cloud::FireStoreUserOtherData;
using MergeGame::Cloud::FireStoreWrapper;
using nlohmann::json;

namespace {

constexpr const char* kPlayer = "player-1";
constexpr const char* kOther = "MergeGameUserOtherInfo";

class DocumentWrapperTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk::LocalCloudAuth::Shared().SetSignedInUser(kPlayer);
        // A collection of these cases that any signed-in client may use.
        sdk::LocalDocumentStore::Shared().SetRule(
            "Notes", {[](const sdk::DocumentAccess&) { return std::optional<std::string>(); }, {}});
        wrapper = &FireStoreWrapper::Instance();
    }
    static std::optional<json> Stored(const std::string& collection, const std::string& id) {
        return sdk::LocalDocumentStore::Shared().Read(collection, id);
    }
    static void Seed(const std::string& collection, const std::string& id, const json& doc) {
        ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(collection, id, doc));
    }
    // Steps until the task is done (at most 10 frames).
    template <class T>
    void Await(const CloudTaskPtr<T>& task) {
        for (int i = 0; i < 10 && !task->IsDone(); ++i) Step();
        ASSERT_TRUE(task->IsDone());
    }
    FireStoreWrapper* wrapper = nullptr;
};

TEST_F(DocumentWrapperTest, AnOperationWaitsForActiveAndThenForTheNextFrameUpdate) {
    Seed(kOther, kPlayer, {{"Goal", 4}});
    auto early = wrapper->ReadDocument<FireStoreUserOtherData>(kOther, kPlayer);
    Step(5);
    EXPECT_FALSE(early->IsDone());
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Get), 0);
    wrapper->Active();
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Get), 0);
    // Ready already: a new call is still issued only by the next update.
    auto late = wrapper->ReadDocument<FireStoreUserOtherData>(kOther, kPlayer);
    EXPECT_EQ(wrapper->ParkedCount(), 2u);
    Step();
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Get), 2);
    Await(early);
    Await(late);
    ASSERT_FALSE(early->Failed());
    ASSERT_TRUE(early->Result().has_value());
    EXPECT_EQ(early->Result()->Goal, 4);
    EXPECT_EQ(late->Result()->Goal, 4);
}

TEST_F(DocumentWrapperTest, AMissingDocumentReadsAsNoRecordAndARefusedOneFails) {
    wrapper->Active();
    auto missing = wrapper->ReadDocument<FireStoreUserFlower>("UserFlower", kPlayer);
    Seed("UserFlower", "player-2", {{"UserId", "player-2"}});
    auto foreign = wrapper->ReadDocument<FireStoreUserFlower>("UserFlower", "player-2");
    Await(missing);
    Await(foreign);
    EXPECT_FALSE(missing->Failed());
    EXPECT_FALSE(missing->Result().has_value());
    EXPECT_TRUE(foreign->Failed());
    EXPECT_NE(foreign->Error().find("permission-denied"), std::string::npos) << foreign->Error();
}

TEST_F(DocumentWrapperTest, SetDocumentReplacesOrMergesAsAsked) {
    wrapper->Active();
    struct Case {
        bool overwrite;
        bool keepsStartTime;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        Seed(kOther, kPlayer,
             {{"LastSessionStartTime", sdk::document::Timestamp(100, 0)}, {"Goal", 1}});
        FireStoreUserOtherData record;
        record.Goal = 7;
        auto set = wrapper->SetDocument(kOther, record, kPlayer, c.overwrite);
        Await(set);
        ASSERT_FALSE(set->Failed()) << set->Error();
        EXPECT_EQ(set->Result(), kPlayer);
        const json stored = *Stored(kOther, kPlayer);
        EXPECT_EQ(stored.contains("LastSessionStartTime"), c.keepsStartTime) << c.overwrite;
        EXPECT_EQ(stored["Goal"], 7);
    }
}

TEST_F(DocumentWrapperTest, FieldUpdatesNeedTheDocumentButARecordUpdateCreatesIt) {
    wrapper->Active();
    auto field = wrapper->UpdateDocumentField("Notes", "a", "Count", 3);
    auto stamp = wrapper->GetFieldServerTime("Notes", "b", "At");
    FireStoreFusionFlower flower{"A_B", 2, "", true};
    auto merged = wrapper->UpdateDocument("Notes", "c", flower);
    Await(field);
    Await(stamp);
    Await(merged);
    EXPECT_TRUE(field->Failed());
    EXPECT_NE(field->Error().find("not-found"), std::string::npos) << field->Error();
    EXPECT_TRUE(stamp->Failed());
    EXPECT_FALSE(merged->Failed()) << merged->Error();
    EXPECT_FALSE(Stored("Notes", "a").has_value());
    EXPECT_EQ(
        *Stored("Notes", "c"),
        json({{"Genre", "A_B"}, {"Order", 2}, {"TelegramFileId", ""}, {"ImageAvailable", true}}));
}

TEST_F(DocumentWrapperTest, TheServerTimeIsTheServerClockAtCommit) {
    wrapper->Active();
    Seed("Notes", "a", {{"At", "before"}, {"Other", 1}});
    // 2030-01-02 03:04:05 UTC on the server, whatever the device says.
    sdk::CloudControl::Shared().SetServerClock(1893553445);
    auto stamp = wrapper->GetFieldServerTime("Notes", "a", "At");
    Await(stamp);
    ASSERT_FALSE(stamp->Failed()) << stamp->Error();
    EXPECT_EQ(stamp->Result().Kind(), engine::DateTimeKind::Utc);
    EXPECT_NEAR(static_cast<double>(stamp->Result().ToUnixSeconds()), 1893553445.0, 1.0);
    EXPECT_EQ(Stored("Notes", "a")->at("Other"), 1);
}

TEST_F(DocumentWrapperTest, CollectionsAreReadCountedAddedToAndDeletedFrom) {
    wrapper->Active();
    auto empty = wrapper->ReadCollection<FireStoreFusionFlower>("Notes");
    auto none = wrapper->GetCollectionCount("Notes");
    Await(empty);
    Await(none);
    EXPECT_TRUE(empty->Result().empty());
    EXPECT_EQ(none->Result(), 0);

    for (int order : {1, 2, 3})
        Seed("TotalFlower/A_B/Flowers", std::to_string(order),
             FireStoreFusionFlower{"A_B", order, "", order != 2}.ToDocument());
    auto flowers =
        wrapper->ReadSubCollection<FireStoreFusionFlower>("TotalFlower", "A_B", "Flowers");
    auto count = wrapper->GetCollectionCount("TotalFlower/A_B/Flowers");
    auto added = wrapper->AddDocument("Notes", FireStoreFusionFlower{"X", 1, "", false});
    auto named = wrapper->AddDocument("Notes", FireStoreFusionFlower{"Y", 1, "", false},
                                      std::string("named"));
    Await(flowers);
    Await(count);
    Await(added);
    Await(named);
    std::vector<std::pair<int, bool>> read;
    for (const auto& f : flowers->Result()) read.emplace_back(f.Order, f.ImageAvailable);
    EXPECT_EQ(read, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}}));
    EXPECT_EQ(count->Result(), 3);
    ASSERT_FALSE(added->Failed()) << added->Error();
    EXPECT_EQ(added->Result().size(), 20u);
    EXPECT_EQ(Stored("Notes", added->Result())->at("Genre"), "X");
    EXPECT_EQ(named->Result(), "named");

    auto gone = wrapper->DeleteDocument("Notes", "named");
    Await(gone);
    EXPECT_FALSE(gone->Failed());
    EXPECT_FALSE(Stored("Notes", "named").has_value());
}

TEST_F(DocumentWrapperTest, WorkerThreadAnswersReachCallersOnTheMainThread) {
    wrapper->Active();
    Seed(kOther, kPlayer, {{"Goal", 9}});
    // The store itself answers from another thread...
    sdk::CloudControl::Shared().SetWorkerThreadAnswers(true);
    std::thread::id storeThread;
    sdk::LocalDocumentStore::Shared().Get(
        kOther, kPlayer, [&](sdk::DocumentResult) { storeThread = std::this_thread::get_id(); });
    // ...and the wrapper's callers still hear on this one.
    std::thread::id callerThread;
    int goal = 0;
    auto read = wrapper->ReadDocument<FireStoreUserOtherData>(kOther, kPlayer);
    read->Then([&](const CloudTask<std::optional<FireStoreUserOtherData>>& r) {
        callerThread = std::this_thread::get_id();
        goal = r.Result()->Goal;
    });
    Await(read);
    EXPECT_NE(storeThread, std::thread::id());
    EXPECT_NE(storeThread, std::this_thread::get_id());
    EXPECT_EQ(callerThread, std::this_thread::get_id());
    EXPECT_EQ(goal, 9);
}

TEST_F(DocumentWrapperTest, OnlyTheOwnerReachesItsMergeState) {
    wrapper->Active();
    FireStoreUserOtherData record;
    auto mine = wrapper->SetDocument(kOther, record, kPlayer, false);
    auto theirs = wrapper->SetDocument(kOther, record, "player-2", false);
    Await(mine);
    Await(theirs);
    EXPECT_FALSE(mine->Failed()) << mine->Error();
    EXPECT_TRUE(theirs->Failed());
    EXPECT_FALSE(Stored(kOther, "player-2").has_value());
    sdk::LocalCloudAuth::Shared().SignOut();
    auto signedOut = wrapper->ReadDocument<FireStoreUserOtherData>(kOther, kPlayer);
    Await(signedOut);
    EXPECT_TRUE(signedOut->Failed());
}

// Bridge mode: reads and sets go through the social services' document manager.
class BridgeTest : public DocumentWrapperTest {
protected:
    void SetUp() override {
        DocumentWrapperTest::SetUp();
        bridge->SetValue(true);
        wrapper->workAsSocialServiceBridge = bridge;
        auto* go = engine::GameObject::Create("SocialServices");
        go->AddComponent<FirebaseManager>();
        go->AddComponent<FirestoreManager>();
    }
    void BringUp() {
        for (int i = 0; i < 5 && !FirebaseManager::IsInitialized(); ++i) Step();
        ASSERT_TRUE(FirebaseManager::IsInitialized());
    }
    std::shared_ptr<SoSystem::BoolVariable> bridge = std::make_shared<SoSystem::BoolVariable>();
};

TEST_F(BridgeTest, ReadsAndSetsNeedNoActiveAndASetAlwaysMerges) {
    BringUp();
    Seed(kOther, kPlayer, {{"LastSessionStartTime", sdk::document::Timestamp(100, 0)}});
    auto missing = wrapper->ReadDocument<FireStoreUserFlower>("UserFlower", kPlayer);
    FireStoreUserOtherData record;
    record.Goal = 3;
    auto set = wrapper->SetDocument(kOther, record, kPlayer, true);
    Await(missing);
    Await(set);
    EXPECT_FALSE(wrapper->IsReady());
    EXPECT_FALSE(missing->Failed());
    EXPECT_FALSE(missing->Result().has_value());
    ASSERT_FALSE(set->Failed()) << set->Error();
    EXPECT_EQ(set->Result(), kPlayer);
    const json stored = *Stored(kOther, kPlayer);
    EXPECT_TRUE(stored.contains("LastSessionStartTime"));
    EXPECT_EQ(stored["Goal"], 3);
    auto read = wrapper->ReadDocument<FireStoreUserOtherData>(kOther, kPlayer);
    Await(read);
    ASSERT_TRUE(read->Result().has_value());
    EXPECT_EQ(read->Result()->Goal, 3);
}

TEST_F(BridgeTest, ASetTheManagerDoesNotWriteFails) {
    // The backend of the social services is not started: the manager answers unsuccessful.
    FireStoreUserOtherData record;
    auto set = wrapper->SetDocument(kOther, record, kPlayer, true);
    auto read = wrapper->ReadDocument<FireStoreUserOtherData>(kOther, kPlayer);
    EXPECT_TRUE(set->IsDone());
    EXPECT_TRUE(set->Failed());
    EXPECT_TRUE(read->IsDone());
    EXPECT_FALSE(read->Result().has_value());
    BringUp();
    auto refused = wrapper->SetDocument(kOther, record, "player-2", true);
    Await(refused);
    EXPECT_TRUE(refused->Failed());
}

}  // namespace
