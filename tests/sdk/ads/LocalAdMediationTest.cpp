#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/Network.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/ads/LocalAudioAdNetwork.h"
#include "support/EngineFixture.h"

namespace {

using sdk::AdFormat;

// Records every answer with the thread it came on.
struct Recorder {
    std::mutex lock;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    // Answers arrive on a thread other than the test's, hence the lock. Both vectors grow under
    // the same lock, so threads[i] belongs to events[i].
    void Add(std::string e) {
        std::lock_guard g(lock);
        events.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
    // The callbacks hold a bare pointer to this recorder, so it must stay alive and in place for
    // as long as the mediation can still call them.
    sdk::AdMediationListener Listener() {
        sdk::AdMediationListener l;
        l.onLoaded = [this](const sdk::AdInfo& i) {
            Add(std::string("loaded ") + sdk::AdFormatName(i.format));
        };
        l.onLoadFailed = [this](AdFormat f, const std::string& e) {
            Add(std::string("loadFailed ") + sdk::AdFormatName(f) + " " + e);
        };
        l.onOpened = [this](const sdk::AdInfo& i) {
            Add(std::string("opened ") + sdk::AdFormatName(i.format));
        };
        l.onShowFailed = [this](AdFormat f, const std::string& e) {
            Add(std::string("showFailed ") + sdk::AdFormatName(f) + " " + e);
        };
        l.onRewarded = [this](const sdk::AdInfo&) { Add("rewarded"); };
        l.onClosed = [this](const sdk::AdInfo& i) {
            Add(std::string("closed ") + sdk::AdFormatName(i.format));
        };
        l.onRevenuePaid = [this](const sdk::AdInfo& i) {
            // std::to_string prints a double with six decimals, so a revenue of 0.5 is recorded as
            // "revenue 0.500000".
            Add("revenue " + std::to_string(i.revenue));
        };
        return l;
    }
    // Returns a copy, so a test can compare the list without holding the lock while another thread
    // adds to it.
    std::vector<std::string> Events() {
        std::lock_guard g(lock);
        return events;
    }
};

class LocalAdMediationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ads().SetRevenue(0.5);
    }
    sdk::LocalAdMediation& ads() { return sdk::LocalAdMediation::Shared(); }
    // May be called twice in one test; the second Init then runs over a mediation that already has
    // ads loaded.
    void Start(sdk::AdMediationOptions options = {}) { ads().Init(options, rec.Listener()); }
    Recorder rec;
};

TEST_F(LocalAdMediationTest, LoadAnswersAfterItsDelayOnAnotherThread) {
    Start();
    ads().SetLoadDelay(AdFormat::Interstitial, 1.0);
    ads().Load(AdFormat::Interstitial);
    // With a delay of 1.0 s, nothing may have come at 0.9 s; the further 0.2 s takes the total to
    // 1.1 s, past the delay.
    StepSeconds(0.9);
    EXPECT_TRUE(rec.Events().empty());
    EXPECT_FALSE(ads().IsReady(AdFormat::Interstitial));
    StepSeconds(0.2);
    ASSERT_EQ(rec.Events(), std::vector<std::string>{"loaded interstitial"});
    EXPECT_TRUE(ads().IsReady(AdFormat::Interstitial));
    // Entry 0 exists here because the ASSERT above ends the test unless exactly one event was
    // recorded.
    EXPECT_NE(rec.threads[0], std::this_thread::get_id());
    EXPECT_EQ(rec.threads[0], ads().lastEventThread());
    EXPECT_FALSE(ads().CurrentAdUnitId(AdFormat::Interstitial).empty());
}

TEST_F(LocalAdMediationTest, ShowOutcomes) {
    struct Case {
        const char* name;
        AdFormat format;
        bool fill, showFails, closedEarly;
        // Only the events that follow Show, in order; the answer to the load is cut off before
        // comparing.
        std::vector<std::string> afterShow;
    };
    // Revenue is reported right after opening, before any reward, so closing early loses
    // "rewarded" but not the revenue. A failed show gives a single event, with neither opened nor
    // closed.
    const std::vector<Case> cases = {
        {"interstitial shown",
         AdFormat::Interstitial,
         true,
         false,
         false,
         {"opened interstitial", "revenue 0.500000", "closed interstitial"}},
        {"rewarded earned",
         AdFormat::Rewarded,
         true,
         false,
         false,
         {"opened rewarded", "revenue 0.500000", "rewarded", "closed rewarded"}},
        {"rewarded closed early",
         AdFormat::Rewarded,
         true,
         false,
         true,
         {"opened rewarded", "revenue 0.500000", "closed rewarded"}},
        {"show fails", AdFormat::Rewarded, true, true, false, {"showFailed rewarded show failed"}},
        {"no fill",
         AdFormat::Interstitial,
         false,
         false,
         false,
         {"showFailed interstitial not ready"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Recorder r;
        auto& m = sdk::LocalAdMediation::Shared();
        // Set again because the Restart above comes after the value given in SetUp.
        m.SetRevenue(0.5);
        m.SetFill(c.format, c.fill);
        m.SetShowFails(c.format, c.showFails);
        m.SetClosedBeforeReward(c.closedEarly);
        m.Init({}, r.Listener());
        m.Load(c.format);
        // Must outlast the load delay. Otherwise Show would find no ad ready, and the late load
        // answer would land among the events counted as after the show.
        StepSeconds(0.6);
        // For a filled rewarded case the list is {"loaded rewarded"}, so before is 1 and the
        // comparison starts at index 1.
        const size_t before = r.Events().size();
        m.Show(c.format, "Test");
        StepSeconds(1.2);
        auto events = r.Events();
        std::vector<std::string> after(events.begin() + static_cast<std::ptrdiff_t>(before),
                                       events.end());
        EXPECT_EQ(after, c.afterShow);
        // An ad is used up by its show, whatever the outcome.
        EXPECT_FALSE(m.IsReady(c.format));
    }
}

TEST_F(LocalAdMediationTest, RestartWithoutInterstitialsDropsTheLoadedOneAndTheBanner) {
    Start();
    ads().Load(AdFormat::Interstitial);
    ads().ShowBanner();
    StepSeconds(0.6);
    ASSERT_TRUE(ads().IsReady(AdFormat::Interstitial));
    ASSERT_TRUE(ads().IsBannerShowing());

    // A second Init without a restart: the loaded interstitial and the visible banner must be gone
    // at once, before any frame runs.
    Start({.banner = false, .interstitial = false, .rewarded = true});
    EXPECT_FALSE(ads().IsReady(AdFormat::Interstitial));
    EXPECT_FALSE(ads().IsBannerShowing());
    ads().Load(AdFormat::Interstitial);
    ads().ShowBanner();
    // Longer than the 0.6 s that was enough above, so a format still not ready is switched off and
    // not merely late.
    StepSeconds(1);
    EXPECT_FALSE(ads().IsReady(AdFormat::Interstitial));
    EXPECT_FALSE(ads().IsBannerShowing());
}

// ShowBanner loads the banner itself, so missing fill is reported as a failed load and not as a
// failed show.
TEST_F(LocalAdMediationTest, BannerWithoutFillFailsAndStaysHidden) {
    Start();
    ads().SetFill(AdFormat::Banner, false);
    ads().ShowBanner();
    StepSeconds(0.6);
    EXPECT_FALSE(ads().IsBannerShowing());
    EXPECT_EQ(rec.Events(), std::vector<std::string>{"loadFailed banner no fill"});
}

// Being offline is decided before fill: both cases give "network error", never "no fill", and
// neither waits for the load delay.
TEST_F(LocalAdMediationTest, OfflineLoadFailsOnTheNextFrameWhateverTheFill) {
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "fill" : "no fill");
        Restart();
        Recorder r;
        auto& m = sdk::LocalAdMediation::Shared();
        m.SetFill(AdFormat::Interstitial, fill);
        m.Init({}, r.Listener());
        // The offline switch belongs to the engine and not to the mediation, so the loop turns it
        // off again at the end of each case.
        engine::Network::SetOffline(true);
        m.Load(AdFormat::Interstitial);
        EXPECT_TRUE(r.Events().empty());
        Step();
        EXPECT_EQ(r.Events(), std::vector<std::string>{"loadFailed interstitial network error"});
        // at() throws if no answer came; the EXPECT above would let the test run on into an empty
        // vector.
        EXPECT_NE(r.threads.at(0), std::this_thread::get_id());
        EXPECT_FALSE(m.IsReady(AdFormat::Interstitial));
        // Nothing more comes while the network stays away, and a new load fails again.
        StepSeconds(5);
        EXPECT_EQ(r.Events().size(), 1u);
        m.Load(AdFormat::Interstitial);
        Step();
        EXPECT_EQ(r.Events().size(), 2u);
        // Two counts for two explicit loads, so no retry was started while offline.
        EXPECT_EQ(m.loadCount(AdFormat::Interstitial), 2);
        engine::Network::SetOffline(false);
    }
}

TEST_F(LocalAdMediationTest, FormatsThatFailedOfflineLoadAgainOnceTheNetworkIsBack) {
    Start();
    engine::Network::SetOffline(true);
    ads().Load(AdFormat::Interstitial);
    ads().Load(AdFormat::Rewarded);
    // This wish to show a banner outlives the failed load: the banner appears later without a
    // second call.
    ads().ShowBanner();
    StepSeconds(3);
    ASSERT_EQ(rec.Events().size(), 3u);

    engine::Network::SetOffline(false);
    StepSeconds(1.6);  // the next look for the network, then the load's own delay
    for (const AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(sdk::AdFormatName(f));
        // One count is the load that failed offline, the other the mediation's own retry; the test
        // asks for nothing again.
        EXPECT_EQ(ads().loadCount(f), 2);
    }
    EXPECT_TRUE(ads().IsReady(AdFormat::Interstitial));
    EXPECT_TRUE(ads().IsReady(AdFormat::Rewarded));
    EXPECT_TRUE(ads().IsBannerShowing());
    // Each is loaded once, not again on every later look.
    StepSeconds(5);
    EXPECT_EQ(ads().loadCount(AdFormat::Interstitial), 2);
}

TEST_F(LocalAdMediationTest, LoadSentBeforeTheNetworkWentAwayStillFills) {
    Start();
    ads().Load(AdFormat::Rewarded);
    // One frame lets the request go out while online. Losing the network afterwards must not turn
    // the pending answer into a failure.
    Step();
    engine::Network::SetOffline(true);
    StepSeconds(0.6);
    EXPECT_EQ(rec.Events(), std::vector<std::string>{"loaded rewarded"});
    EXPECT_TRUE(ads().IsReady(AdFormat::Rewarded));
}

TEST_F(LocalAdMediationTest, AudioAdPlaysOnlyWhenAvailable) {
    auto& audio = sdk::LocalAudioAdNetwork::Shared();
    std::vector<bool> results;
    audio.Play([&](bool played) { results.push_back(played); });
    // Availability is read when Play is called, so switching it off here refuses the second play
    // but leaves the first running.
    audio.SetAvailable(false);
    audio.Play([&](bool played) { results.push_back(played); });
    EXPECT_TRUE(results.empty());
    StepSeconds(0.6);
    // The refused play answers first: it has no delay.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // The refused play is not counted.
    EXPECT_EQ(audio.plays(), 1);
}

}  // namespace
