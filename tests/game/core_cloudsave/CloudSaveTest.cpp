#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/data/GameData.h"
#include "game/core/data/Limits.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/EventOfferRecord.h"
#include "game/social/screens/SocialAccountData.h"
#include "game/social/screens/Yorp_SocialAccountData.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/level/SocialRig.h"

namespace {

using nlohmann::json;

class CloudSaveTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        users = testing_support::CreateSocialServices()->GetComponent<UserManager>();
        Step(3);
    }
    // A signed-in player whose user document is loaded.
    void SignIn(json document) {
        ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write("User", "player-1", document));
        sdk::LocalCloudAuth::Shared().SetSignedInUser("player-1");
        users->LoadUser(nullptr);
        Step(3);
        ASSERT_NE(users->CurrentUser(), nullptr);
    }
    void SignInWithCloudGame(json gameData) {
        SignIn({{"facebookUserId", "fb-1"}, {"gameData", std::move(gameData)}});
    }
    json CloudGameData() const {
        auto doc = sdk::LocalDocumentStore::Shared().Read("User", "player-1");
        return doc && doc->contains("gameData") ? (*doc)["gameData"] : json();
    }
    void SetDevice(int level, int coins) {
        GameData::ForceUpdateLevel(level);
        GameData::SetGem(coins);
        GameData::SaveGame("{\"board\":1}");
    }
    UserManager* users = nullptr;
};

TEST_F(CloudSaveTest, SyncComparesTheCloudLevelWithTheDevice) {
    struct Case {
        json cloudLevel;  // null: no "level" key
        const char* log;
        enum { Nothing, Pull, Push } outcome;
    };
    const Case cases[] = {
        {12, nullptr, Case::Nothing},
        {15, "SocialAccountData level > GameData.GetCurrentLevel()", Case::Pull},
        {"15", "SocialAccountData level > GameData.GetCurrentLevel()", Case::Pull},
        {9, "SocialAccountData level < GameData.GetCurrentLevel()", Case::Push},
        {0, "SocialAccountData level <= 0", Case::Push},
        {"abc", "SocialAccountData level <= 0", Case::Push},
        {nullptr, "SocialAccountData level not exist", Case::Push},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cloudLevel.dump());
        ClearLog();
        SetDevice(12, 40);
        json cloud = {{"coin", 900}};
        if (!c.cloudLevel.is_null()) cloud["level"] = c.cloudLevel;
        SignInWithCloudGame(cloud);
        const int writesBefore = sdk::LocalDocumentStore::Shared().writeCount();
        SocialAccountData::SyncDataWithServerData();
        Step(3);
        if (c.log) {
            EXPECT_TRUE(Logged(c.log));
        }
        switch (c.outcome) {
            case Case::Nothing:
                EXPECT_EQ(GameData::GetGem(), 40);
                EXPECT_EQ(sdk::LocalDocumentStore::Shared().writeCount(), writesBefore);
                break;
            case Case::Pull:
                EXPECT_EQ(GameData::GetCurrentLevel(), 15);
                EXPECT_EQ(GameData::GetGem(), 900);
                EXPECT_FALSE(GameData::HasSaveGame());
                break;
            case Case::Push:
                EXPECT_EQ(GameData::GetGem(), 40);
                EXPECT_EQ(CloudGameData().value("level", -1), 12);
                EXPECT_EQ(CloudGameData().value("coin", -1), 40);
                EXPECT_EQ(users->CurrentUser()->at("gameData").value("level", -1), 12);
                break;
        }
    }
}

TEST_F(CloudSaveTest, PushWritesTheProgressDictionary) {
    SetDevice(7, 123);
    GameData::SetStarChestProgress(9);
    GameData::SetLastLevelPushLeaderboard(5);
    NewPackController::SetTotalPackUnlocked(3);
    NewPackController::SetLevelProgressUnlockPack(2);
    SignIn({{"appleUserId", "ap-1"}});
    SocialAccountData::PullPlayerDataFromServer();  // no "gameData": pushes
    Step(3);
    // Every booster at its starting two, and no lesson shown yet.
    const json expected = {{"level", 7},
                           {"coin", 123},
                           {"boosterTutorialStatus", 0},
                           {"lastLevelPushLeaderboard", 5},
                           {"totalPack", 3},
                           {"progressPack", 2},
                           {"star", 9},
                           {"freeze", 2},
                           {"hint", 2},
                           {"timeBooster", 2},
                           {"thunder", 2},
                           {"extraBox", 2},
                           {"tileReturn", 2},
                           {"matchPassData", ""}};
    EXPECT_EQ(CloudGameData(), expected);
}

TEST_F(CloudSaveTest, OnlyALinkedProviderAllowsAPush) {
    struct Case {
        json document;
        const char* loggedOut;  // provider signed out of, or none
        bool provider;
    };
    const Case cases[] = {
        {{{"guestUserId", "g-1"}}, nullptr, false},
        {{{"anonymousUserId", "a-1"}}, nullptr, false},
        {{{"facebookUserId", "f-1"}}, "Facebook", false},
        {{{"facebookUserId", "f-1"}, {"gamecenterUserId", "gc"}}, "Facebook", true},
        {{{"gamecenterUserId", "gc"}}, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document.dump());
        for (const char* t : {"Facebook", "Apple", "GameCenter"})
            engine::PlayerPrefs::SetInt(std::string("SocialDidLogout") + t, 0);
        if (c.loggedOut)
            engine::PlayerPrefs::SetInt(std::string("SocialDidLogout") + c.loggedOut, 1);
        SignIn(c.document);
        EXPECT_EQ(Yorp_SocialAccountData::HaveAnyProvider(), c.provider);
        ClearLog();
        EXPECT_EQ(Yorp_SocialAccountData::PlayerDataToPushToServer().empty(), !c.provider);
        EXPECT_EQ(Logged("=== PlayerDataToPushToServer not enough trigger"), !c.provider);
    }
    LoginManager::SignOut();
    EXPECT_FALSE(Yorp_SocialAccountData::HaveAnyProvider());
}

TEST_F(CloudSaveTest, PullSkipsMissingNegativeAndNonIntegerValues) {
    SetDevice(12, 40);
    GameData::SetStarChestProgress(6);
    Yorp_SocialAccountData::PullPlayerDataFromServer({{"level", 12},
                                                      {"coin", "lots"},
                                                      {"star", -3},
                                                      {"lastLevelPushLeaderboard", "8"},
                                                      {"progressPack", 2.5}});
    EXPECT_EQ(GameData::GetGem(), 40);  // not an integer: kept
    EXPECT_EQ(GameData::GetStarChestProgress(), 6);
    EXPECT_EQ(GameData::GetLastLevelPushLeaderboard(), 8);
    EXPECT_EQ(NewPackController::GetLevelProgressUnlockPack(), 0);
    EXPECT_TRUE(GameData::HasSaveGame());  // same level: the level in progress stays

    // A direct pull with another level drops the level in progress even when it cannot apply it.
    Yorp_SocialAccountData::PullPlayerDataFromServer({{"level", 0}, {"coin", 0}});
    EXPECT_FALSE(GameData::HasSaveGame());
    EXPECT_EQ(GameData::GetCurrentLevel(), 12);
    EXPECT_EQ(GameData::GetGem(), 0);
}

TEST_F(CloudSaveTest, ALevelBeyondWhatTheGameHoldsIsRefusedFromTheCloudAndClampedFromTheFile) {
    SetDevice(12, 40);
    for (int level : {2147483646, Limits::kMaxLevel + 1, -5}) {
        SCOPED_TRACE(level);
        ClearLog();
        Yorp_SocialAccountData::PullPlayerDataFromServer({{"level", level}});
        EXPECT_EQ(GameData::GetCurrentLevel(), 12);
        EXPECT_TRUE(GameData::HasSaveGame()) << "the level in progress stays with its level";
        EXPECT_TRUE(Logged("refused"));
    }
    // The settings file itself says 2^31 - 2: read as the last level kept, and a win stays there.
    engine::PlayerPrefs::SetInt("level", 2147483646);
    EXPECT_EQ(GameData::GetCurrentLevel(), Limits::kMaxLevel);
    GameData::IncreaseLevel();
    EXPECT_EQ(GameData::GetCurrentLevel(), Limits::kMaxLevel);
    GameData::ForceUpdateLevel(2147483646);
    EXPECT_EQ(GameData::GetCurrentLevel(), Limits::kMaxLevel);
}

TEST_F(CloudSaveTest, ACoinBalanceBeyondWhatTheGameHoldsIsClamped) {
    SetDevice(12, 40);
    for (int coins : {2147483647, Limits::kMaxCoins + 1}) {
        SCOPED_TRACE(coins);
        Yorp_SocialAccountData::PullPlayerDataFromServer({{"level", 12}, {"coin", coins}});
        EXPECT_EQ(GameData::GetGem(), Limits::kMaxCoins);
        // The settings file itself holds it: read as the maximum, and a grant on top stays there
        // instead of wrapping round to a negative balance.
        engine::PlayerPrefs::SetInt("diamond", coins);
        EXPECT_EQ(GameData::GetGem(), Limits::kMaxCoins);
        GameData::IncreaseGem(2147483647);
        EXPECT_EQ(GameData::GetGem(), Limits::kMaxCoins);
    }
    GameData::SetGem(-2147483647);
    GameData::IncreaseGem(-2147483647, "continue");
    EXPECT_EQ(GameData::GetGem(), -Limits::kMaxCoins);
}

TEST_F(CloudSaveTest, PullThatChangesThePackStateRebuildsTheTileLists) {
    DataTable::LocalModelManager::Instance().Init();
    auto* loader = engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
    NewPackController::SetTotalPackUnlocked(6);
    loader->UpdateTemplatesAndTempTemplates();
    EXPECT_EQ(loader->PrioritizeObjects().size(), 4u);

    Yorp_SocialAccountData::PullPlayerDataFromServer({{"totalObjectUnlocked", 2}});
    EXPECT_EQ(NewPackController::GetTotalObjectUnlocked(), 2);
    EXPECT_EQ(loader->PrioritizeObjects().size(), 6u);  // Pack06 and two of Pack07
    EXPECT_EQ(loader->GetTempTemplates().size(), 2u);

    const auto before = loader->UnPrioritizeObjects();
    Yorp_SocialAccountData::PullPlayerDataFromServer({{"totalPack", 6}, {"progressPack", 1}});
    EXPECT_EQ(NewPackController::GetLevelProgressUnlockPack(), 1);
    EXPECT_EQ(loader->UnPrioritizeObjects(), before);
}

TEST_F(CloudSaveTest, DeleteDeviceDataFollowsTheSocialSwitch) {
    for (bool social : {false, true}) {
        SCOPED_TRACE(social);
        SetDevice(20, 70);
        NewPackController::SetTotalPackUnlocked(4);
        testing_support::RemoteConfigProbe::Values().socialServices = social;
        Yorp_SocialAccountData::DeleteDeviceData();
        EXPECT_EQ(GameData::GetCurrentLevel(), social ? 0 : 20);
        EXPECT_EQ(NewPackController::GetTotalPackUnlocked(), social ? 0 : 4);
    }
}

TEST_F(CloudSaveTest, SocialFeaturesOffSyncNothing) {
    SetDevice(3, 10);
    SignInWithCloudGame({{"level", 50}});
    testing_support::RemoteConfigProbe::Values().socialServices = false;
    SocialAccountData::SyncDataWithServerData();
    SocialAccountData::PushPlayerDataToServer();
    Step(3);
    EXPECT_EQ(GameData::GetCurrentLevel(), 3);
    EXPECT_EQ(CloudGameData().value("level", -1), 50);
}

TEST_F(CloudSaveTest, PushedDocumentOutlivesARelaunchAndAnOfflineWriteChangesNothing) {
    SetDevice(9, 10);
    BoosterTypeExtensions::SetTotal(BoosterType::TileReturn, 6);
    BoosterTypeExtensions::BoosterTutorialStatus(0b000101);
    SignIn({{"facebookUserId", "f"}});
    SocialAccountData::PushPlayerDataToServer();
    Step(3);
    engine::PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(CloudGameData().value("level", -1), 9);
    EXPECT_EQ(CloudGameData().value("tileReturn", -1), 6);
    EXPECT_EQ(CloudGameData().value("boosterTutorialStatus", -1), 0b000101);

    users = testing_support::CreateSocialServices()->GetComponent<UserManager>();
    Step(3);
    sdk::LocalCloudAuth::Shared().SetSignedInUser("player-1");
    users->LoadUser(nullptr);
    Step(3);
    GameData::ForceUpdateLevel(11);
    sdk::LocalDocumentStore::Shared().SetOffline(true);
    bool result = true;
    users->UpdateProfile({{"gameData", Yorp_SocialAccountData::PlayerDataToPushToServer()}},
                         [&](bool ok) { result = ok; });
    Step(3);
    EXPECT_FALSE(result);
    EXPECT_EQ(users->CurrentUser()->at("gameData").value("level", -1), 9);
    EXPECT_EQ(CloudGameData().value("level", -1), 9);
}

TEST_F(CloudSaveTest, TheEventOffersChainTravelsUnderItsRemoteValue) {
    SignIn({{"gamecenterUserId", "gc"}});
    testing_support::RemoteConfigProbe::Values().eventOffer.clear();
    EXPECT_FALSE(Yorp_SocialAccountData::PlayerDataToPushToServer().contains("eventOffer"));

    const std::string season = "12/31/2099 23:00:00,Christmas";
    testing_support::RemoteConfigProbe::Values().eventOffer = season;
    EventOfferRecord::SetData(season, 1);
    const auto pushed = Yorp_SocialAccountData::PlayerDataToPushToServer();
    EXPECT_EQ(pushed.value("eventOfferIndex", -9), 1);
    EXPECT_EQ(pushed.value("eventOffer", ""), season);

    // A pulled index is stored under its own remote value; a negative one is ignored.
    Yorp_SocialAccountData::PullPlayerDataFromServer(
        {{"eventOffer", season}, {"eventOfferIndex", 2}});
    EXPECT_EQ(EventOfferRecord::EventOfferIndex(), 2);
    Yorp_SocialAccountData::PullPlayerDataFromServer(
        {{"eventOffer", season}, {"eventOfferIndex", -1}});
    EXPECT_EQ(EventOfferRecord::EventOfferIndex(), 2);
    Yorp_SocialAccountData::PullPlayerDataFromServer(
        {{"eventOffer", "1/1/2099 0:00:00,Christmas"}, {"eventOfferIndex", 3}});
    EXPECT_EQ(EventOfferRecord::EventOfferIndex(), 2) << "another season's chain";
    testing_support::RemoteConfigProbe::Values().eventOffer.clear();
}

}  // namespace
