/*
 * Runs the ads manager against the local mediation service and the real save store. The record
 * tests use a bare engine and do their own registering and loading, since that order is what they
 * examine; the others start from AdsFixture with the record already loaded. Requests are answered
 * through a callback, so most tests make a request, step frames until the Answer is called, and
 * then look at the pause flags, the overlay and the "ad_check" events. Several checks stand
 * directly after a call with no step between, and there the effect has to be immediate.
 */
#include <gtest/gtest.h>

#include <thread>

#include "AdsFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Files.h"
#include "engine/web/Network.h"
#include "game/ads/BannerCalculator.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/data/GameData.h"

namespace ads_test {
namespace {

using sdk::AdFormat;

// Another mandatory record, to see what the store writes for it.
class OtherRecord : public AFramework::ISaveData {
public:
    std::string text = "{}";
    bool changed = false;
    std::string GetData() override { return text; }
    // Empty text, as the store hands to a record it has nothing saved for, becomes an empty
    // object.
    void SetData(const std::string& data) override { text = data.empty() ? "{}" : data; }
    void RegisterSaveData() override {
        // The store is given this object's address, so the record must stay alive for as long as
        // that store may load or save.
        AFramework::SaveGameManager::instance().RegisterMandatoryData("other", this);
    }
    bool DataChanged() const override { return changed; }
    void DataChanged(bool c) override { changed = c; }
};

// Plain engine fixture: AdsFixture would already have registered and loaded the ads record before
// the test body began.
class AdsRecordTest : public testing_support::EngineFixture {};

TEST_F(AdsRecordTest, EmptyRecordStartsTheDefaultMarkedChangedAndSavesItWithoutLosingOthers) {
    // A previous run saved the other record alone.
    {
        OtherRecord other;
        other.RegisterSaveData();
        other.text = R"({"coins":7})";
        other.changed = true;
        AFramework::SaveGameManager::instance().Save(true, false, true);
    }
    // A new engine means new singletons, so the records have to be registered again before
    // anything can load.
    Restart();
    OtherRecord other;
    AdsManager* ads = AdsManager::instance();
    ads->RegisterSaveData();  // registered first: it gets its (empty) text first
    other.RegisterSaveData();
    // The file holds the other record alone, so the ads record finds nothing saved for it. It must
    // start from defaults and mark itself changed, or it would not be written.
    AFramework::SaveGameManager::instance().Load(true, true);

    EXPECT_TRUE(ads->DataChanged());
    EXPECT_FALSE(ads->data().isRemoveAds);
    EXPECT_TRUE(AdsManager::HasAdapter());  // loading the record started the ad stack
    // No explicit save here: within two frames the pending change is written and the flag cleared.
    Step(2);
    EXPECT_FALSE(ads->DataChanged());  // written

    Restart();
    OtherRecord reread;
    reread.RegisterSaveData();
    // Registered in the opposite order this time; each record must still get its own text.
    AdsManager::instance()->RegisterSaveData();
    AFramework::SaveGameManager::instance().Load(true, true);
    EXPECT_EQ(reread.text, R"({"coins":7})");
    EXPECT_FALSE(AdsManager::instance()->DataChanged());  // a saved record is not new
}

TEST_F(AdsRecordTest, UnreadableRecordFallsBackToDefaults) {
    AdsManager* ads = AdsManager::instance();
    // Called directly, without the store, so there is no backup to turn to and the defaults are
    // all that is left.
    ads->SetData("{not json");
    EXPECT_TRUE(ads->DataChanged());
    EXPECT_FALSE(AdsManager::IsAdsRemoved());
    EXPECT_TRUE(Logged("does not parse"));
}

TEST_F(AdsRecordTest, ADamagedRecordLoadsItsBackupAndIsNeverSavedOverIt) {
    using AFramework::SaveGameManager;
    // The store is a per-engine singleton: looked up again after each relaunch.
    auto store = [] { return &SaveGameManager::instance(); };
    const std::string name = SaveGameManager::MANDATORY_SAVE_NAME;
    // The backup lies beside the main file under the same name with a leading underscore.
    const auto backupPath = dataFolder / ("_" + name);
    {
        OtherRecord other;
        other.RegisterSaveData();
        AdsManager::instance()->RegisterSaveData();
        store()->Load(true, true);
        // Lets the first save of the default record happen before the grant, so the two saves that
        // follow decide what the main file and the backup hold.
        Step(2);
        AdsManager::GrantRemoveAds();  // saved: main file
        other.text = R"({"coins":7})";
        other.changed = true;
        // After this, main file and backup both carry the remove-ads grant, but only the main file
        // has the 7 coins.
        store()->Save(true, true, true);  // saved again: the first is the backup
    }
    // The ads record inside the main file is damaged; the file itself still parses.
    SaveGameManager::LoadGameDictionary damaged;
    // Records are stored as strings inside the outer JSON, so a record cut off at "tru" leaves the
    // file as a whole readable.
    damaged["ads"] = R"({"isRemoveAds":tru)";
    // 8 differs from the 7 saved earlier, so the check below can tell that this record came from
    // the main file.
    damaged["other"] = R"({"coins":8})";
    std::string text;
    ASSERT_TRUE(SaveGameManager::ToJson(damaged, text));
    ASSERT_TRUE(store()->SaveToFile(name, {text.begin(), text.end()}, false));

    Restart();
    OtherRecord other;
    other.RegisterSaveData();
    AdsManager::instance()->RegisterSaveData();
    store()->Load(true, true);
    EXPECT_TRUE(AdsManager::IsAdsRemoved()) << "the backup's record";
    EXPECT_EQ(other.text, R"({"coins":8})") << "the other records come from the main file";
    EXPECT_TRUE(Logged("is damaged; loaded it from the backup"));
    EXPECT_TRUE(engine::Files::Exists(dataFolder / (name + ".corrupt-1"))) << "kept";

    other.text = R"({"coins":9})";
    other.changed = true;
    // Saving turns the current main file into the backup. Had the load left the damaged record in
    // place, it would now replace the last good copy.
    store()->Save(true, true, true);
    // The damaged file was repaired at the load, so the backup now holds the repaired records.
    auto backupBytes = engine::Files::ReadBytes(backupPath);
    ASSERT_TRUE(backupBytes);
    // Works in place, and the same call that encodes also decodes: the bytes from disk become JSON
    // text.
    SaveGameManager::SimpleEncrypt(*backupBytes);
    SaveGameManager::LoadGameDictionary backup;
    ASSERT_TRUE(
        SaveGameManager::FromJson(std::string(backupBytes->begin(), backupBytes->end()), backup));
    ASSERT_NE(backup.Find("ads"), nullptr);
    EXPECT_TRUE(AdsManager::instance()->CanRead(*backup.Find("ads"))) << "never the damaged one";
    Restart();
    AdsManager::instance()->RegisterSaveData();
    store()->Load(true, true);
    EXPECT_TRUE(AdsManager::IsAdsRemoved());
}

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, RemoveAdsHidesTheBannerAndSurvivesARestart) {
    BannerCalculator::ShowBannerBackground();
    AdsManager::ShowBanner();
    ASSERT_TRUE(StepUntil([] { return Mediation().IsBannerShowing(); }));
    ASSERT_TRUE(BannerCalculator::IsBannerBackgroundShown());

    AdsManager::GrantRemoveAds();
    // Checked without a step, so granting has to take down a banner that is already showing at
    // once.
    EXPECT_FALSE(Mediation().IsBannerShowing());
    EXPECT_FALSE(BannerCalculator::IsBannerBackgroundShown());
    EXPECT_TRUE(AdsManager::IsAdsRemoved());
    EXPECT_TRUE(GameData::IsRemovedAds());
    // Removing ads turns off the formats that interrupt the player and keeps rewarded videos,
    // which the player asks for.
    EXPECT_FALSE(Mediation().options().interstitial);
    EXPECT_TRUE(Mediation().options().rewarded);

    // The test does not save by itself, so the grant must have reached the disk on its own.
    Relaunch();
    EXPECT_TRUE(AdsManager::instance()->data().isRemoveAds);
    EXPECT_TRUE(AdsManager::IsAdsRemoved());
    EXPECT_FALSE(Mediation().options().banner);
    BannerCalculator::ShowBannerBackground();
    AdsManager::ShowBanner();
    // Something that must not appear needs time to appear: 60 frames give a wrongly requested
    // banner the chance to show.
    Step(60);
    EXPECT_FALSE(Mediation().IsBannerShowing());
    EXPECT_FALSE(BannerCalculator::IsBannerBackgroundShown());
    // Rewarded videos stay; interstitials do not.
    EXPECT_TRUE(StepUntil([] { return AdsManager::IsRewardAvailable(); }));
    EXPECT_FALSE(AdsManager::IsInterstitialAvailabie());
}

TEST_F(AdsManagerTest, OfflineNoMediationAdIsAvailableUntilTheNetworkIsBack) {
    // Set before the relaunch so that the very first loads already fail.
    engine::Network::SetOffline(true);
    Relaunch();
    StepSeconds(20);  // the first loads and the manager's retries all fail
    EXPECT_FALSE(AdsManager::IsInterstitialAvailabie());
    EXPECT_FALSE(AdsManager::IsRewardAvailable());
    // More than one load shows that the manager kept retrying, not that it gave up after the first
    // failure.
    EXPECT_GT(Mediation().loadCount(AdFormat::Interstitial), 1);

    engine::Network::SetOffline(false);
    // Sooner than the manager's next retry, which is 16 s away by now.
    EXPECT_TRUE(StepUntil(
        [] { return AdsManager::IsInterstitialAvailabie() && AdsManager::IsRewardAvailable(); },
        150));
}

TEST_F(AdsManagerTest, InterstitialWithFillShowsTheOverlayWaitsThePlacementDelayAndCallsBackTrue) {
    // The reason selects both the overlay text and the delay, in seconds, between the request and
    // the ad.
    struct Case {
        const char* reason;
        const char* overlay;
        double delay;
    };
    for (const Case c : {Case{"Match", "AD BREAK...", 1.3}, Case{"Clear", "LOADING AD...", 0.75}}) {
        SCOPED_TRACE(c.reason);
        Relaunch();
        ASSERT_TRUE(AdsLoaded());
        Mediation().SetShowDuration(AdFormat::Interstitial, 1.0);
        Answer answer;
        AdsManager::ShowInterstitial(answer.Fn(), c.reason, false, {{"pair_count_is_not_0", true}});
        EXPECT_EQ(OverlayText(), c.overlay);
        // The hook set in Launch records each reset, and Relaunch empties the list, so this also
        // proves that there was exactly one.
        EXPECT_EQ(resets, std::vector<bool>{true});

        // Brackets the delay: for "Match" the ad is not yet shown at 1.2 s and is shown at 1.4 s;
        // for "Clear" the two moments are 0.65 s and 0.85 s.
        StepSeconds(c.delay - 0.1);
        EXPECT_EQ(Mediation().showCount(AdFormat::Interstitial), 0);
        EXPECT_TRUE(RestorePanel::instance()->IsShowing());
        StepSeconds(0.2);
        EXPECT_EQ(Mediation().showCount(AdFormat::Interstitial), 1);
        EXPECT_EQ(Mediation().lastPlacement(), c.reason);
        EXPECT_FALSE(RestorePanel::instance()->IsShowing());
        // The show is counted before the manager has heard that the ad opened, so the pause may
        // follow some frames later.
        ASSERT_TRUE(StepUntil([] { return AdsManager::isPause; }, 10));
        EXPECT_TRUE(engine::AudioListener::pause);
        // The ad is on screen but not closed, and the caller must not go on until it is.
        EXPECT_EQ(answer.calls, 0);

        ASSERT_TRUE(StepUntil([&] { return answer.calls > 0; }, 120));
        EXPECT_TRUE(answer.value);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(AdsManager::isPause);
        EXPECT_FALSE(engine::AudioListener::pause);
        // With an ad available there is nothing to report; the check event belongs to requests
        // that could not be met.
        EXPECT_TRUE(AdChecks().empty());
    }
}

TEST_F(AdsManagerTest, InterstitialWithoutFillCallsBackFalseAtOnceAndReportsOneCheck) {
    Mediation().SetFill(AdFormat::Interstitial, false);  // the first load is still on its way
    // Enough frames for the load under way to come back empty.
    Step(60);
    Answer answer;
    AdsManager::ShowInterstitial(answer.Fn(), "Match", false, {{"pair_count_is_not_0", true}});
    // No step since the request: without an ad the caller goes on immediately and sees no overlay.
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
    EXPECT_FALSE(RestorePanel::instance()->IsShowing());
    Step(2);
    const auto checks = AdChecks();
    ASSERT_EQ(checks.size(), 1u);
    // Each default passed to value() is the opposite of what is expected, or empty, so a missing
    // parameter fails the check instead of passing unnoticed.
    EXPECT_EQ(checks[0].value("is_ad_available", true), false);
    EXPECT_EQ(checks[0].value("not_show_loading_ui", false), true);
    EXPECT_EQ(checks[0].value("pair_count_is_not_0", false), true);
    EXPECT_EQ(checks[0].value("reason", ""), "Match");
    EXPECT_EQ(checks[0].value("ad_format", ""), "interstitial");
}

TEST_F(AdsManagerTest, InterstitialThatFailsToShowCallsBackFalse) {
    ASSERT_TRUE(AdsLoaded());
    Mediation().SetShowFails(AdFormat::Interstitial, true);
    Answer answer;
    AdsManager::ShowInterstitial(answer.Fn(), "Home", true, {});
    ASSERT_TRUE(StepUntil([&] { return answer.calls > 0; }, 120));
    EXPECT_FALSE(answer.value);
    // A failed show must not leave the game paused, since no close will come to resume it.
    EXPECT_FALSE(AdsManager::isPause);
    // A second request while the first waits is refused, not queued.
    Mediation().SetShowFails(AdFormat::Interstitial, false);
    // The failed attempt used up the loaded ad or left it unsure, so wait until both formats
    // report one before asking again.
    ASSERT_TRUE(AdsLoaded());
    Answer first, second;
    AdsManager::ShowInterstitial(first.Fn(), "Home", true, {});
    AdsManager::ShowInterstitial(second.Fn(), "Home", true, {});
    EXPECT_EQ(second.calls, 1);
    // The refusal comes at once and must leave the first request untouched, which still ends with
    // true below.
    EXPECT_FALSE(second.value);
    ASSERT_TRUE(StepUntil([&] { return first.calls > 0; }, 300));
    EXPECT_TRUE(first.value);
}

TEST_F(AdsManagerTest, RewardedOutcomes) {
    struct Case {
        const char* name;
        bool closedEarly;
        bool expected;
    };
    for (const Case c : {Case{"earned", false, true}, Case{"closed early", true, false}}) {
        SCOPED_TRACE(c.name);
        Relaunch();
        ASSERT_TRUE(AdsLoaded());
        Mediation().SetClosedBeforeReward(c.closedEarly);
        Answer answer;
        AdsManager::ShowRewardVideo(answer.Fn(), "DailyReward");
        // Rewarded videos start without the delay that interstitials have, so the flags are
        // already set when the call returns.
        EXPECT_TRUE(AdsManager::IsRewardShowing());
        EXPECT_TRUE(engine::AudioListener::pause);
        ASSERT_TRUE(StepUntil([&] { return answer.calls > 0; }, 600));
        EXPECT_EQ(answer.value, c.expected);
        EXPECT_FALSE(AdsManager::IsRewardShowing());
        EXPECT_FALSE(AdsManager::isPause);
        EXPECT_FALSE(engine::AudioListener::pause);
        EXPECT_FALSE(RestorePanel::instance()->IsShowing());
        // Reward and close are separate events, and only one answer may come of them. The extra
        // frames would reveal a late second call.
        Step(120);
        EXPECT_EQ(answer.calls, 1);
    }
}

TEST_F(AdsManagerTest, RewardedThatCannotShowCallsBackFalseAtOnceAndReportsTheCheck) {
    Mediation().SetFill(AdFormat::Rewarded, false);
    Step(60);
    Answer answer;
    AdsManager::ShowRewardVideo(answer.Fn(), "DoubleChestRewards",
                                AdCheckMap{{"from_chest", true}});
    // As with interstitials, a request that cannot be met is answered inside the call itself.
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
    Step(2);
    const auto checks = AdChecks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].value("ad_adapter_not_null", false), true);
    EXPECT_EQ(checks[0].value("is_ad_available", true), false);
    EXPECT_EQ(checks[0].value("from_chest", false), true);
    EXPECT_EQ(checks[0].value("ad_format", ""), "rewarded");
    EXPECT_EQ(checks[0].value("reason", ""), "DoubleChestRewards");
}

TEST_F(AdsManagerTest, AdCheckIsNotReportedOnceAdsAreRemoved) {
    AdsManager::GrantRemoveAds();
    // Calls the tracker directly, so the silence must come from its own test for removed ads and
    // not from a request that was turned away earlier.
    AdsManager::TrackAdCheck({{"x", true}}, AdsType::Interstitial, "Match");
    Step(2);
    EXPECT_TRUE(AdChecks().empty());
}

TEST_F(AdsManagerTest, AnswerRaisedOnAnotherThreadIsHandledOnTheMainThread) {
    ASSERT_TRUE(AdsLoaded());
    Mediation().SetShowDuration(AdFormat::Rewarded, 0.5);
    Answer answer;
    AdsManager::ShowRewardVideo(answer.Fn(), "bloom_energy");
    const auto main = std::this_thread::get_id();
    // Step until the close has been raised (on the service's thread) but not yet drained.
    ASSERT_TRUE(StepUntil([] { return !Mediation().isShowing(AdFormat::Rewarded); }, 120));
    EXPECT_NE(Mediation().lastEventThread(), main);
    // A default id means that no event has been recorded. Without this check, the comparison with
    // the main thread would pass even if nothing had been raised.
    EXPECT_NE(Mediation().lastEventThread(), std::thread::id{});
    EXPECT_EQ(answer.calls, 0);
    // The answer is waiting in the dispatcher's queue and is delivered when the main thread next
    // empties it, so the caller's code never runs on the service's thread.
    EXPECT_GT(MainThreadDispatcher::Pending(), 0u);
    ASSERT_TRUE(StepUntil([&] { return answer.calls > 0; }, 10));
    EXPECT_EQ(answer.thread, main);
    EXPECT_TRUE(answer.value);
}

}  // namespace
}  // namespace ads_test
