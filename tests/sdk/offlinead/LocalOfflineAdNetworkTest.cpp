// The local offline-ad network: its start-up through the integration switch, a show's events
// and the reward it leaves, the reward screen that moves ids to claimed, connectivity reports,
// faults on demand, events on another thread, and a store that survives a relaunch.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "engine/web/Network.h"
#include "sdk/offlinead/OfflineAdNetwork.h"
#include "support/EngineFixture.h"

namespace {

class LocalOfflineAdNetworkTest : public testing_support::EngineFixture {
protected:
    sdk::LocalOfflineAdNetwork& net() { return sdk::LocalOfflineAdNetwork::Shared(); }
    void TearDown() override {
        // The source is set through a static call and not on the fixture, so it is emptied here to
        // keep one test's unreachable network from reaching the next.
        engine::Network::SetReachabilitySource({});
        EngineFixture::TearDown();
    }
    // Every event as a line, and the threads they came on.
    void Listen() {
        sdk::OfflineAdNetworkListener l;
        // Each callback below keeps its own copy of this lambda, and all copies write to the same
        // fixture. The lock is needed because callbacks may come on a worker thread while the test
        // thread calls Take().
        auto note = [this](std::string line) {
            std::lock_guard held(lock);
            events.push_back(std::move(line));
            threads.push_back(std::this_thread::get_id());
        };
        l.initialized = [note](const std::optional<std::string>& e) {
            // An empty optional means success and becomes "initialized ok"; an error such as "bad
            // key" becomes "initialized bad key".
            note("initialized " + e.value_or("ok"));
        };
        l.showFailed = [note](const std::string& e) { note("showFailed " + e); };
        l.showImpression = [note](const std::string&) { note("showImpression"); };
        l.showPlaybackEvent = [note](const std::string&) { note("showPlaybackEvent"); };
        l.showCompleted = [note] { note("showCompleted"); };
        l.userEarnedReward = [note](const std::string&) { note("userEarnedReward"); };
        l.rewardScreenShown = [note] { note("rewardScreenShown"); };
        l.rewardScreenFailed = [note](const std::string& e) { note("rewardScreenFailed " + e); };
        l.rewardScreenClosed = [note] { note("rewardScreenClosed"); };
        l.userClaimedRewards = [note](const std::vector<std::string>& ids) {
            std::string joined;
            // Puts a space before each id, so u1 and u2 give "userClaimedRewards u1 u2" and an
            // empty list adds nothing.
            for (const auto& id : ids) joined += " " + id;
            note("userClaimedRewards" + joined);
        };
        token = net().Subscribe(std::move(l));
    }
    // Hands over the lines gathered since the last call and leaves the list empty, all under the
    // lock. Only events is emptied: threads keeps growing, so a later check of it covers every
    // event of the test so far.
    std::vector<std::string> Take() {
        std::lock_guard held(lock);
        return std::exchange(events, {});
    }

    std::mutex lock;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    int token = 0;
};

TEST_F(LocalOfflineAdNetworkTest, TheSwitchStartsItOnceAndAShowLeavesAnUnclaimedReward) {
    Listen();
    net().ShowRewarded();
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"showFailed the network has not started"}));

    net().SetMediationIntegration(true);
    // Switching off and on again must not start the network twice, hence one "initialized ok" and
    // a start count of 1.
    net().SetMediationIntegration(false);
    net().SetMediationIntegration(true);
    EXPECT_TRUE(Take().empty());  // a later frame
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"initialized ok"}));
    EXPECT_EQ(net().Started(), 1);

    net().ShowRewarded();
    Step(2);
    // The order counts: the reward is reported before the show is completed.
    EXPECT_EQ(Take(), (std::vector<std::string>{"showImpression", "showPlaybackEvent",
                                                "userEarnedReward", "showCompleted"}));
    EXPECT_EQ(net().UnclaimedRewardIds().size(), 1u);
    // This test leaves SetEventsOnWorkerThread alone, and each event so far, the early showFailed
    // included, must have come on a thread other than the test's.
    for (const auto& id : threads) EXPECT_NE(id, std::this_thread::get_id());

    net().FailNextShow("no fill");
    net().ShowRewarded();
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"showFailed no fill"}));
    // Still the one reward from the show that played; a failed show adds none.
    EXPECT_EQ(net().UnclaimedRewardIds().size(), 1u);

    // The show is requested as before, but with the listener removed no line may be recorded.
    net().Unsubscribe(token);
    net().ShowRewarded();
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LocalOfflineAdNetworkTest, AStartUpErrorIsReportedAndNoShowPlays) {
    Listen();
    // With worker delivery off, callbacks run on the test's own thread, which the loop at the end
    // confirms.
    net().SetEventsOnWorkerThread(false);
    // Must be set before the switch below, because the switch is what triggers the start.
    net().FailStartUp("bad key");
    net().SetMediationIntegration(true);
    // Asked before any frame has passed, so both answers come out of the same Step(2), the
    // start-up error first.
    net().ShowRewarded();
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"initialized bad key",
                                                "showFailed the network has not started"}));
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(LocalOfflineAdNetworkTest, TheRewardScreenNeedsAConnectionAndMovesEveryIdToClaimed) {
    // The flag picks the list: false stores the ids as unclaimed, true as claimed. The asserts
    // stop the test early, since everything after relies on these three ids.
    ASSERT_TRUE(net().Add({"u1", "u2"}, false));
    ASSERT_TRUE(net().Add({"c1"}, true));
    Listen();
    engine::Network::SetReachabilitySource(
        [] { return engine::NetworkReachability::NotReachable; });
    net().ClaimRewards();
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewardScreenFailed no internet connection"}));

    // Lifts the connection failure first, so that the next refusal can only come from the armed
    // "busy" fault.
    engine::Network::SetReachabilitySource({});
    net().FailNextRewardScreen("busy");
    net().ClaimRewards();
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewardScreenFailed busy"}));

    // The fault is used up after one call. That u1 and u2 are both claimed now shows that the two
    // failed attempts left them unclaimed.
    net().ClaimRewards();
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewardScreenShown", "userClaimedRewards u1 u2",
                                                "rewardScreenClosed"}));
    EXPECT_TRUE(net().UnclaimedRewardIds().empty());
    // The comparison is ordered: c1 was claimed already and stays ahead of the newly moved u1 and
    // u2.
    EXPECT_EQ(net().ClaimedRewardIds(), (std::vector<std::string>{"c1", "u1", "u2"}));

    // A relaunch reads the same lists from the data folder.
    Restart();
    EXPECT_EQ(sdk::LocalOfflineAdNetwork::Shared().ClaimedRewardIds(),
              (std::vector<std::string>{"c1", "u1", "u2"}));
    // Ids are data, never part of the statement.
    ASSERT_TRUE(sdk::LocalOfflineAdNetwork::Shared().Add({"x'); DROP TABLE rewards; --"}, false));
    // The id must come back character for character, quote and bracket included, and as the only
    // entry, since the claim above emptied this list.
    EXPECT_EQ(sdk::LocalOfflineAdNetwork::Shared().UnclaimedRewardIds(),
              (std::vector<std::string>{"x'); DROP TABLE rewards; --"}));
}

TEST_F(LocalOfflineAdNetworkTest, ObserversHearTheConnectionAtOnceAndAtEveryChangeUntilStopped) {
    std::mutex m;
    std::vector<bool> heard;
    // The callback holds m and heard by reference, so it has to be stopped before they go out of
    // scope. The mutex covers calls that arrive on another thread.
    const int observer = net().ObserveNetwork([&](bool c) {
        std::lock_guard held(m);
        heard.push_back(c);
    });
    // No change has been reported yet, so the first true in heard is the state passed on at
    // registration.
    Step(2);
    net().SetConnected(false);
    Step(2);
    net().StopObserving(observer);
    // Without the stop above, this change would make the list true, false, true.
    net().SetConnected(true);
    Step(2);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(LocalOfflineAdNetworkTest, SeedWritesTheStoreOfAnotherDataFolder) {
    const auto folder = dataFolder / "seeded";
    // Called on the class with a folder of its own: the first list becomes the unclaimed ids, the
    // second the claimed ones.
    ASSERT_TRUE(sdk::LocalOfflineAdNetwork::Seed(folder, {"u1"}, {"c1", "c2"}));
    // The folder must be switched before the reads below, which then find the seeded ids rather
    // than those of the fixture's folder.
    engine::Files::SetDataFolder(folder);
    EXPECT_EQ(net().UnclaimedRewardIds(), (std::vector<std::string>{"u1"}));
    EXPECT_EQ(net().ClaimedRewardIds(), (std::vector<std::string>{"c1", "c2"}));
}

}  // namespace
