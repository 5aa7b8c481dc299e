#include <gtest/gtest.h>

#include "LevelLoaderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/DataLoaderHelper.h"
#include "game/social/services/FirebaseStorageManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/LocalCloudApp.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/level/SocialRig.h"

namespace level_loader_test {
namespace {

const char* kDefaultRecord =
    R"({"StorageLocation":"","Version":"0","UseCsvConfig":false,"UseLocalCsv":false})";
const char* kHeader =
    "Level,Prefix,LevelType,Tag,TotalPair,Time,Difficulty,PoolSize,MaxLoop,FirstTryReward,WinReward,Hidden,LinkObject\n";
const std::string kRemoteTable =
    std::string(kHeader) + "1,,2,,10,321,0,5,2,1,2,0,0\n2,,2,,10,654,0,5,2,1,2,0,0\n";

std::string Record(const std::string& version, bool useCsv, bool useLocal,
                   const std::string& location) {
    return std::string(R"({"StorageLocation":")") + location + R"(","Version":")" + version +
           R"(","UseCsvConfig":)" + (useCsv ? "true" : "false") + R"(,"UseLocalCsv":)" +
           (useLocal ? "true" : "false") + "}";
}

class DownloadedLevelTableTest : public LevelLoaderFixture {
protected:
    void SetUp() override {
        LevelLoaderFixture::SetUp();
        Launch();
    }
    // What every launch does: tables, the storage manager, and a signed-in user document.
    void Launch(bool signIn = true) {
        DataTable::LocalModelManager::Instance().Init();
        builtInRows = ConfigManager::I().ConfigLevels().GetAllConfig().size();
        storage = FirebaseStorageManager::instance();
        users = testing_support::CreateSocialServices()->GetComponent<UserManager>();
        if (signIn) SignIn();
    }
    void SignIn() {
        sdk::LocalCloudAuth::Shared().SetSignedInUser("player-1");
        // A signed-in user whose document is loaded (and empty).
        users->SetCurrentUser(nlohmann::json::object());
    }
    void Relaunch() {
        engine::PlayerPrefs::Save();
        Restart();
        Launch();
    }
    void PutRemoteTable(const std::string& path) {
        ASSERT_TRUE(sdk::LocalCloudFileStore::Shared().PutFile(
            sdk::ICloudFileStore::Current().GetReference(path), kRemoteTable));
    }
    void Check(const std::string& remoteRecord) {
        testing_support::RemoteConfigProbe::Values().ConfigLevelSetting = remoteRecord;
        storage->FetchCsv();
        Step(20);
    }
    int FirstLevelTime() const {
        return ConfigManager::I().ConfigLevels().GetAllConfig().at(0)->Time;
    }
    int Downloads() const { return sdk::LocalCloudFileStore::Shared().requestCount(); }

    FirebaseStorageManager* storage = nullptr;
    UserManager* users = nullptr;
    size_t builtInRows = 0;
};

TEST_F(DownloadedLevelTableTest, FirstRunWithTheDefaultRecordStoresItAndDownloadsNothing) {
    Check(kDefaultRecord);
    EXPECT_EQ(Downloads(), 0);
    EXPECT_EQ(DataLoaderHelper::LocalLevelConfigVersion(), kDefaultRecord);
    EXPECT_FALSE(FirebaseRemoteConfigMgr::UseCsvConfig);
    EXPECT_FALSE(FirebaseRemoteConfigMgr::UseLocalCsv);
    EXPECT_TRUE(Logged("FirebaseRemoteConfigMgr UseCsvConfig == false => Dont download anything"));
}

TEST_F(DownloadedLevelTableTest, NewerVersionIsDownloadedStoredAndAppliedAgainAtTheNextLaunch) {
    PutRemoteTable("levels/ConfigLevels.csv");
    DataLoaderHelper::LocalLevelConfigVersion(Record("1", true, false, ""));
    const std::string remote = Record("2", true, false, "levels/ConfigLevels.csv");
    Check(remote);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(DataLoaderHelper::LocalLevelConfig(), kRemoteTable);
    EXPECT_EQ(DataLoaderHelper::LocalLevelConfigVersion(), remote);
    EXPECT_EQ(FirstLevelTime(), 321);
    EXPECT_TRUE(Logged("FirebaseRemoteConfigMgr Remote is higher => take remote version"));
    EXPECT_TRUE(Logged("FirebaseRemoteConfigMgr download csv success!"));

    Relaunch();
    EXPECT_EQ(ConfigManager::I().ConfigLevels().GetAllConfig().size(),
              builtInRows);  // until the check
    Check(remote);
    EXPECT_EQ(FirstLevelTime(), 321);  // the stored table
    EXPECT_EQ(Downloads(), 0);
}

TEST_F(DownloadedLevelTableTest, VersionsThatAreNotNewerDownloadNothing) {
    PutRemoteTable("levels/t.csv");
    struct Case {
        const char* stored;
        const char* remote;
        const char* log;
    };
    const Case cases[] = {
        {"2", "2", nullptr},
        {"2", "1", nullptr},
        {"1", "2.0", "Wrong input"},
        {"1", "two", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        ClearLog();
        const std::string stored = Record(c.stored, true, false, "levels/t.csv");
        DataLoaderHelper::LocalLevelConfigVersion(stored);
        Check(Record(c.remote, true, false, "levels/t.csv"));
        EXPECT_EQ(Downloads(), 0);
        EXPECT_EQ(DataLoaderHelper::LocalLevelConfigVersion(), stored);
        if (c.log) {
            EXPECT_TRUE(Logged(c.log));
        }
    }
}

TEST_F(DownloadedLevelTableTest, MalformedRecordsCountAsAbsent) {
    PutRemoteTable("levels/t.csv");
    DataLoaderHelper::LocalLevelConfigVersion("{not json");
    Check(Record("1", true, false, "levels/t.csv"));
    EXPECT_TRUE(Logged("Deserialization failed: "));
    EXPECT_TRUE(Logged("FirebaseRemoteConfigMgr.localVersion: is null"));
    EXPECT_EQ(Downloads(), 1);  // no local record: taken whatever its version

    ClearLog();
    Check(R"({"Version": [1]})");
    EXPECT_TRUE(Logged("Deserialization failed: "));
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(DownloadedLevelTableTest, FailedDownloadIsRetriedAtTheNextCheck) {
    DataLoaderHelper::LocalLevelConfigVersion(Record("1", true, false, ""));
    const std::string remote = Record("2", true, false, "levels/late.csv");
    Check(remote);  // the file is not there yet
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(Logged("DownloadBytes Fetch firebase storage fail!!! Faulted"));
    EXPECT_TRUE(Logged("HTTP Result Code: 404"));
    EXPECT_TRUE(Logged("Cannot fetch remote csv from firebase service"));
    EXPECT_EQ(DataLoaderHelper::LocalLevelConfigVersion(), Record("1", true, false, ""));
    EXPECT_EQ(DataLoaderHelper::LocalLevelConfig(), "");
    EXPECT_FALSE(storage->operationInProgress);

    PutRemoteTable("levels/late.csv");
    Check(remote);
    EXPECT_EQ(Downloads(), 2);
    EXPECT_EQ(DataLoaderHelper::LocalLevelConfigVersion(), remote);
    EXPECT_EQ(FirstLevelTime(), 321);
}

TEST_F(DownloadedLevelTableTest, KeepingTheLocalTableStillStoresTheDownload) {
    PutRemoteTable("levels/t.csv");
    Check(Record("3", true, true,
                 "gs://" + sdk::ICloudFileStore::Current().DefaultBucket() + "/levels/t.csv"));
    EXPECT_EQ(DataLoaderHelper::LocalLevelConfig(), kRemoteTable);
    EXPECT_EQ(ConfigManager::I().ConfigLevels().GetAllConfig().size(), builtInRows);
    EXPECT_TRUE(FirebaseRemoteConfigMgr::UseLocalCsv);
}

TEST_F(DownloadedLevelTableTest, DownloadWaitsForTheUserDocument) {
    Restart();
    Launch(false);
    PutRemoteTable("levels/t.csv");
    Check(Record("1", true, false, "levels/t.csv"));
    EXPECT_TRUE(Logged("DownloadBytes Waiting for login ..."));
    EXPECT_EQ(Downloads(), 0);
    SignIn();
    Step(10);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(FirstLevelTime(), 321);
}

TEST_F(DownloadedLevelTableTest, LocationsOutsideTheStoreAreRefused) {
    ASSERT_TRUE(engine::Files::WriteTextAtomic("secret.txt", kRemoteTable));
    Check(Record("1", true, false, "../../secret.txt"));
    EXPECT_EQ(DataLoaderHelper::LocalLevelConfig(), "");
    EXPECT_TRUE(Logged("Cannot fetch remote csv from firebase service"));
}

TEST_F(DownloadedLevelTableTest, BackendThatNeverComesUpTimesOut) {
    Restart();
    sdk::LocalCloudApp::Shared().SetOutcome(sdk::DependencyStatus::UnavailableOther, 0);
    Launch();
    testing_support::RemoteConfigProbe::Values().ConfigLevelSetting =
        Record("1", true, false, "levels/t.csv");
    storage->FetchCsv();
    StepSeconds(14.5);
    EXPECT_FALSE(Logged("Firebase initialization timed out."));
    StepSeconds(1.0);
    EXPECT_TRUE(Logged("Firebase initialization timed out."));
    EXPECT_EQ(DataLoaderHelper::LocalLevelConfigVersion(), "");
}

TEST_F(DownloadedLevelTableTest, LogTextKeepsItsNewestLinesWithinTheLimit) {
    const std::string line(1000, 'x');
    for (int i = 0; i < 40; ++i) storage->DebugLog(line + std::to_string(i));
    EXPECT_LE(storage->logText.size(), FirebaseStorageManager::kMaxLogSize);
    EXPECT_NE(storage->logText.find(line + "39\n"), std::string::npos);
    EXPECT_EQ(storage->logText.find(line + "0\n"), std::string::npos);
}

TEST(DataLoaderHelperTest, CompareVersionTakesExactlyNWholeNumberParts) {
    struct Case {
        const char* remote;
        const char* local;
        int n, result;
    };
    const Case cases[] = {
        {"2", "1", 1, 1},     {"1", "2", 1, -1}, {"7", "7", 1, 0}, {"10", "9", 1, 1},
        {"2.0", "1", 1, 0},   {"", "1", 1, 0},   {"x", "1", 1, 0}, {"1.2", "1.10", 2, -1},
        {"2.1", "2.1", 2, 0}, {"3", "1", 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataLoaderHelper::CompareVersion(c.remote, c.local, c.n), c.result)
            << c.remote << " " << c.local;
}

}  // namespace
}  // namespace level_loader_test
