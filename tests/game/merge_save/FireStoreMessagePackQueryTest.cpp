#include <gtest/gtest.h>

#include <string>

#include "app/merge_devtools/FireStoreMessagePackQuery.h"
#include "app/merge_devtools/TestScript.h"
#include "engine/core/Base64.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/merge/core/save/MessagePackSerializer.h"
#include "game/merge/shell/Lz4BlockCodec.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/Startup.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"

using MergeGame::DevTools::FireStoreMessagePackQuery;
using nlohmann::json;

namespace {

class FireStoreMessagePackQueryTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MergeGame::Startup::Run();
    }
};

TEST_F(FireStoreMessagePackQueryTest, FieldPathsDescendThroughMapsOnly) {
    json document = {{"a", {{"c", 1}}}, {"n", 5}};
    const auto found = FireStoreMessagePackQuery::FindTargetField({"a", "c"}, document);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found->value, 1);
    EXPECT_EQ(found->parent, &document["a"]);

    const struct {
        std::vector<std::string> path;
        const char* logged;
    } missing[] = {{{"a", "b"}, "Field 'b' does not exist."},
                   {{"n", "x"}, "Field 'x' does not exist."},
                   {{"z"}, "Field 'z' does not exist."}};
    for (const auto& m : missing) {
        ClearLog();
        EXPECT_FALSE(FireStoreMessagePackQuery::FindTargetField(m.path, document)) << m.logged;
        EXPECT_TRUE(Logged(m.logged)) << m.logged;
    }
}

TEST_F(FireStoreMessagePackQueryTest, JsonOfASaveTurnsBackIntoTheSameRecord) {
    MergeGame::Save::MpMergeUserData record;
    record.boardObjects = std::vector<MergeGame::Save::MpBoardObjectPresence>{
        {"Rose", 3, 1, 2, 0, 0}, {"Tulip", 9, 4, 4, 0, 0}, {"Blocker", 0, 0, 6, 3, 11}};
    record.dirties = std::vector<bool>{true};
    record.flowerContainer.emplace();
    record.flowerCollection.flowers.emplace();
    record.tutorialRecord = std::vector<int32_t>{1, 3};
    record.remainSecondsForNextEnergy = 12.5f;
    record.currency.gem = -3;
    record.userId = "dev";
    const auto plain = MergeGame::Save::MessagePackSerializer::Serialize(record);
    ASSERT_TRUE(plain);
    const auto stored = MergeGame::Lz4BlockCodec::Compress(*plain);
    ASSERT_NE(stored, *plain);  // compressed: the read has to expand it

    const auto text = FireStoreMessagePackQuery::BytesToJson(stored);
    ASSERT_TRUE(text);
    FireStoreMessagePackQuery query;
    query.writeJson = *text;
    query.ConvertWriteJsonToByteString();
    const auto bytes = engine::Base64::Decode(query.writeByteString);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(MergeGame::MergeGameDataSerializer::Decode(*bytes), record);

    // Not JSON, or JSON that is no save: logged, the text stays as it was.
    for (const char* bad : {"{oops", R"({"a":1})"}) {
        ClearLog();
        query.writeJson = bad;
        query.ConvertWriteJsonToByteString();
        EXPECT_TRUE(Logged("Failed to convert json to byte string, check the json format: "))
            << bad;
        EXPECT_EQ(engine::Base64::Decode(query.writeByteString), bytes) << bad;
    }
    EXPECT_FALSE(FireStoreMessagePackQuery::BytesToJson({0xc7, 0x02, 0x63, 0xd2}));
}

}  // namespace

namespace {

// A save kept as a bytes value inside a document of a collection the test opens to everyone.
class FireStoreMessagePackQueryStoreTest : public FireStoreMessagePackQueryTest {
protected:
    void SetUp() override {
        FireStoreMessagePackQueryTest::SetUp();
        sdk::LocalCloudAuth::Shared().SetSignedInUser("dev");
        sdk::LocalDocumentStore::Shared().SetRule(
            "Saves", {[](const sdk::DocumentAccess&) { return std::optional<std::string>(); }, {}});
        MergeGame::Save::MpMergeUserData record;
        record.dirties = std::vector<bool>{false};
        record.goal = 3;
        stored = *MergeGame::Save::MessagePackSerializer::Serialize(record);
        ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(
            "Saves", "p1", {{"other", 1}, {"merge", {{"blob", json::binary(stored)}}}}));
        query.collectionName = "Saves";
        query.documentName = "p1";
        query.fieldName = "merge/blob";
    }
    bool Wait(bool& done) {
        for (int i = 0; i < 10 && !done; ++i) Step();
        return done;
    }
    std::vector<uint8_t> stored;
    FireStoreMessagePackQuery query;
};

TEST_F(FireStoreMessagePackQueryStoreTest, ABlobIsReadAsJsonAndWrittenOnlyWhenChanged) {
    bool read = false, ok = false;
    query.ReadBlob([&](bool good, const json&) { read = true, ok = good; });
    ASSERT_TRUE(Wait(read));
    ASSERT_TRUE(ok);
    const json seen = json::parse(query.readJson);
    ASSERT_TRUE(seen.is_array());
    EXPECT_EQ(seen[5], 3);  // the goal

    // The same record again: nothing written.
    const int writes = sdk::LocalDocumentStore::Shared().writeCount();
    query.writeJson = query.readJson;
    bool written = false;
    query.WriteBlob([&](bool) { written = true; });
    ASSERT_TRUE(Wait(written));
    EXPECT_TRUE(Logged("There no change, no write query excuted"));
    EXPECT_EQ(sdk::LocalDocumentStore::Shared().writeCount(), writes);

    // An edit reaches the store; the other fields stay.
    json edit = seen;
    edit[5] = 9;
    query.writeJson = edit.dump();
    written = false;
    query.WriteBlob([&](bool good) { written = true, ok = good; });
    ASSERT_TRUE(Wait(written));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Logged("Successfully written to field blob of document p1."));
    const auto doc = sdk::LocalDocumentStore::Shared().Read("Saves", "p1");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["other"], 1);
    const auto bytes = (*doc)["merge"]["blob"].get_binary();
    const auto record = MergeGame::MergeGameDataSerializer::Decode(
        std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->goal, 9);

    // A path that is not there: logged, nothing read.
    query.fieldName = "merge/none";
    read = false;
    query.ReadBlob([&](bool good, const json&) { read = true, ok = good; });
    ASSERT_TRUE(Wait(read));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Logged("Field 'none' does not exist."));
}

}  // namespace

namespace {

TEST_F(FireStoreMessagePackQueryTest, TheTestScriptLoadsTheMergeSceneBesideTheOpenOne) {
    auto& scenes = engine().scenes();
    scenes.AddToBuildList("Home", [](engine::Scene&) {});
    scenes.AddToBuildList(MergeGame::DevTools::TestScript::kMergeScene,
                          [](engine::Scene&) { engine::GameObject::Create("Board"); });
    scenes.LoadScene("Home");
    Step(2);
    auto* script =
        engine::GameObject::Create("Dev")->AddComponent<MergeGame::DevTools::TestScript>();
    script->LoadMergeScene();
    Step(5);
    EXPECT_TRUE(scenes.GetSceneByName("MergeBoard"));
    EXPECT_TRUE(scenes.GetSceneByName("Home"));  // additive: home stays
    script->UnloadMergeScene();
    Step(5);
    EXPECT_FALSE(scenes.GetSceneByName("MergeBoard"));
    EXPECT_TRUE(scenes.GetSceneByName("Home"));
}

}  // namespace
