/*
 * Drives an album, its synchronizer component and the two cloud wrappers against in-process
 * document and file stores, then compares both sides. A raised fusion event goes through the
 * synchronizer into the album and on to the player's document; a fetch runs the other way, from
 * the document into the album, and ends by raising the fetched event. Cloud answers arrive only
 * while frames are stepped, so the tests act, call Step and then look at the results. Tests of the
 * wrappers alone use the same fixture but pass callbacks straight to them.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/merge/core/album/FlowerCollectionSynchronizer.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"
#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"

using MergeGame::FlowerCollection;
using MergeGame::FlowerCollectionSynchronizer;
using MergeGame::Cloud::FireStoreFusionFlower;
using MergeGame::Cloud::FireStoreWrapper;
using nlohmann::json;

namespace {

constexpr const char* kPlayer = "player-1";

class CloudSyncTest : public testing_support::EngineFixture {
protected:
    // The user is signed in before the wrappers are activated, and the synchronizer gets its
    // variables, album and events before it is switched off and on again.
    void SetUp() override {
        EngineFixture::SetUp();
        sdk::LocalCloudAuth::Shared().SetSignedInUser(kPlayer);
        // The scene's start-up chain makes the cloud doors ready.
        FireStoreWrapper::Instance().Active();
        MergeGame::Cloud::FirebaseStorageWrapper::Instance().Active();
        album = std::make_shared<FlowerCollection>();
        // FirstTimeInit puts the capacity back to the initial slot count, so that count has to be
        // set first. The 5 is the floor that later capacity checks rely on.
        album->SetInitialSlot(5);
        album->FirstTimeInit();
        sync = engine::GameObject::Create("Album")->AddComponent<FlowerCollectionSynchronizer>();
        sync->_dependentMode = std::make_shared<SoSystem::BoolVariable>();
        sync->_userId = std::make_shared<SoSystem::StringVariable>();
        sync->_userId->SetValue(kPlayer);
        sync->_flowerCollection = album;
        sync->_onFinishFlowerFusion = fused;
        sync->_onUserDataFetched = fetched;
        // Counts raises instead of setting a flag, so a test can tell a missing event from a
        // repeated one.
        fetched->Subcribe(SoSystem::GameEvent::Action(
            this, "fetched", [this](const std::optional<SoSystem::EventArgs>&) { ++fetches; }));
        // Subscribed on enable; the component was enabled before the event was set.
        sync->SetEnabled(false);
        sync->SetEnabled(true);
    }
    // Writes straight to the store, past the wrapper and its frame delay, so the document is there
    // at once. A failed ASSERT leaves only this helper; the calling test runs on.
    static void Seed(const json& doc) {
        ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write("UserFlower", kPlayer, doc));
    }
    // Reads the store directly as well. The optional is empty when the player has no document.
    static std::optional<json> Stored() {
        return sdk::LocalDocumentStore::Shared().Read("UserFlower", kPlayer);
    }
    // Raises the event with two arguments, a string and then the flower's record. The album
    // changes inside Raise; the document follows some frames later.
    void Breed(const std::string& genre, int order) {
        fused->Raise(
            SoSystem::EventArgs{std::string("A+B"), FireStoreFusionFlower{genre, order, "", true}});
    }
    // Reduces the album to genre and order pairs in album order, so a comparison checks the
    // sequence too but not file ids or flags.
    std::vector<std::pair<std::string, int>> Flowers() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& f : album->AllFlowers()) out.emplace_back(f.genre, f.order);
        return out;
    }

    std::shared_ptr<FlowerCollection> album;
    FlowerCollectionSynchronizer* sync = nullptr;
    std::shared_ptr<SoSystem::GameEvent> fused = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> fetched = std::make_shared<SoSystem::GameEvent>();
    int fetches = 0;
};

// A stored entry holds the highest order reached in its genre, and the fetch expands it: A_B with
// order 3 becomes A_B 1, 2 and 3, and A_C with order 1 becomes one flower, four in all.
TEST_F(CloudSyncTest, AFetchRebuildsTheAlbumFromTheDocument) {
    Seed({{"UserId", kPlayer},
          {"Capacity", 3},
          {"FlowerCode", nullptr},
          {"Flowers", {{{"Genre", "A_B"}, {"Order", 3}}, {{"Genre", "A_C"}, {"Order", 1}}}}});
    // The leftover flower and the cleared flag give the checks below something to prove: the fetch
    // must drop the one and set the other itself.
    album->AddFlower({"Old", 1, "", false});
    album->SetCollectionDirty(false);
    sync->FetchUserFlowers();
    // Nothing is raised inside the call; the event waits for the read to finish.
    EXPECT_EQ(fetches, 0);
    Step(4);
    EXPECT_EQ(fetches, 1);
    // The stored capacity of 3 lies below the initial 5, so the album stays at 5.
    EXPECT_EQ(album->Capacity(), 5);
    EXPECT_EQ(Flowers(), (std::vector<std::pair<std::string, int>>{
                             {"A_B", 1}, {"A_B", 2}, {"A_B", 3}, {"A_C", 1}}));
    EXPECT_TRUE(album->IsDirty());
    EXPECT_EQ(album->GetFlowerInfo(0)->localFileName, "A_B_1.jpg");
}

// Each case starts with one flower in the album. One flower and no event afterwards mean the album
// was left alone; zero flowers and one event mean an empty result was accepted.
TEST_F(CloudSyncTest, AFetchReplacesTheAlbumOnlyWhenTheReadSucceeds) {
    struct Case {
        const char* name;
        int faults;     // reads that fail
        json document;  // null: none stored
        int flowers;    // afterwards
        int fetchEvents;
    };
    // An order of 2000000000 would expand to that many flowers, so that document is refused as a
    // whole. In the last case only the bad parts are skipped: the numeric genre, the bare string
    // and the textual capacity go, while A_D with order 2 expands to the two flowers expected.
    const Case cases[] = {
        {"no document: an empty album", 0, nullptr, 0, 1},
        {"a failed read keeps the album", 1, nullptr, 1, 0},
        {"an impossible album is not read",
         0,
         {{"Capacity", 9}, {"Flowers", {{{"Genre", "A_B"}, {"Order", 2000000000}}}}},
         1,
         0},
        {"malformed entries are left out",
         0,
         {{"Capacity", "many"},
          {"Flowers", {{{"Genre", 7}, {"Order", 1}}, "x", {{"Genre", "A_D"}, {"Order", 2}}}}},
         2,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives a loop pass, so the previous case's document is removed before this
        // one is set up.
        sdk::LocalDocumentStore::Shared().Remove("UserFlower", kPlayer);
        if (!c.document.is_null()) Seed(c.document);
        // Empties the album and resets its capacity, so that each case begins with exactly the one
        // flower added next.
        album->FirstTimeInit();
        album->AddFlower({"Kept", 1, "", false});
        fetches = 0;
        // The fault has to be armed before the fetch, since it hits the next Get calls, here just
        // one.
        if (c.faults) sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Get, c.faults);
        sync->FetchUserFlowers();
        Step(4);
        EXPECT_EQ(album->FlowerCount(), c.flowers);
        EXPECT_EQ(fetches, c.fetchEvents);
    }
}

// The document is merged with what it already holds: A_B goes from 3 to 4 in its own entry and A_C
// gets a new one. The capacity stays at the stored 7, not the album's 5.
TEST_F(CloudSyncTest, ABredFlowerJoinsTheAlbumAndItsGenresEntryInTheDocument) {
    Seed({{"UserId", kPlayer},
          {"Capacity", 7},
          {"Stale", true},
          {"Flowers", {{{"Genre", "A_B"}, {"Order", 3}}}}});
    Breed("A_B", 4);
    Breed("A_C", 1);  // in the same frame: written after the first, not over it
    // No fetch has run, so the album holds just the two bred flowers and not the earlier A_B
    // orders that the document implies. They are in it before any frame is stepped.
    EXPECT_EQ(album->FlowerCount(), 2);
    // Enough frames for both writes, which run one after the other.
    Step(8);
    const auto doc = Stored();
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["Flowers"],
              json::parse(R"([{"Genre":"A_B","Order":4},{"Genre":"A_C","Order":1}])"));
    EXPECT_EQ((*doc)["Capacity"], 7);
    EXPECT_FALSE(doc->contains("Stale"));  // the whole document was replaced

    fused->Raise(SoSystem::EventArgs{std::string("A+B")});  // one argument: ignored
    EXPECT_EQ(album->FlowerCount(), 2);
}

// Breeding can create the document, but a pause only updates a field of an existing one.
TEST_F(CloudSyncTest, TheFirstBredFlowerCreatesTheDocumentAndPauseWritesTheCapacity) {
    sync->OnApplicationPause(true);  // no document yet: the update fails and is dropped
    Step(4);
    EXPECT_FALSE(Stored());
    Breed("A_B", 1);
    Step(6);
    auto doc = Stored();
    ASSERT_TRUE(doc);
    // The new document starts with capacity 0 although the album has 5 slots; the album's own
    // figure gets there with a later pause.
    EXPECT_EQ(*doc, json::parse(R"({"UserId":"player-1","Capacity":0,"FlowerCode":null,)"
                                R"("Flowers":[{"Genre":"A_B","Order":1}]})"));
    // Takes the album from 5 to 6 slots. The pause then writes that one field, so the single
    // flower entry survives.
    album->OpenNewSlot();
    sync->OnApplicationPause(true);
    Step(4);
    EXPECT_EQ((*Stored())["Capacity"], 6);
    EXPECT_EQ((*Stored())["Flowers"].size(), 1u);
}

// With the flag set, a fetch raises its event inside the call and leaves the album as it is, while
// bred flowers still join the album locally.
TEST_F(CloudSyncTest, InDependentModeTheDocumentIsNeverTouched) {
    sync->_dependentMode->SetValue(true);
    Seed({{"Capacity", 9}, {"Flowers", {{{"Genre", "A_B"}, {"Order", 3}}}}});
    album->AddFlower({"Kept", 1, "", false});
    sync->FetchUserFlowers();
    EXPECT_EQ(fetches, 1);  // at once
    Breed("A_C", 1);
    sync->OnApplicationPause(true);
    // Taken after Seed, which writes to the store too, and before the frames in which delayed
    // writes would land. The capacity check at the end, 9 and not the album's 5, also shows that
    // the pause wrote nothing.
    const int writes = sdk::LocalDocumentStore::Shared().writeCount();
    Step(6);
    EXPECT_EQ(Flowers(), (std::vector<std::pair<std::string, int>>{{"Kept", 1}, {"A_C", 1}}));
    EXPECT_EQ(sdk::LocalDocumentStore::Shared().writeCount(), writes);
    EXPECT_EQ((*Stored())["Capacity"], 9);
}

// ---------------------------------------------------------------------------------------------
// The shell's doors to the cloud

TEST_F(CloudSyncTest, TheDocumentDoorReadsSetsAndUpdatesOnALaterFrame) {
    // Callbacks append here by reference, so the list must outlive every Step below; its order is
    // the order in which the answers came.
    std::vector<std::string> answers;
    // Makes a labelled callback. On success it records the returned document id; on failure it
    // leaves the error text out, so the test doesn't depend on its wording.
    auto write = [&answers](const char* what) {
        return [&answers, what](bool ok, const std::string& idOrError) {
            answers.push_back(std::string(what) + (ok ? " ok " : " failed ") +
                              (ok ? idOrError : ""));
        };
    };
    // Reading a document that doesn't exist counts as a success with an empty record, not as a
    // failure.
    FireStoreWrapper::ReadDocument(
        "UserFlower", kPlayer,
        [&](bool ok, std::optional<engine::JsonValue> record, const std::string&) {
            answers.push_back(ok && !record ? "read none" : "read ?");
        });
    // An update doesn't create a document, so this one fails. The same call succeeds at the end,
    // once SetDocument has made one.
    FireStoreWrapper::UpdateDocumentField("UserFlower", kPlayer, "Capacity", 6, write("update"));
    EXPECT_TRUE(answers.empty());
    Step(4);
    // The flag after the id chooses between replacing the whole document (true) and merging into
    // it (false).
    FireStoreWrapper::SetDocument("UserFlower", {{"UserId", kPlayer}, {"Capacity", 1}}, kPlayer,
                                  true, write("set"));
    Step(4);
    // Merging adds Flowers and leaves UserId and Capacity in place, as the final comparison shows.
    FireStoreWrapper::SetDocument("UserFlower", {{"Flowers", engine::JsonValue::array()}}, kPlayer,
                                  false, write("merge"));
    Step(4);
    FireStoreWrapper::UpdateDocumentField("UserFlower", kPlayer, "Capacity", 6, write("update"));
    Step(4);
    EXPECT_EQ(answers, (std::vector<std::string>{"read none", "update failed ", "set ok player-1",
                                                 "merge ok player-1", "update ok player-1"}));
    EXPECT_EQ(*Stored(), json::parse(R"({"UserId":"player-1","Capacity":6,"Flowers":[]})"));

    // Another player's album and a shared flower's count are not the client's to write.
    bool otherOk = true, sharedOk = true;
    // The signed-in user is player-1. Both results start as true, so a callback that never runs
    // fails the test just as a wrongly accepted write does.
    FireStoreWrapper::SetDocument("UserFlower", {{"Capacity", 1}}, "player-2", true,
                                  [&](bool ok, const std::string&) { otherOk = ok; });
    FireStoreWrapper::SetDocument("TotalFlower/A_B/Flowers", {{"Order", 1}}, "1", true,
                                  [&](bool ok, const std::string&) { sharedOk = ok; });
    Step(4);
    EXPECT_FALSE(otherOk);
    EXPECT_FALSE(sharedOk);
}

// An empty string and a number are both refused, and a refusal doesn't stop the valid id that
// follows.
TEST_F(CloudSyncTest, ASharedFlowerTakesOnlyANonEmptyFileId) {
    // The record has to exist beforehand, because updating a missing document fails anyway and
    // would hide the check on the value.
    ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(
        "TotalFlower/A_B/Flowers", "1",
        {{"Genre", "A_B"}, {"Order", 1}, {"TelegramFileId", "f0"}}));
    std::vector<bool> oks;
    // All three updates are issued before any frame runs, and their answers come back in call
    // order.
    for (const engine::JsonValue& id :
         {engine::JsonValue(""), engine::JsonValue(5), engine::JsonValue("f1")})
        FireStoreWrapper::UpdateDocumentField(
            "TotalFlower/A_B/Flowers", "1", "TelegramFileId", id,
            [&](bool ok, const std::string&) { oks.push_back(ok); });
    Step(4);
    EXPECT_EQ(oks, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(sdk::LocalDocumentStore::Shared()
                  .Read("TotalFlower/A_B/Flowers", "1")
                  ->at("TelegramFileId"),
              "f1");
}

// A file one byte over the limit fails in the same way as a file that doesn't exist.
TEST_F(CloudSyncTest, TheFileDoorDownloadsUpToItsLimit) {
    auto& files = sdk::LocalCloudFileStore::Shared();
    ASSERT_TRUE(files.PutFile(files.GetReference("MergedFlowers/A_B_1.jpg"), "picture"));
    ASSERT_TRUE(files.PutFile(
        files.GetReference("MergedFlowers/Huge_1.jpg"),
        std::string(MergeGame::Cloud::FirebaseStorageWrapper::kMaxDownloadBytes + 1, 'x')));
    std::vector<std::string> got;
    // Download paths start with a slash while the store references above don't; both forms lead to
    // the same file.
    for (const char* path :
         {"/MergedFlowers/A_B_1.jpg", "/MergedFlowers/Huge_1.jpg", "/MergedFlowers/None_1.jpg"})
        MergeGame::Cloud::FirebaseStorageWrapper::DownloadAFileByPath(
            path, [&](bool ok, std::vector<uint8_t> bytes, const std::string&) {
                got.push_back(ok ? std::string(bytes.begin(), bytes.end()) : "failed");
            });
    EXPECT_TRUE(got.empty());
    Step(4);
    EXPECT_EQ(got, (std::vector<std::string>{"picture", "failed", "failed"}));
}

}  // namespace
