/*
 * Exercises the local document and file stores together with the switches that steer them: faults,
 * refusals, the server clock and the thread that answers. A test signs a player in where the rules
 * need one, sends its requests and then calls Step, during which the callbacks fill the test's
 * local variables. Checks on results therefore come after Step. Some tests also call Restart to
 * see what is kept on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/DateTime.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;

// The stores are fetched through Shared() at each use, so no test holds a store reference across a
// Restart.
class MergeStandInTest : public testing_support::EngineFixture {
protected:
    sdk::LocalDocumentStore& docs() { return sdk::LocalDocumentStore::Shared(); }
    sdk::LocalCloudFileStore& files() { return sdk::LocalCloudFileStore::Shared(); }
};

TEST_F(MergeStandInTest, ACountIsAQueryOfTheCollectionWithItsRuleAndFaults) {
    sdk::LocalCloudAuth::Shared().SetSignedInUser("p1");
    // Two documents in one subcollection; the sibling path under X stays without any, to tell an
    // empty collection from a refused one.
    for (const char* id : {"1", "2"})
        ASSERT_TRUE(docs().Write("TotalFlower/A_B/Flowers", id, {{"Order", 1}}));
    struct Answer {
        bool ok = false;
        int64_t count = -1;
    };
    std::vector<Answer> got;
    auto count = [&](const std::string& collection) {
        docs().Count(collection, [&](bool ok, std::string, int64_t n) { got.push_back({ok, n}); });
    };
    count("TotalFlower/A_B/Flowers");
    count("TotalFlower/X/Flowers");
    count("UserFlower");  // albums are never listed
    // Set after three counts were sent and before any was answered, yet it has to hit the fourth:
    // a fault belongs to the call made next, not to the answer delivered next.
    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Query, 1);
    count("TotalFlower/A_B/Flowers");
    // Nothing is answered inside the call itself; answers wait for Step.
    EXPECT_TRUE(got.empty());
    Step(2);
    // The size is asserted first because the lines below index by call order.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0].ok);
    EXPECT_EQ(got[0].count, 2);
    EXPECT_TRUE(got[1].ok);
    // An empty collection counts as 0 and succeeds, unlike the refused and the faulted count after
    // it.
    EXPECT_EQ(got[1].count, 0);
    EXPECT_FALSE(got[2].ok);
    EXPECT_FALSE(got[3].ok);
}

TEST_F(MergeStandInTest, WorkerThreadAnswersComeFromAnotherThreadInTheSameOrder) {
    sdk::LocalCloudAuth::Shared().SetSignedInUser("p1");
    sdk::CloudControl::Shared().SetWorkerThreadAnswers(true);
    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
    docs().Merge("MergeGameUserOtherInfo", "p1", {{"Goal", 1}}, [&](bool ok, std::string) {
        order.push_back(ok ? "merge" : "merge failed");
        threads.push_back(std::this_thread::get_id());
    });
    docs().Get("MergeGameUserOtherInfo", "p1", [&](sdk::DocumentResult r) {
        order.push_back(r.document ? "read " + r.document->at("Goal").dump() : "read none");
        threads.push_back(std::this_thread::get_id());
    });
    Step(2);
    // "read 1" shows that the read sent second already sees the merge sent first.
    EXPECT_EQ(order, (std::vector<std::string>{"merge", "read 1"}));
    for (const auto& t : threads) EXPECT_NE(t, std::this_thread::get_id());
    // Off again: the main loop answers.
    sdk::CloudControl::Shared().SetWorkerThreadAnswers(false);
    // A default id stands for no thread, so the check below fails if the answer does not come.
    std::thread::id main;
    docs().Get("MergeGameUserOtherInfo", "p1",
               [&](sdk::DocumentResult) { main = std::this_thread::get_id(); });
    Step(2);
    EXPECT_EQ(main, std::this_thread::get_id());
}

TEST_F(MergeStandInTest, TheServerClockIsSetByTestsAndStampsCommits) {
    sdk::LocalCloudAuth::Shared().SetSignedInUser("p1");
    ASSERT_TRUE(docs().Write("MergeGameUserOtherInfo", "p1", {{"Goal", 1}}));
    sdk::CloudControl::Shared().SetServerClock(2000000000);
    bool ok = false;
    // ServerTimestamp is a placeholder that the commit replaces with the server's time, which is
    // why the stored field can be read as a timestamp afterwards.
    docs().UpdateField("MergeGameUserOtherInfo", "p1", "LastSessionStartTime",
                       sdk::document::ServerTimestamp(),
                       [&](bool answered, std::string) { ok = answered; });
    Step(2);
    ASSERT_TRUE(ok);
    int64_t seconds = 0;
    int32_t nanos = 0;
    ASSERT_TRUE(sdk::document::ReadTimestamp(
        docs().Read("MergeGameUserOtherInfo", "p1")->at("LastSessionStartTime"), seconds, nanos));
    // One second of difference is allowed: 2000000001 passes, 2000000002 does not.
    EXPECT_NEAR(static_cast<double>(seconds), 2000000000.0, 1.0);
}

TEST_F(MergeStandInTest, UploadedFilesAreDescribedLinkedAndRemovedAndOutliveARelaunch) {
    // The reference is given with a leading slash, while the stored path comes back without it.
    const sdk::StorageReference ref = files().GetReference("/MergedFlowers/A_B_1.jpg");
    sdk::StorageMetadataResult stored;
    files().PutBytes(ref, {1, 2, 3}, [&](sdk::StorageMetadataResult r) { stored = std::move(r); });
    Step(2);
    ASSERT_EQ(stored.status, sdk::StorageTaskStatus::Completed);
    EXPECT_EQ(stored.metadata.path, "MergedFlowers/A_B_1.jpg");
    EXPECT_EQ(stored.metadata.sizeBytes, 3u);

    // From here on the answers have to come from what was kept on disk. The reference is a plain
    // value and is used again as it is.
    Restart();
    sdk::StorageUrlResult link;
    sdk::StorageMetadataResult described;
    files().GetDownloadUrl(ref, [&](sdk::StorageUrlResult r) { link = std::move(r); });
    files().GetMetadata(ref, [&](sdk::StorageMetadataResult r) { described = std::move(r); });
    Step(2);
    EXPECT_EQ(link.url, "https://" + files().DefaultBucket() + "/MergedFlowers/A_B_1.jpg");
    sdk::StorageReference back;
    // The link leads back to a reference, so the bucket and path can be told apart in the URL
    // again.
    ASSERT_TRUE(sdk::ICloudFileStore::GetReferenceFromUrl(link.url, back));
    EXPECT_EQ(back.bucket, ref.bucket);
    EXPECT_EQ(described.metadata.sizeBytes, 3u);

    sdk::StorageResult removed, again;
    files().Delete(ref, [&](sdk::StorageResult r) { removed = r; });
    // The first delete is answered before the second is sent, so the second meets a file that is
    // already gone.
    Step(2);
    files().Delete(ref, [&](sdk::StorageResult r) { again = r; });
    files().GetMetadata(ref, [&](sdk::StorageMetadataResult r) { described = std::move(r); });
    Step(2);
    EXPECT_EQ(removed.status, sdk::StorageTaskStatus::Completed);
    EXPECT_EQ(again.error.errorCode, sdk::kObjectNotFound);
    EXPECT_EQ(described.error.errorCode, sdk::kObjectNotFound);
}

TEST_F(MergeStandInTest, PermissionIsRefusedOnDemandAndPathsStayInTheirBucket) {
    ASSERT_TRUE(files().PutFile(files().GetReference("a.jpg"), "x"));
    // The next two requests are refused whatever they ask, here one GetMetadata and one GetBytes;
    // the third goes through again.
    files().DenyNext(2);
    std::vector<int> codes;
    // Success is noted as 0, so a single list shows both the outcomes and their order.
    auto describe = [&](const sdk::StorageReference& ref) {
        files().GetMetadata(ref, [&](sdk::StorageMetadataResult r) {
            codes.push_back(r.status == sdk::StorageTaskStatus::Completed ? 0 : r.error.errorCode);
        });
    };
    describe(files().GetReference("a.jpg"));
    files().GetBytes(files().GetReference("a.jpg"), 0, nullptr, nullptr,
                     [&](sdk::StorageBytesResult r) { codes.push_back(r.error.errorCode); });
    describe(files().GetReference("a.jpg"));
    // The file a.jpg exists in the default bucket. A bucket name that climbs out of its folder
    // must not find it, nor anything else.
    describe({"../outside", "a.jpg"});
    sdk::StorageMetadataResult escaped;
    // The same for a path that climbs upwards: the upload may not complete.
    files().PutBytes({files().DefaultBucket(), "../../x.jpg"}, {1},
                     [&](sdk::StorageMetadataResult r) { escaped = std::move(r); });
    Step(2);
    EXPECT_EQ(codes,
              (std::vector<int>{sdk::kUnauthorized, sdk::kUnauthorized, 0, sdk::kObjectNotFound}));
    EXPECT_NE(escaped.status, sdk::StorageTaskStatus::Completed);
}

}  // namespace
