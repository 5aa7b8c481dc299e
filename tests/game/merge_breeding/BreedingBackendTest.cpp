#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/board/BoardObjectUpgradeNode.h"
#include "game/merge/shell/FlowerFuser.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloud/MergeFlowersFunction.h"
#include "sdk/cloudstore/DocumentTransaction.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/cloudstore/TotalFlowerBreedingRules.h"
#include "support/EngineFixture.h"

using nlohmann::json;

namespace {

constexpr const char* kFlowers = "TotalFlower/A_B/Flowers";

// The shared flowers of one genre, A_B, with two orders; the second has no image yet.
class BreedingBackendTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk::LocalCloudAuth::Shared().SetSignedInUser("player-1");
        auto& store = sdk::LocalDocumentStore::Shared();
        store.SetRule("TotalFlower", sdk::backend::TotalFlowerBreedingRule());
        store.Write(kFlowers, "1", {{"Genre", "A_B"}, {"Order", 1}, {"ImageAvailable", true}});
        store.Write(kFlowers, "2", {{"Genre", "A_B"}, {"Order", 2}, {"ImageAvailable", false}});
        store.Write("TotalFlower", "A_B", {{"Genre", "A_B"}, {"Count", 2}});
    }
    // A transaction of these writes, answered.
    sdk::TransactionResult Commit(std::vector<std::pair<std::string, json>> writes) {
        std::optional<sdk::TransactionResult> result;
        sdk::DocumentTransactions::Run(
            [writes](sdk::Transaction& t) -> std::optional<std::string> {
                for (const auto& [place, fields] : writes) {
                    const auto cut = place.rfind('/');
                    t.Set(place.substr(0, cut), place.substr(cut + 1), fields);
                }
                return std::nullopt;
            },
            [&](sdk::TransactionResult r) { result = r; });
        Step(2);
        EXPECT_TRUE(result);
        return result.value_or(sdk::TransactionResult{});
    }
    bool Written(const std::string& collection, const std::string& id, const json& fields) {
        std::optional<bool> ok;
        sdk::LocalDocumentStore::Shared().Merge(collection, id, fields,
                                                [&](bool done, std::string) { ok = done; });
        Step(2);
        EXPECT_TRUE(ok);
        return ok.value_or(false);
    }
    sdk::FunctionResult Call(const nlohmann::ordered_json& data, const std::string& caller = "p") {
        return sdk::backend::MergeFlowersFunction().second(caller, data);
    }
};

TEST_F(BreedingBackendTest, ATransactionMakesOnlyTheNextOrderWithItsCount) {
    const json flower3 = {{"Genre", "A_B"}, {"Order", 3}, {"ImageAvailable", false}};
    const json count3 = {{"Genre", "A_B"}, {"Count", 3}};
    const struct {
        const char* what;
        std::vector<std::pair<std::string, json>> writes;
    } refused[] = {
        {"the count first", {{"TotalFlower/A_B", count3}, {"TotalFlower/A_B/Flowers/3", flower3}}},
        {"the count by two",
         {{"TotalFlower/A_B/Flowers/3", flower3},
          {"TotalFlower/A_B", {{"Genre", "A_B"}, {"Count", 4}}}}},
        {"an order past the next", {{"TotalFlower/A_B/Flowers/4", flower3}}},
        {"an existing order again", {{"TotalFlower/A_B/Flowers/2", flower3}}},
        {"a new flower with its image",
         {{"TotalFlower/A_B/Flowers/3",
           {{"Genre", "A_B"}, {"Order", 3}, {"ImageAvailable", true}}}}},
        {"a genre of three branches",
         {{"TotalFlower/A_B_C/Flowers/1",
           {{"Genre", "A_B_C"}, {"Order", 1}, {"ImageAvailable", false}}}}},
    };
    for (const auto& r : refused) {
        const auto result = Commit(r.writes);
        EXPECT_FALSE(result.ok) << r.what;
        EXPECT_NE(result.error.find("permission-denied"), std::string::npos) << r.what;
        // Nothing of a refused commit stays.
        EXPECT_FALSE(sdk::LocalDocumentStore::Shared().Read(kFlowers, "3")) << r.what;
        EXPECT_EQ(sdk::LocalDocumentStore::Shared().Read("TotalFlower", "A_B"),
                  (json{{"Genre", "A_B"}, {"Count", 2}}))
            << r.what;
    }
    EXPECT_TRUE(Commit({{"TotalFlower/A_B/Flowers/3", flower3}, {"TotalFlower/A_B", count3}}).ok);
    EXPECT_EQ(sdk::LocalDocumentStore::Shared().Read(kFlowers, "3"), flower3);

    // A failing backend writes nothing.
    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Set, 1);
    EXPECT_FALSE(Commit({{"TotalFlower/A_B/Flowers/4", flower3}}).ok);
}

TEST_F(BreedingBackendTest, AFlowersImageTurnsAvailableOnlyOnceItIsStored) {
    const json available = {{"Genre", "A_B"}, {"Order", 2}, {"ImageAvailable", true}};
    EXPECT_FALSE(Written(kFlowers, "2", available));  // no picture yet
    EXPECT_FALSE(
        Written(kFlowers, "2", {{"Genre", "A_B"}, {"Order", 7}, {"ImageAvailable", true}}));
    EXPECT_FALSE(Written("TotalFlower", "A_B", {{"Count", 9}}));
    EXPECT_FALSE(Written(kFlowers, "9", available));  // no such flower
    EXPECT_TRUE(Written(kFlowers, "2", {{"TelegramFileId", "file-7"}}));
    auto& files = sdk::LocalCloudFileStore::Shared();
    ASSERT_TRUE(files.PutFile({files.DefaultBucket(), "/MergedFlowers/A_B_2.jpg"}, "jpeg"));
    EXPECT_TRUE(Written(kFlowers, "2", available));
    EXPECT_FALSE(Written(kFlowers, "2", {{"ImageAvailable", false}}));
    sdk::LocalCloudAuth::Shared().SignOut();
    EXPECT_FALSE(Written(kFlowers, "1", {{"TelegramFileId", "x"}}));
}

TEST_F(BreedingBackendTest, MergeFlowersMakesTheImageOfAnOrderWithoutOne) {
    const auto made = Call({{"prompt", "a rose"}, {"filePath", "MergedFlowers/A_B_2"}});
    ASSERT_TRUE(made.ok) << made.message;
    EXPECT_EQ(made.value["success"], true);
    EXPECT_FALSE(made.value["base64Data"].get<std::string>().empty());
    auto& files = sdk::LocalCloudFileStore::Shared();
    std::filesystem::path stored;
    ASSERT_TRUE(sdk::LocalCloudFileStore::Resolve(
        {files.DefaultBucket(), "/MergedFlowers/A_B_2.jpg"}, stored));
    EXPECT_TRUE(std::filesystem::exists(stored));

    const struct {
        const char* what;
        nlohmann::ordered_json data;
        std::string caller;
        const char* code;
    } refused[] = {
        {"nobody signed in",
         {{"prompt", "p"}, {"filePath", "MergedFlowers/A_B_2"}},
         "",
         "unauthenticated"},
        {"an order with its image",
         {{"prompt", "p"}, {"filePath", "MergedFlowers/A_B_1"}},
         "p",
         "failed-precondition"},
        {"an order nobody made",
         {{"prompt", "p"}, {"filePath", "MergedFlowers/A_B_3"}},
         "p",
         "failed-precondition"},
        {"another folder", {{"prompt", "p"}, {"filePath", "Other/A_B_2"}}, "p", "invalid-argument"},
        {"a path out of the folder",
         {{"prompt", "p"}, {"filePath", "MergedFlowers/../A_B_2"}},
         "p",
         "invalid-argument"},
        {"no prompt", {{"filePath", "MergedFlowers/A_B_2"}}, "p", "invalid-argument"},
        {"a prompt too long",
         {{"prompt", std::string(sdk::backend::kMaxPromptBytes + 1, 'a')},
          {"filePath", "MergedFlowers/A_B_2"}},
         "p",
         "invalid-argument"},
    };
    for (const auto& r : refused) {
        const auto result = Call(r.data, r.caller);
        EXPECT_FALSE(result.ok) << r.what;
        EXPECT_EQ(result.code, r.code) << r.what;
    }
}

TEST_F(BreedingBackendTest, TheCommittedGraphsBranchesMakeValidGenres) {
    const auto graph = MergeGame::Board::BoardObjectUpgradeGraph::LoadBuiltIn();
    ASSERT_TRUE(graph);
    ASSERT_FALSE(graph->Nodes().empty());
    for (const auto& node : graph->Nodes()) {
        const std::string& branch = node->branchName;
        EXPECT_EQ(branch.find_first_of("_#"), std::string::npos) << branch;
        EXPECT_TRUE(sdk::backend::ValidGenre(MergeGame::FlowerFuser::BranchsToGenre(branch, "X")))
            << branch;
    }
}

}  // namespace
