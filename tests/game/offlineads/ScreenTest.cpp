// The offline-rewards popup in a launched game: the home screen opening it by itself once per
// run and only online, the rows it lays out on entry, the grants one second apart with the stars
// 0.3 s after the coins, what leaving does, a claim at the network while it is open, and the
// ask-to-connect panel of a tap offline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OfflineAdsRig.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/screens/home/StateHome.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace offlineads_test {
namespace {

using Status = StateOfflineAdsElement::ElementStatus;

const Launch kFiveRewards{.unclaimed = {"u1", "u2"}, .claimed = {"c1", "c2", "c3"}};

class OfflineAdsScreenTest : public OfflineAdsRig {
protected:
    void TearDown() override {
        engine::Network::SetReachabilitySource({});
        // The counting hook captured this fixture: the game's own goes back in.
        GameScenes::ConnectAppServices();
        OfflineAdsRig::TearDown();
    }
    static void GoOffline() {
        engine::Network::SetReachabilitySource(
            [] { return engine::NetworkReachability::NotReachable; });
    }

    StateOfflineAds* Popup() {
        StateManager* sm = StateManager::I();
        return sm ? dynamic_cast<StateOfflineAds*>(sm->FindPopupByName("StateOfflineAds"))
                  : nullptr;
    }
    bool PopupOnTop() {
        StateManager* sm = StateManager::I();
        return sm && !sm->ShowingPopups().empty() && sm->ShowingPopups().back().get() == Popup();
    }
    // Offline, so that the home screen does not open it by itself; then the button's tap.
    StateOfflineAds* OpenByButton(Launch launch = kFiveRewards) {
        GoOffline();
        Start(launch);
        EXPECT_FALSE(PopupOnTop());
        EXPECT_TRUE(Click("ScreensCanvas/Home/OfflineAdsButton"));
        EXPECT_TRUE(StepUntil([&] { return PopupOnTop(); }, 120));
        return Popup();
    }
    std::vector<Status> Statuses() {
        std::vector<Status> out;
        for (const auto& row : Popup()->stateOfflineAdsElements)
            if (row && row->gameObject().activeSelf()) out.push_back(row->Status());
        return out;
    }
    static int Stars() { return GameData::GetStarChestProgress(); }
    static int Claims() {
        const auto& r = sdk::AnalyticsJournal::Records();
        return static_cast<int>(std::count_if(r.begin(), r.end(), [](const auto& e) {
            return e.name == "offline_ads_user_claim_rewards" && e.backend == "general";
        }));
    }
    int chestRefreshes = 0;
    void CountChestRefreshes() {
        StateOfflineAds::UpdateHomeProgressChest.Connect([this] {
            ++chestRefreshes;
            if (StateManager* states = StateManager::I(); states && states->StateHome)
                states->StateHome->UpdateProgressChest();
        });
    }
};

TEST_F(OfflineAdsScreenTest, HomeOpensItByItselfOnceWhileOnlineWithRewardsWaiting) {
    engine::AudioRecorder::Clear();
    Start(kFiveRewards);
    ASSERT_TRUE(StepUntil([&] { return PopupOnTop(); }, 240));
    EXPECT_TRUE(Logged("AUTOSHOW OfflineAds"));
    const auto& played = engine::AudioRecorder::Events();
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const engine::AudioEvent& e) {
        return e.clip == "Sparkly Fairy Magic 2";
    }));
    ClearLog();
    EXPECT_FALSE(StateOfflineAds::NeedToShowPopup());
    EXPECT_TRUE(Logged("OfflineAdsButton NeedToShowPopup: Popup already shown in this session"));
    // More rewards later in the run do not bring it back.
    network().Add({"u3"}, false);
    EXPECT_FALSE(StateOfflineAds::NeedToShowPopup());
}

TEST_F(OfflineAdsScreenTest, HomeLeavesItClosedOfflineDisabledOrWithNothingWaiting) {
    struct Case {
        const char* name;
        Launch launch;
        bool offline;
        const char* why;
    };
    const Case cases[] = {
        {"offline", kFiveRewards, true,
         "OfflineAdsButton NeedToShowPopup: User is not connected to internet"},
        {"cross-promotion",
         {.remote = R"({"enable":true,"provider":"CrossPromo"})", .unclaimed = {"u1"}},
         false,
         "OfflineAdsButton NeedToShowPopup: Offline Ads are disabled"},
        {"nothing", {}, false, "OfflineAdsButton NeedToShowPopup: No rewards to claim or view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.offline) GoOffline();
        Start(c.launch);
        Step(60);
        EXPECT_FALSE(PopupOnTop());
        EXPECT_FALSE(Logged("AUTOSHOW OfflineAds"));
        EXPECT_TRUE(Logged(c.why));
        engine::Network::SetReachabilitySource({});
    }
}

TEST_F(OfflineAdsScreenTest, EntryGrantsTheReadyRowsOneASecondAndLeavingRefreshesTheStarChest) {
    StateOfflineAds* popup = OpenByButton();
    ASSERT_NE(popup, nullptr);
    CountChestRefreshes();
    const int coins = GameData::GetGem(), stars = Stars();
    EXPECT_EQ(popup->RewardsRemaining, 5);
    EXPECT_EQ(Statuses(),
              (std::vector<Status>{Status::ReadyToClaim, Status::ReadyToClaim, Status::ReadyToClaim,
                                   Status::WaitToViewStore, Status::WaitToViewStore}));
    EXPECT_EQ(popup->stateOfflineAdsElements[0]->coinsText->text, "+25");
    EXPECT_EQ(popup->stateOfflineAdsElements[0]->starsText->text, "+120");

    // The button was tapped a few frames ago: the first grant is due about 1 s after entry.
    StepSeconds(0.8);
    EXPECT_EQ(GameData::GetGem(), coins);
    struct Mark {
        double at;
        int coins, stars;
    };
    const Mark marks[] = {{0.4, 25, 0},   {0.4, 25, 120}, {0.6, 50, 120},
                          {0.4, 50, 240}, {0.6, 75, 240}, {0.6, 75, 360}};
    for (const Mark& m : marks) {
        StepSeconds(m.at);
        // A grant flies first; its amount lands when the flight ends.
        StepUntil([&] { return GameData::GetGem() - coins >= m.coins; }, 90);
        EXPECT_EQ(GameData::GetGem() - coins, m.coins);
        StepUntil([&] { return Stars() - stars >= m.stars; }, 90);
        EXPECT_EQ(Stars() - stars, m.stars);
    }
    EXPECT_EQ(OfflineAdsButton::ActualNumberOfRewardsReceived(), 3);
    EXPECT_EQ(Claims(), 3);
    EXPECT_EQ(Statuses(), (std::vector<Status>{Status::Claimed, Status::Claimed, Status::Claimed,
                                               Status::WaitToViewStore, Status::WaitToViewStore}));

    EXPECT_TRUE(
        Click("ScreensCanvas/StateOfflineAds/Panel/Title/GameStateTitle(Clone)/ButtonClose"));
    Step(30);
    EXPECT_FALSE(PopupOnTop());
    EXPECT_FALSE(StateOfflineAds::IsPresenting());
    EXPECT_EQ(chestRefreshes, 1);
    EXPECT_FALSE(StateOfflineAds::NeedToUpdateStarChest());

    // Entered again: only what still waits is listed.
    StateManager::I()->LoadPopup("StateOfflineAds");
    Step(30);
    EXPECT_EQ(popup->RewardsRemaining, 2);
    EXPECT_EQ(Statuses(), (std::vector<Status>{Status::WaitToViewStore, Status::WaitToViewStore}));
}

// Leaving cancels the grants still waiting for their second, so a visit left early and a second
// one grant the three rewards once each.
TEST_F(OfflineAdsScreenTest, LeavingAfterTheFirstGrantAndReturningGrantsEachRewardOnce) {
    StateOfflineAds* popup = OpenByButton();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([] { return OfflineAdsButton::ActualNumberOfRewardsReceived() == 1; }));
    StateManager::I()->ExitPopUp();
    StepSeconds(3.5);
    EXPECT_EQ(OfflineAdsButton::ActualNumberOfRewardsReceived(), 1);

    StateManager::I()->LoadPopup("StateOfflineAds");
    Step(2);
    EXPECT_EQ(popup->RewardsRemaining, 4);
    StepSeconds(4);
    EXPECT_EQ(OfflineAdsButton::ActualNumberOfRewardsReceived(), 3);
    EXPECT_EQ(OfflineAdsButton::RewardsReadyToClaim(), 0);
}

TEST_F(OfflineAdsScreenTest, AClaimAtTheNetworkWhileOpenGrantsTheWaitingRowsAndMovesThemLast) {
    StateOfflineAds* popup = OpenByButton({.unclaimed = {"u1", "u2"}});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Statuses(), (std::vector<Status>{Status::WaitToViewStore, Status::WaitToViewStore}));
    // Back online, the player opens the network's reward screen and claims both there.
    engine::Network::SetReachabilitySource({});
    const int coins = GameData::GetGem();
    StateOfflineAdsElement* first = popup->stateOfflineAdsElements[0].get();
    first->TapToViewStore();
    EXPECT_EQ(network().RewardScreens(), 1);
    ASSERT_TRUE(
        StepUntil([] { return OfflineAdsButton::ActualNumberOfRewardsReceived() == 1; }, 30));
    EXPECT_TRUE(Logged("StateOfflineAds: User claimed rewards triggered with ids: u1, u2"));
    EXPECT_TRUE(Logged("StateOfflineAds: Delay time: 2 seconds, need to update element list"));
    StepSeconds(1.2);
    EXPECT_EQ(OfflineAdsButton::ActualNumberOfRewardsReceived(), 2);
    StepSeconds(1.5);
    StepUntil([&] { return GameData::GetGem() - coins >= 50; }, 90);
    EXPECT_EQ(GameData::GetGem() - coins, 50);
    EXPECT_EQ(Statuses(), (std::vector<Status>{Status::Claimed, Status::Claimed}));
    // Laid out again with the two rows moved to the end, in their order.
    const engine::Transform* parent = first->transform().parent();
    EXPECT_EQ(parent->GetChild(parent->childCount() - 2), &first->transform());
    EXPECT_TRUE(network().UnclaimedRewardIds().empty());
}

TEST_F(OfflineAdsScreenTest, ATapOnAWaitingRowOfflineAsksToConnectInsteadOfOpeningTheNetwork) {
    StateOfflineAds* popup = OpenByButton({.unclaimed = {"u1"}});
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->askUserToConnectInternetPanel->activeSelf());
    EXPECT_TRUE(
        Click("ScreensCanvas/StateOfflineAds/Panel/Viewport/Content/StateOfflineAdsElement0/"
              "WaitToViewStore"));
    EXPECT_TRUE(popup->askUserToConnectInternetPanel->activeSelf());
    EXPECT_EQ(network().RewardScreens(), 0);
    EXPECT_TRUE(Logged("StateOfflineAdsElement TapToViewStore: Network is not available"));
    StepUntil([&] { return Logged("StateOfflineAds ObserveNetwork: False"); }, 10);
    EXPECT_TRUE(Logged("StateOfflineAds ObserveNetwork: False"));
    EXPECT_TRUE(
        Click("ScreensCanvas/StateOfflineAds/Panel/AskUserToConnectInternetPanel/ButtonOk"));
    EXPECT_FALSE(popup->askUserToConnectInternetPanel->activeSelf());
}

TEST_F(OfflineAdsScreenTest, AZeroAmountIsHiddenAndOnlyTheOtherFlies) {
    StateOfflineAds* popup =
        OpenByButton({.remote = R"({"enable":true,"provider":"PlayGap","coinInterValue":0})",
                      .claimed = {"c1"}});
    ASSERT_NE(popup, nullptr);
    StateOfflineAdsElement* row = popup->stateOfflineAdsElements[0].get();
    EXPECT_FALSE(row->coinsImage->activeSelf());
    EXPECT_FALSE(row->coinsText->gameObject().activeSelf());
    EXPECT_TRUE(row->starsImage->activeSelf());
    const int coins = GameData::GetGem(), stars = Stars();
    StepSeconds(2.5);
    EXPECT_EQ(GameData::GetGem(), coins);
    EXPECT_EQ(Stars() - stars, 120);
    EXPECT_EQ(Claims(), 1);
}

}  // namespace
}  // namespace offlineads_test
