#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"
#include "support/EngineFixture.h"

using MergeGame::Cloud::CloudTaskPtr;
using MergeGame::Cloud::FirebaseStorageWrapper;

namespace {

class StorageWrapperTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        storage = &FirebaseStorageWrapper::Instance();
        storage->Active();
    }
    static void Put(const std::string& path, size_t size) {
        auto& files = sdk::LocalCloudFileStore::Shared();
        ASSERT_TRUE(files.PutFile(files.GetReference(path), std::string(size, 'x')));
    }
    template <class T>
    void Await(const CloudTaskPtr<T>& task) {
        for (int i = 0; i < 10 && !task->IsDone(); ++i) Step();
        ASSERT_TRUE(task->IsDone());
    }
    FirebaseStorageWrapper* storage = nullptr;
};

TEST_F(StorageWrapperTest, AnUploadWithoutABucketGoesToTheDefaultOneAndItsAddressDownloads) {
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0x00, 0x01, 0xD9};
    auto up = storage->UploadAFile("/MergedFlowers/A_B_1.jpg", jpeg);
    Await(up);
    ASSERT_FALSE(up->Failed()) << up->Error();
    EXPECT_EQ(up->Result().rfind("https://", 0), 0u) << up->Result();
    const std::string bucket = sdk::LocalCloudFileStore::Shared().DefaultBucket();
    EXPECT_EQ(storage->defaultStoragePath(), "gs://" + bucket);
    EXPECT_TRUE(engine::Files::Exists(engine::Files::InData("CloudStorage") / bucket /
                                      "MergedFlowers" / "A_B_1.jpg"));
    auto byAddress = storage->DownloadAFile(up->Result());
    auto byPath = storage->DownloadAFileByPath("MergedFlowers/A_B_1.jpg");
    Await(byAddress);
    Await(byPath);
    ASSERT_FALSE(byAddress->Failed()) << byAddress->Error();
    EXPECT_EQ(byAddress->Result(), jpeg);
    EXPECT_EQ(byPath->Result(), jpeg);
}

TEST_F(StorageWrapperTest, DownloadsStopAtFourMebibytesByAddressAndByPath) {
    struct Case {
        size_t size;
        bool ok;
    };
    for (const Case c : {Case{4194304, true}, Case{4194305, false}}) {
        const std::string path = "MergedFlowers/Big_" + std::to_string(c.size) + ".jpg";
        Put(path, c.size);
        auto byPath = storage->DownloadAFileByPath("/" + path);
        auto byAddress = storage->DownloadAFile(
            "gs://" + sdk::LocalCloudFileStore::Shared().DefaultBucket() + "/" + path);
        Await(byPath);
        Await(byAddress);
        EXPECT_EQ(!byPath->Failed(), c.ok) << c.size;
        EXPECT_EQ(!byAddress->Failed(), c.ok) << c.size;
        if (c.ok) {
            EXPECT_EQ(byPath->Result().size(), c.size);
        }
    }
}

TEST_F(StorageWrapperTest, AMissingFileFailsAndIsFileExistIsFalseOnlyForNotFound) {
    Put("MergedFlowers/A_B_1.jpg", 3);
    auto missing = storage->DownloadAFileByPath("/MergedFlowers/None_1.jpg");
    auto there = storage->IsFileExist("/MergedFlowers/A_B_1.jpg");
    auto absent = storage->IsFileExist("/MergedFlowers/None_1.jpg");
    Await(missing);
    Await(there);
    Await(absent);
    EXPECT_TRUE(missing->Failed());
    EXPECT_NE(missing->Error().find("-13010"), std::string::npos) << missing->Error();
    EXPECT_TRUE(there->Result());
    EXPECT_FALSE(absent->Failed());
    EXPECT_FALSE(absent->Result());

    sdk::LocalCloudFileStore::Shared().DenyNext(1);
    auto denied = storage->IsFileExist("/MergedFlowers/None_1.jpg");
    Await(denied);
    EXPECT_TRUE(denied->Failed());
    EXPECT_NE(denied->Error().find("-13021"), std::string::npos) << denied->Error();
}

TEST_F(StorageWrapperTest, LinksComeInOrderAndTheFirstFailureFailsThemAll) {
    Put("a.jpg", 1);
    Put("b.jpg", 1);
    auto none = storage->GetFilesLink({});
    auto two = storage->GetFilesLink({"/b.jpg", "/a.jpg"});
    auto broken = storage->GetFilesLink({"/a.jpg", "/missing.jpg", "/b.jpg"});
    Await(none);
    Await(two);
    Await(broken);
    EXPECT_TRUE(none->Result().empty());
    const std::string bucket = sdk::LocalCloudFileStore::Shared().DefaultBucket();
    EXPECT_EQ(two->Result(), (std::vector<std::string>{"https://" + bucket + "/b.jpg",
                                                       "https://" + bucket + "/a.jpg"}));
    EXPECT_TRUE(broken->Failed());
}

TEST_F(StorageWrapperTest, ARemovedFileIsGoneAndRemovingItAgainFails) {
    Put("MergedFlowers/A_B_1.jpg", 3);
    auto removed = storage->RemoveFile("/MergedFlowers/A_B_1.jpg");
    Await(removed);
    EXPECT_FALSE(removed->Failed()) << removed->Error();
    auto exists = storage->IsFileExist("/MergedFlowers/A_B_1.jpg");
    auto again = storage->RemoveFile("/MergedFlowers/A_B_1.jpg");
    Await(exists);
    Await(again);
    EXPECT_FALSE(exists->Result());
    EXPECT_TRUE(again->Failed());
}

TEST_F(StorageWrapperTest, NothingIsAskedBeforeActive) {
    Restart();
    auto& fresh = FirebaseStorageWrapper::Instance();
    auto exists = fresh.IsFileExist("/a.jpg");
    Step(5);
    EXPECT_FALSE(exists->IsDone());
    EXPECT_EQ(sdk::LocalCloudFileStore::Shared().requestCount(), 0);
    fresh.Active();
    Await(exists);
    EXPECT_FALSE(exists->Result());
}

}  // namespace
