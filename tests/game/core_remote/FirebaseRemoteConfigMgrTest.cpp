#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ads/AudioAdRemoteConfigManager.h"
#include "game/ads/UmpManager.h"
#include "game/core/firebase/FirebaseInstance.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "sdk/attribution/LocalCostCenterConfig.h"
#include "sdk/cloud/LocalCloudApp.h"
#include "sdk/consent/LocalConsentService.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"

using Mgr = FirebaseRemoteConfigMgr;

class RemoteConfigTest : public testing_support::EngineFixture {
protected:
    sdk::LocalRemoteConfig& remote() { return sdk::LocalRemoteConfig::Shared(); }
    void Launch() { engine::GameObject::Create("RemoteConfig")->AddComponent<Mgr>(); }
    void LaunchAndLoad() {
        Launch();
        for (int i = 0; i < 240 && !Mgr::isFinish; ++i) Step();
        ASSERT_TRUE(Mgr::isFinish);
    }
    size_t IndexOf(const std::string& fragment) const {
        for (size_t i = 0; i < LogLines().size(); ++i)
            if (LogLines()[i].find(fragment) != std::string::npos) return i;
        return SIZE_MAX;
    }
};

TEST_F(RemoteConfigTest, DefaultsHoldUntilTheFetchEnds) {
    remote().SetServerValue("CoinToContinue", "250");
    remote().SetFetchOutcome(sdk::FetchStatus::Success, 1.0);
    Launch();
    Step(5);
    EXPECT_FALSE(Mgr::isFinish);
    EXPECT_EQ(Mgr::GetIntValue("CoinToContinue", 7), 7);
    EXPECT_EQ(Mgr::coinToContinue, 100);
    StepSeconds(1.2);
    ASSERT_TRUE(Mgr::isFinish);
    EXPECT_EQ(Mgr::coinToContinue, 250);
    EXPECT_EQ(Mgr::GetIntValue("CoinToContinue", 7), 250);
    EXPECT_EQ(remote().lastCacheAge(), 0);
    EXPECT_TRUE(Logged("Load Config Completed."));
}

TEST_F(RemoteConfigTest, WaitsForTheCloudAppBeforeFetching) {
    sdk::LocalCloudApp::Shared().SetOutcome(sdk::DependencyStatus::Available, 2.0);
    Launch();
    StepSeconds(1.0);
    EXPECT_EQ(remote().fetchCount(), 0);
    EXPECT_FALSE(AFramework::FirebaseService::FirebaseInstance::HasInstance());
    StepSeconds(1.5);
    EXPECT_TRUE(Mgr::isFinish);
    EXPECT_EQ(remote().fetchCount(), 1);
    EXPECT_EQ(remote().defaults().size(), 47u);
}

TEST_F(RemoteConfigTest, WithoutACloudAppNothingLoads) {
    sdk::LocalCloudApp::Shared().SetOutcome(sdk::DependencyStatus::UnavailableOther, 0.1);
    bool ran = false;
    Mgr::WaitForLoaded([&] { ran = true; });
    Launch();
    StepSeconds(5);
    EXPECT_FALSE(Mgr::isFinish);
    EXPECT_FALSE(ran);
    EXPECT_EQ(remote().fetchCount(), 0);
}

TEST_F(RemoteConfigTest, FailedFetchKeepsDefaultsAndStillAnnouncesInOrder) {
    remote().SetServerValue("CoinToContinue", "250");
    remote().SetFetchOutcome(sdk::FetchStatus::Failure, 0.5);
    std::vector<std::string> order;
    Mgr::OnFetchedData.Subscribe([&] { order.push_back("event"); });
    Mgr::WaitForLoaded([&] { order.push_back("queued"); });
    LaunchAndLoad();
    EXPECT_TRUE(Logged("Load Config Failed."));
    EXPECT_EQ(Mgr::coinToContinue, 100);
    EXPECT_EQ(Mgr::timeBetween2IntersGeneral, 30.0f);
    EXPECT_EQ(Mgr::AutoHintConfig, "-1|0");
    EXPECT_EQ(order, (std::vector<std::string>{"event", "queued"}));
    // The live-event framework is told last.
    EXPECT_LT(IndexOf("Load Config Failed."), IndexOf("GameEventManager::FetchConfig"));
    bool late = false;
    Mgr::WaitForLoaded([&] { late = true; });
    EXPECT_TRUE(late);
}

TEST_F(RemoteConfigTest, CancelledFetchCountsAsFailed) {
    remote().SetFetchOutcome(sdk::FetchStatus::Cancelled, 0.2);
    LaunchAndLoad();
    EXPECT_TRUE(Logged("Load Config Failed."));
}

TEST_F(RemoteConfigTest, KeyRules) {
    struct Case {
        const char* key;
        const char* text;
        float objectSize;
        int shopCoins;
        int initialCoins;
    };
    const Case cases[] = {
        {"ObjectSize", "99", 100.0f, 10, 0},       {"ObjectSize", "151", 100.0f, 10, 0},
        {"ObjectSize", "150", 150.0f, 10, 0},      {"ObjectSize", "120.7", 120.0f, 10, 0},
        {"ShopGetFreeCoin", "0", 100.0f, 10, 0},   {"ShopGetFreeCoin", "3", 100.0f, 3, 0},
        {"InitialCoinValue", "-5", 100.0f, 10, 0}, {"InitialCoinValue", "40", 100.0f, 10, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        Mgr::ResetToDefaults();
        Mgr::ReadKey(c.key, sdk::ConfigValue(c.text, sdk::ValueSource::Remote));
        EXPECT_EQ(Mgr::objectSize, c.objectSize);
        EXPECT_EQ(Mgr::ShopGetFreeCoin, c.shopCoins);
        EXPECT_EQ(Mgr::InitialCoinValue, c.initialCoins);
    }
}

TEST_F(RemoteConfigTest, IntegersAreCutTo32BitsAndEmptyTextsKeepDefaults) {
    remote().SetServerValue("CoinToContinue", "4294967396");  // 2^32 + 100
    remote().SetServerValue("PrivacyLink", "");
    remote().SetServerValue("IP_API_Key", "");
    const std::string link = Mgr::privacyLink;
    LaunchAndLoad();
    EXPECT_EQ(Mgr::coinToContinue, 100);
    EXPECT_EQ(Mgr::privacyLink, link);
    EXPECT_FALSE(link.empty());
}

TEST_F(RemoteConfigTest, AdBreakAndSplashFallBackToTheInterstitialLevel) {
    remote().SetServerValue("LevelStartShowInter", "8");
    remote().SetServerValue("LevelStartShowSplashAd", "3");
    LaunchAndLoad();
    EXPECT_EQ(Mgr::LevelStartShowAdBreak(), 8);
    EXPECT_EQ(Mgr::LevelStartShowSplashAd(), 3);
}

TEST_F(RemoteConfigTest, AudioAdSettings) {
    Mgr::UpdateAudioAdsJsonValue(R"({"enable":"yes","start_level":0,"pacing":90})");
    EXPECT_FALSE(Mgr::audioAdEnable);
    EXPECT_EQ(Mgr::audioAdStartLevel, 12);
    EXPECT_EQ(Mgr::audioAdPacing, 90);
    EXPECT_EQ(AudioAdRemoteConfigManager::Current().pacing, 90);
    EXPECT_EQ(Mgr::GetAudioAdsConfigJsonString(),
              R"({"enable":false,"start_level":12,"pacing":90})");

    const int published = AudioAdRemoteConfigManager::Version();
    Mgr::UpdateAudioAdsJsonValue(R"({"enable":true,"start_level":3})");
    EXPECT_TRUE(Logged("Json AudioAdSettings failed"));
    Mgr::UpdateAudioAdsJsonValue("not json");
    EXPECT_TRUE(Logged("Parse error: Audio ads json"));
    EXPECT_EQ(AudioAdRemoteConfigManager::Version(), published);
    EXPECT_FALSE(Mgr::audioAdEnable);
}

TEST_F(RemoteConfigTest, BuiltInPalvineBurstSetsItsStartLevel) {
    LaunchAndLoad();
    EXPECT_FALSE(Mgr::PalvineBurstEnable);
    EXPECT_EQ(Mgr::PalvineBurstStartLevel, 999999);
}

TEST_F(RemoteConfigTest, TheIpKeyIsNeverLogged) {
    const std::string key = "K3yFromServer42";
    remote().SetServerValue("IP_API_Key", key);
    LaunchAndLoad();
    EXPECT_EQ(Mgr::IP_API_Key, key);
    for (const auto& line : LogLines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(RemoteConfigTest, VendorOverridePassesTheSameRules) {
    LaunchAndLoad();
    auto& vendor = sdk::LocalCostCenterConfig::Shared();
    vendor.SetAvailable(true);
    vendor.SetValue("TimeBetween2IntersGeneral", "45.9");
    vendor.SetValue("LevelStartShowInter", "not a number");
    vendor.SetValue("EnableFreeContinueFromLvl1To10", "true");
    vendor.SetValue("AudioAdSettings", R"({"enable":true,"start_level":4,"pacing":60})");
    // TimeBetween2IntersGameplay and the rest are not held: they stay as they are.
    Mgr::UpdateParamsFromCCSdk();
    EXPECT_EQ(Mgr::timeBetween2IntersGeneral, 45.0f);
    EXPECT_EQ(Mgr::LevelStartShowInter, 10);
    EXPECT_TRUE(Mgr::enableFreeContinueLevel1To10);
    EXPECT_EQ(Mgr::timeBetween2IntersGameplay, 120.0f);
    EXPECT_EQ(Mgr::optionLimitContinueVideo, 1);
    EXPECT_EQ(AudioAdRemoteConfigManager::Current(),
              (AudioAdRemoteConfigManager::AudioAdRemoteConfig{true, 4, 60}));
    EXPECT_TRUE(Logged("FirebaseRemoteConfigMgr fetch cc config"));
}

TEST_F(RemoteConfigTest, VendorOverrideWaitsForTheRemoteValues) {
    sdk::LocalCostCenterConfig::Shared().SetAvailable(true);
    sdk::LocalCostCenterConfig::Shared().SetValue("LevelStartShowInter", "2");
    Mgr::UpdateParamsFromCCSdk();
    EXPECT_EQ(Mgr::LevelStartShowInter, 10);
}

class StartupGatesTest : public testing_support::EngineFixture {};

TEST_F(StartupGatesTest, CloudInitCallbacksRunOnceWhenTheAppExists) {
    using AFramework::FirebaseService::FirebaseInstance;
    sdk::LocalCloudApp::Shared().SetOutcome(sdk::DependencyStatus::Available, 0.5);
    int a = 0, b = 0;
    FirebaseInstance::ChecAndTryInit([&] { ++a; });
    FirebaseInstance::ChecAndTryInit([&] { ++b; });
    Step(3);
    EXPECT_EQ(a + b, 0);
    StepSeconds(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(sdk::LocalCloudApp::Shared().checkCount(), 1);
    int c = 0;
    FirebaseInstance::ChecAndTryInit([&] { ++c; });
    EXPECT_EQ(c, 1);  // at once
}

TEST_F(StartupGatesTest, ConsentWait) {
    EXPECT_FALSE(UmpManager::WaitForConsentIfNeeded());
    EXPECT_TRUE(Logged("UMP - no consent manager"));

    sdk::LocalConsentService::Shared().SetFormRequired(true);
    sdk::LocalConsentService::Shared().SetFormOutcome("", 0.5);
    engine::GameObject::Create("UMP")->AddComponent<UmpManager>();
    Step();
    EXPECT_TRUE(UmpManager::WaitForConsentIfNeeded());
    StepSeconds(1);
    EXPECT_FALSE(UmpManager::WaitForConsentIfNeeded());
    EXPECT_EQ(UmpManager::instance()->state(), UmpManager::ConsentState::Done);
    EXPECT_TRUE(sdk::LocalConsentService::Shared().CanRequestAds());
}

TEST_F(StartupGatesTest, ConsentWaitGivesUpAfterTwoSeconds) {
    sdk::LocalConsentService::Shared().SetInfoUpdate("", 10);
    engine::GameObject::Create("UMP")->AddComponent<UmpManager>();
    Step();
    EXPECT_TRUE(UmpManager::WaitForConsentIfNeeded());
    StepSeconds(1.9);
    EXPECT_TRUE(UmpManager::WaitForConsentIfNeeded());
    StepSeconds(0.2);
    EXPECT_FALSE(UmpManager::WaitForConsentIfNeeded());
}
