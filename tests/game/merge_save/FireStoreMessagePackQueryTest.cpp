#include <gtest/gtest.h>

#include <string>

#include "app/merge_devtools/FireStoreMessagePackQuery.h"
#include "game/merge/core/save/MessagePackSerializer.h"
#include "game/merge/shell/Lz4BlockCodec.h"
#include "game/merge/shell/MergeBase64.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/Startup.h"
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
    const auto bytes = MergeGame::MergeBase64::Decode(query.writeByteString);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(MergeGame::MergeGameDataSerializer::Decode(*bytes), record);

    // Not JSON, or JSON that is no save: logged, the text stays as it was.
    for (const char* bad : {"{oops", R"({"a":1})"}) {
        ClearLog();
        query.writeJson = bad;
        query.ConvertWriteJsonToByteString();
        EXPECT_TRUE(Logged("Failed to convert json to byte string, check the json format: "))
            << bad;
        EXPECT_EQ(MergeGame::MergeBase64::Decode(query.writeByteString), bytes) << bad;
    }
    EXPECT_FALSE(FireStoreMessagePackQuery::BytesToJson({0xc7, 0x02, 0x63, 0xd2}));
}

}  // namespace
