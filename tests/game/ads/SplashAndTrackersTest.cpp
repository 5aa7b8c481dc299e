#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/web/Network.h"
#include "game/ads/AdBreakCountDown.h"
#include "game/ads/AudioAdListenerInstaller.h"
#include "game/ads/AudioAdRemoteConfigManager.h"
#include "game/ads/SplashAdCallback.h"
#include "game/ads/TqLevelEndTracker.h"
#include "game/analytics/GameEventLog.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "sdk/ads/LocalAudioAdNetwork.h"
#include "support/level/RemoteConfigProbe.h"

namespace ads_test {
namespace {

using sdk::AdFormat;

class SplashAdTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        SplashAdCallback::instance();
        testing_support::RemoteConfigProbe::Values().LevelStartShowInter = 1;
        AdsGameHooks::Get().enoughCDTimeToShowInterGeneral = [this] { return coolDownPassed; };
        ASSERT_TRUE(AdsLoaded());
    }
    void LeaveAndReturn() {
        engine().SendApplicationPause(true);
        engine().SendApplicationPause(false);
    }
    bool coolDownPassed = true;
};

TEST_F(SplashAdTest, ReturnToTheForegroundShowsTheSplashAdAndCountsAVisit) {
    const int sessions = GameData::GetSessions();
    LeaveAndReturn();
    EXPECT_EQ(OverlayText(), "LOADING AD...");
    EXPECT_EQ(GameData::GetSessions(), sessions + 1);
    StepSeconds(0.8);
    EXPECT_EQ(Mediation().showCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(Mediation().lastPlacement(), "SplashAd");
    // The overlay cleared the flag: coming back from this ad shows no second one.
    EXPECT_FALSE(GameEventLog::sessionFlag);
    EXPECT_TRUE(AdChecks().empty());
}

TEST_F(SplashAdTest, NoSplashAdOnTheReturnFromATripThatClearedTheSessionFlag) {
    // The game sends the player out (a store page) behind its loading overlay.
    RestorePanel::instance()->Show("LOADING");
    RestorePanel::instance()->InstantHide();
    ASSERT_FALSE(GameEventLog::sessionFlag);

    LeaveAndReturn();
    StepSeconds(1);
    EXPECT_EQ(Mediation().showCount(AdFormat::Interstitial), 0);
    EXPECT_TRUE(GameEventLog::sessionFlag);  // the next return may show one again
    const auto checks = AdChecks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].value("session_flag_value", true), false);
    EXPECT_EQ(checks[0].value("no_ad_removed", false), true);
    EXPECT_EQ(checks[0].value("reason", ""), "SplashAd");

    LeaveAndReturn();
    StepSeconds(1);
    EXPECT_EQ(Mediation().showCount(AdFormat::Interstitial), 1);
}

TEST_F(SplashAdTest, NothingBeforeTheGeneralCoolDown) {
    coolDownPassed = false;
    GameEventLog::sessionFlag = false;
    LeaveAndReturn();
    StepSeconds(1);
    EXPECT_EQ(Mediation().showCount(AdFormat::Interstitial), 0);
    EXPECT_TRUE(AdChecks().empty());
    EXPECT_TRUE(GameEventLog::sessionFlag);
}

class AdTrackersTest : public AdsFixture {};

TEST_F(AdTrackersTest, LevelAdRevenueIsSummedOnlyWhileTracking) {
    ASSERT_TRUE(AdsLoaded());
    Mediation().SetRevenue(0.25);
    auto showOne = [&] {
        Answer a;
        AdsManager::ShowRewardVideo(a.Fn(), "bloom_energy");
        ASSERT_TRUE(StepUntil([&] { return a.calls > 0; }));
        ASSERT_TRUE(AdsLoaded());
    };
    showOne();  // before the level
    TqLevelEndTracker::StartLevelAdRevenueTracking();
    showOne();
    showOne();
    TqLevelEndTracker::StopLevelAdRevenueTracking();
    showOne();  // after it
    TqLevelEndTracker::LogEvent();
    TqLevelEndTracker::LogEvent();
    Step(2);
    std::vector<double> sent;
    for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general")) {
        if (r.name == "level_ad_revenue") sent.push_back(std::get<double>(r.params.at("revenue")));
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_DOUBLE_EQ(sent[0], 0.5);
    EXPECT_DOUBLE_EQ(sent[1], 0.0);  // the sum starts again after each event
}

TEST_F(AdTrackersTest, AudioAdFollowsItsRemoteRecord) {
    struct Case {
        const char* name;
        AudioAdRemoteConfigManager::AudioAdRemoteConfig config;
        bool force, removed, available;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"enabled", {true, 1, 120}, false, false, true, true},
        {"disabled", {false, 1, 120}, false, false, true, false},
        {"disabled but forced", {false, 1, 120}, true, false, true, true},
        {"level below start", {true, 5, 120}, false, false, true, false},
        {"network has none", {true, 1, 120}, false, false, false, false},
        // Last: the stored remove-ads state outlives the relaunches.
        {"ads removed", {true, 1, 120}, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        AudioAdRemoteConfigManager::SetCurrent(c.config);
        sdk::LocalAudioAdNetwork::Shared().SetAvailable(c.available);
        if (c.removed) AdsManager::GrantRemoveAds();
        Answer a;
        AudioAdListenerInstaller::CheckAndShowAudioAds("play", c.force, a.Fn());
        ASSERT_TRUE(StepUntil([&] { return a.calls > 0; }, 120));
        EXPECT_EQ(a.value, c.expected);
        EXPECT_EQ(AudioAdListenerInstaller::AudioAdIconLocation(), c.removed ? "" : "play");
    }
}

TEST_F(AdTrackersTest, AudioAdWaitsForItsPacing) {
    AudioAdRemoteConfigManager::SetCurrent({true, 1, 30});
    Answer first, early, later;
    AudioAdListenerInstaller::CheckAndShowAudioAds("play", false, first.Fn());
    ASSERT_TRUE(StepUntil([&] { return first.calls > 0; }));
    ASSERT_TRUE(first.value);
    AudioAdListenerInstaller::CheckAndShowAudioAds("play", false, early.Fn());
    EXPECT_EQ(early.calls, 1);
    EXPECT_FALSE(early.value);
    StepSeconds(30);
    AudioAdListenerInstaller::CheckAndShowAudioAds("play", false, later.Fn());
    ASSERT_TRUE(StepUntil([&] { return later.calls > 0; }));
    EXPECT_TRUE(later.value);
    // A full-screen ad takes the icon away.
    ASSERT_TRUE(AdsLoaded());
    AdsManager::ShowInterstitial(nullptr, "Clear", false, {});
    EXPECT_EQ(AudioAdListenerInstaller::AudioAdIconLocation(), "");
}

TEST_F(AdTrackersTest, AdBreakCountDownShowsTheLastSixSeconds) {
    float gameplay = 110;  // 10 s left of the 120 s gameplay cool-down
    bool mayCome = true;
    AdsGameHooks::Get().basicCheckCanShowInterWhenMatch = [&] { return mayCome; };
    AdsGameHooks::Get().gameplayInterCounter = [&] { return gameplay; };
    AdsGameHooks::Get().generalInterCounter = [] { return 100.0f; };
    AdsGameHooks::Get().isVeradEvezuShowing = [] { return false; };
    auto* go = engine::GameObject::CreateUI("AdBreakCountDown");
    auto* counter = go->AddComponent<AdBreakCountDown>();
    ASSERT_EQ(AdBreakCountDown::Instance(), counter);

    StepSeconds(0.6);
    EXPECT_FALSE(counter->IsCounting());
    gameplay = 116.5f;
    StepSeconds(0.6);
    EXPECT_TRUE(counter->IsCounting());
    EXPECT_EQ(counter->CurrentText(), "Ad will appear in 4s");

    // Offline without an offline interstitial: no promise of an ad.
    engine::Network::SetOffline(true);
    StepSeconds(0.6);
    EXPECT_FALSE(counter->IsCounting());
    engine::Network::SetOffline(false);
    StepSeconds(0.6);
    ASSERT_TRUE(counter->IsCounting());
    mayCome = false;
    StepSeconds(0.6);
    EXPECT_FALSE(counter->IsCounting());
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(go->rectTransform()->anchoredPosition.x, counter->hiddenAnchor.x);

    counter->UpdateY(-350);
    EXPECT_FLOAT_EQ(go->rectTransform()->anchoredPosition.y, -350);
    EXPECT_FLOAT_EQ(counter->shownAnchor.y, -350);
}

}  // namespace
}  // namespace ads_test
