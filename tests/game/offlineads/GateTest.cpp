// The offline-ads gate and the network's reward state: the daily cap and its reset at local
// midnight, the second after a show, the start-up and remote-configuration conditions, the
// cross-promotion provider and the counts of waiting and ready rewards.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "OfflineAdsRig.h"
#include "engine/core/DateTime.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/resources/TextAsset.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/CrossPromotionAdManager.h"
#include "game/postbid/crosspromo/CrossPromotionAdManager.h"
#include "game/postbid/crosspromo/InternetAvailability.h"
#include "sdk/nativevideo/LocalNativeVideoPlayer.h"

namespace offlineads_test {
namespace {

using Gate = OfflineAds::OfflineAdsManager;

class OfflineAdsGateTest : public OfflineAdsRig {};

TEST_F(OfflineAdsGateTest, TheDailyCapCountsEveryRequestAndRestartsTheNextLocalDay) {
    SetNow(*engine::DateTime::TryCreate(2027, 3, 10, 12, 0, 0));
    Start({.remote = R"({"enable":true,"provider":"PlayGap","dailyInterCap":2})"});
    ASSERT_TRUE(OfflineAdsButton::IsInitialized());
    ASSERT_TRUE(CanShowInterstitial());

    std::optional<bool> watched;
    std::thread::id calledOn;
    Gate::ShowInterstitial(
        [&](bool ok) {
            watched = ok;
            calledOn = std::this_thread::get_id();
        },
        "level_end");
    EXPECT_EQ(OfflineAdsButton::TotalInterstitialOfflineAdsToday(), 1);
    ASSERT_TRUE(StepUntil([&] { return watched.has_value(); }));
    EXPECT_TRUE(*watched);
    // The network answered on a worker thread; the game heard it on the main one.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(network().UnclaimedRewardIds().size(), 1u);

    StepSeconds(0.5);
    EXPECT_FALSE(CanShowInterstitial());
    EXPECT_TRUE(Logged("OfflineAdsButton CanShowOfflineAds: Interstitial is already showing"));
    StepSeconds(0.6);
    EXPECT_TRUE(CanShowInterstitial());

    network().FailNextShow();
    watched.reset();
    Gate::ShowInterstitial([&](bool ok) { watched = ok; }, "level_end");
    ASSERT_TRUE(StepUntil([&] { return watched.has_value(); }));
    EXPECT_FALSE(*watched);
    EXPECT_EQ(OfflineAdsButton::TotalInterstitialOfflineAdsToday(), 2);
    StepSeconds(1.1);
    ClearLog();
    EXPECT_FALSE(CanShowInterstitial());
    EXPECT_TRUE(Logged("OfflineAdsButton CanShowOfflineAds: Daily Interstitial cap reached"));
    // A show past the cap is refused at once.
    watched.reset();
    Gate::ShowInterstitial([&](bool ok) { watched = ok; }, "level_end");
    ASSERT_TRUE(watched.has_value());
    EXPECT_FALSE(*watched);
    EXPECT_EQ(OfflineAdsButton::TotalInterstitialOfflineAdsToday(), 2);

    SetNow(*engine::DateTime::TryCreate(2027, 3, 11, 0, 5, 0));
    EXPECT_TRUE(CanShowInterstitial());
    EXPECT_EQ(OfflineAdsButton::TotalInterstitialOfflineAdsToday(), 0);
    EXPECT_EQ(
        engine::PlayerPrefs::GetString(OfflineAdsButton::TotalInterstitialOfflineAdsLastResetKey),
        engine::DateTime::Today().ToString("MM/dd/yyyy"));
    EXPECT_EQ(engine::DateTime::Today().ToString("MM/dd/yyyy"), "03/11/2027");
}

TEST_F(OfflineAdsGateTest, ALastResetDateInAnotherPatternRestartsTheCount) {
    SetNow(*engine::DateTime::TryCreate(2027, 3, 10, 12, 0, 0));
    Start({.remote = R"({"enable":true,"provider":"PlayGap","dailyInterCap":2})"});
    for (const char* stored : {"2027-01-01", "13/45/2027", "garbage"}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetInt(OfflineAdsButton::TotalInterstitialOfflineAdsValueKey, 2);
        engine::PlayerPrefs::SetString(OfflineAdsButton::TotalInterstitialOfflineAdsLastResetKey,
                                       stored);
        EXPECT_TRUE(CanShowInterstitial());
        EXPECT_EQ(OfflineAdsButton::TotalInterstitialOfflineAdsToday(), 0);
        EXPECT_EQ(engine::PlayerPrefs::GetString(
                      OfflineAdsButton::TotalInterstitialOfflineAdsLastResetKey),
                  "03/10/2027");
    }
    // Today's own date keeps the count.
    engine::PlayerPrefs::SetInt(OfflineAdsButton::TotalInterstitialOfflineAdsValueKey, 2);
    EXPECT_FALSE(CanShowInterstitial());
}

TEST_F(OfflineAdsGateTest, NothingIsOfferedUntilTheNetworkStartedAndTheRemoteValuesAreRead) {
    struct Case {
        const char* name;
        Launch launch;
        const char* why;
    };
    const Case cases[] = {
        {"before remote configuration", {.fetch = false}, "OfflineAdsButton CanShowOfflineAds: "},
        {"start-up failed", {.startUpError = "no fill"}, "the offline-ad network has not started"},
        {"disabled",
         {.remote = R"({"enable":false,"provider":"PlayGap"})"},
         "OfflineAdsButton CanShowOfflineAds: Offline Ads are disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.launch);
        ClearLog();
        EXPECT_FALSE(OfflineAdsButton::CanShowOfflineInterstitialAds());
        EXPECT_TRUE(Logged(c.why));
        EXPECT_FALSE(CanShowInterstitial());
        std::optional<bool> watched;
        Gate::ShowInterstitial([&](bool ok) { watched = ok; }, "pause");
        ASSERT_TRUE(watched.has_value());
        EXPECT_FALSE(*watched);
        EXPECT_EQ(network().Shows(), 0);
    }
    // Remote configuration read after the scene: the network starts then.
    Start({.fetch = false});
    EXPECT_FALSE(network().MediationIntegration());
    FetchRemote();
    Step(3);
    EXPECT_TRUE(network().MediationIntegration());
    EXPECT_TRUE(CanShowInterstitial());
}

// The network reports its start-up once. Remote configuration switches it on while the loader
// still runs, long before the home screen's button exists; that report must not be lost.
TEST_F(OfflineAdsGateTest, ANetworkStartedBeforeTheButtonExistsIsStillKnownAsStarted) {
    Start({.framesBeforeScene = 30});
    EXPECT_EQ(network().Started(), 1);
    EXPECT_TRUE(Logged("OfflineAdsButton: Initialization completed"));
    EXPECT_TRUE(OfflineAdsButton::IsInitialized());
    EXPECT_TRUE(CanShowInterstitial());

    Start({.framesBeforeScene = 30, .startUpError = "no fill"});
    EXPECT_TRUE(Logged("OfflineAdsButton: Initialization failed with error: no fill"));
    EXPECT_FALSE(CanShowInterstitial());
}

// The level's clock and the ad-break countdown ask every frame: a refusal is written when its
// reason changes, not at each question.
TEST_F(OfflineAdsGateTest, ARefusalIsLoggedOnceUntilItsReasonChanges) {
    Start({.remote = R"({"enable":true,"provider":"PlayGap","dailyInterCap":1})"});
    const auto count = [this](const std::string& fragment) {
        int n = 0;
        for (const std::string& line : LogLines()) n += line.find(fragment) != std::string::npos;
        return n;
    };
    ClearLog();
    EXPECT_TRUE(CanShowInterstitial());
    engine::PlayerPrefs::SetInt(OfflineAdsButton::TotalInterstitialOfflineAdsValueKey, 1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(CanShowInterstitial());
    EXPECT_EQ(count("Daily Interstitial cap reached"), 1);

    OfflineAdsRuntimeConfig::ApplyJson(R"({"enable":false,"provider":"PlayGap"})");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(OfflineAdsButton::CanShowOfflineInterstitialAds());
    EXPECT_EQ(count("CanShowOfflineAds: Offline Ads are disabled"), 1);

    // An answer of yes in between: the same refusal afterwards is news again.
    OfflineAdsRuntimeConfig::ApplyJson(R"({"enable":true,"provider":"PlayGap","dailyInterCap":1})");
    engine::PlayerPrefs::SetInt(OfflineAdsButton::TotalInterstitialOfflineAdsValueKey, 0);
    EXPECT_TRUE(CanShowInterstitial());
    engine::PlayerPrefs::SetInt(OfflineAdsButton::TotalInterstitialOfflineAdsValueKey, 1);
    EXPECT_FALSE(CanShowInterstitial());
    EXPECT_EQ(count("Daily Interstitial cap reached"), 2);
}

TEST_F(OfflineAdsGateTest, PlayGapReplacesInterstitialsOnlyAndCrossPromoOnlyWhileOffline) {
    Start({});
    EXPECT_TRUE(Gate::CanShowAds(AdsType::Interstitial));
    EXPECT_FALSE(Gate::CanShowAds(AdsType::RewardedVideo));
    EXPECT_FALSE(Gate::CanShowAds(AdsType::Banner));
    std::optional<bool> rewarded;
    Gate::ShowRewarded([&](bool ok) { rewarded = ok; }, "continue");
    ASSERT_TRUE(rewarded.has_value());
    EXPECT_FALSE(*rewarded);
    EXPECT_EQ(network().Shows(), 0);

    Start({.remote = R"({"enable":true,"provider":"CrossPromo"})"});
    int resets = 0;
    AdsGameHooks::Get().resetInterTimeCounter = [&](bool anim) {
        EXPECT_FALSE(anim);
        ++resets;
    };
    CrossPromotion::InternetAvailability::SetAvailability(true);
    for (AdsType type : {AdsType::Banner, AdsType::Interstitial, AdsType::RewardedVideo})
        EXPECT_FALSE(Gate::CanShowAds(type));
    CrossPromotion::InternetAvailability::SetAvailability(false);
    // Offline it follows the bridge: nothing loaded yet, then one interstitial.
    EXPECT_FALSE(Gate::CanShowAds(AdsType::Interstitial));
    EXPECT_FALSE(Gate::CanShowAds(AdsType::RewardedVideo));
    std::optional<bool> watched;
    Gate::ShowInterstitial([&](bool ok) { watched = ok; }, "level_end");
    ASSERT_TRUE(watched.has_value());
    EXPECT_FALSE(*watched);
    EXPECT_EQ(resets, 0);

    const nlohmann::json creative = {{"creativeId", "i0"},
                                     {"creativeName", "Creative i0"},
                                     {"videoUrl", "https://cdn.example.com/i0.mp4"},
                                     {"endCardUrl", "https://cdn.example.com/i0_end.png"},
                                     {"gameName", "Garden Match"},
                                     {"iconUrl", "https://cdn.example.com/icon.png"},
                                     {"showRate", 1}};
    const nlohmann::json record = {
        {"games", {{{"packageName", "com.q.inter"}, {"showRate", 1}, {"creatives", {creative}}}}}};
    const engine::TextAsset asset("record", record.dump());
    CrossPromotion::CrossPromotionAdManager::ApplyInterstitialConfig(&asset);
    CrossPromotion::CrossPromotionAdManager::TryAutoLoadInterstitial();
    Step(3);
    ASSERT_TRUE(AFramework::Ads::CrossPromotionAdManager::IsInterstitialAdAvailable());
    EXPECT_TRUE(Gate::CanShowAds(AdsType::Interstitial));
    EXPECT_FALSE(Gate::CanShowAds(AdsType::RewardedVideo));
    EXPECT_FALSE(Gate::CanShowAds(AdsType::Banner));
    CrossPromotion::InternetAvailability::SetAvailability(true);
    EXPECT_FALSE(Gate::CanShowAds(AdsType::Interstitial));
    CrossPromotion::InternetAvailability::SetAvailability(false);
    watched.reset();
    Gate::ShowInterstitial([&](bool ok) { watched = ok; }, "level_end");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(sdk::NativeVideoPlayer::Shared().CallsOf("show").size(), 1u);
}

TEST_F(OfflineAdsGateTest, WaitingAndReadyCountsAreCappedAndNetOfWhatWasGranted) {
    std::vector<std::string> sixty;
    for (int i = 0; i < 60; ++i) sixty.push_back("u" + std::to_string(i));
    Start({.unclaimed = sixty, .claimed = {"c1", "c2", "c3"}});
    EXPECT_EQ(OfflineAdsButton::RewardsWaitToViewStore(), 50);
    EXPECT_EQ(OfflineAdsButton::RewardsReadyToClaim(), 3);
    OfflineAdsButton::SetActualNumberOfRewardsReceived(5);
    EXPECT_EQ(OfflineAdsButton::RewardsReadyToClaim(), 0);
    // The lists live in the network's own store: a relaunch reads them again.
    Restart();
    EXPECT_EQ(sdk::LocalOfflineAdNetwork::Shared().UnclaimedRewardIds().size(), 60u);
    EXPECT_EQ(sdk::LocalOfflineAdNetwork::Shared().ClaimedRewardIds(),
              (std::vector<std::string>{"c1", "c2", "c3"}));
}

TEST_F(OfflineAdsGateTest, TheAdsLayerGetsTheAmountsAndThePopupsPresence) {
    Start({.remote =
               R"({"enable":true,"provider":"PlayGap","coinInterValue":7,"starInterValue":9})"});
    EXPECT_EQ(AdsGameHooks::OfflineInterstitialAmounts(), (std::pair<int, int>(7, 9)));
    EXPECT_FALSE(AdsGameHooks::IsOfflineAdsScreenPresenting());
    StateManager::I()->LoadPopup("StateOfflineAds");
    Step(2);
    EXPECT_TRUE(AdsGameHooks::IsOfflineAdsScreenPresenting());
}

}  // namespace
}  // namespace offlineads_test
