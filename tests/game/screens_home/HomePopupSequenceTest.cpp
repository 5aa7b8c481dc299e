#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/ui/GameEventPopup.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "support/level/RunnerProbe.h"
#include "tests/support/screens/HomeProbe.h"

namespace {

using testing_support::HomeProbe;

using home_test::HomeFixture;
using testing_support::RunnerProbe;

class HomePopupSequenceTest : public HomeFixture {};

// A live event that wants to open by itself, and counts the asks and the showings.
class EagerEvent : public QVXGameEvent::GameEvent {
public:
    const GameEventInfo* type = nullptr;
    int asked = 0;
    int shown = 0;
    const GameEventInfo& GameEventType() const override { return *type; }
    void FetchConfig() override {}
    void SetData(const std::string&) override {}
    std::optional<std::string> GetData() override { return std::nullopt; }
    bool IsEnableInHomeUI() override { return true; }
    bool CheckAutoShow(int32_t) override { return ++asked, true; }
    void Show() override { ++shown; }
};

TEST_F(HomePopupSequenceTest, FirstEntryShowsOnlyTheFirstDuePopupThenTheNextListAfterItCloses) {
    // Both chests can be opened: the first list takes the level chest, the short list the star
    // chest, and after the second closing the sequence ends. Each chest is used up at its claim.
    GameData::SetStarChestProgress(1000);
    BuildHome(4);
    ASSERT_GE(SecondsUntil([] { return ChestShowing(); }), 0);
    EXPECT_FALSE(StateOpenChest::IsStarChest);
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 1);  // open, not claimed yet
    EXPECT_EQ(GameData::GetStarChestProgress(), 1000);
    EXPECT_TRUE(home->AutoShowPopupCheck());

    // Claimed; its fly-in plays and closes; the next check comes 0.4 s after home is on top.
    ASSERT_GE(SecondsUntil([&] { return HomeProbe(home)._autoShowPopupStep() == 1; }), 0);
    EXPECT_EQ(chestsClaimed, 1);
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 2);
    const double next = SecondsUntil([] { return ChestShowing() && StateOpenChest::IsStarChest; });
    EXPECT_NEAR(next, 0.4, 0.05);
    EXPECT_EQ(GameData::GetStarChestProgress(), 1000);

    ASSERT_GE(SecondsUntil([&] { return HomeProbe(home)._autoShowPopupStep() == 2; }), 0);
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
    RunSeconds(0.5);
    EXPECT_FALSE(home->AutoShowPopupCheck());
    EXPECT_EQ(chestsClaimed, 2);
    EXPECT_FALSE(ChestShowing());
}

TEST_F(HomePopupSequenceTest, ALiveEventThatWantsToOpenDoesSoAfterTheChest) {
    // The butterfly challenge is added first, yet the weekly challenge is asked first.
    EagerEvent* events[2];
    const GameEventInfo* types[] = {GameEventConstant::BUTTERFLY_CHALLENGE,
                                    GameEventConstant::WEEKLY_CHALLENGE};
    for (int i = 0; i < 2; ++i) {
        events[i] = engine::GameObject::Create("Event")->AddComponent<EagerEvent>();
        events[i]->type = types[i];
        GameEventManager::I()->AddEvent(events[i]);
    }
    EagerEvent& butterfly = *events[0];
    EagerEvent& weekly = *events[1];
    GameData::SetStarChestProgress(1000);
    BuildHome(3);
    ASSERT_GE(SecondsUntil([] { return ChestShowing(); }), 0);
    EXPECT_EQ(weekly.asked, 0) << "the chest comes first";

    ASSERT_GE(SecondsUntil([&] { return HomeProbe(home)._autoShowPopupStep() == 1; }), 0);
    RunSeconds(0.5);
    EXPECT_EQ(weekly.shown, 1);
    EXPECT_EQ(butterfly.asked, 0);
    EXPECT_EQ(butterfly.shown, 0);
    EXPECT_TRUE(home->AutoShowPopupCheck()) << "waiting for the event's popup to close";
}

// A live event whose showing puts a popup on screen through the events' popup manager, as the
// game's events do.
class EventWithPopup : public EagerEvent {
public:
    void Show() override {
        EagerEvent::Show();
        GameEventPopupManager::I()->Show(this, "Test/HomeEventPopup");
    }
};

TEST_F(HomePopupSequenceTest, ClosingALiveEventsPopupMovesTheSequenceOnUntilItEnds) {
    engine::Resources::RegisterPrefab(
        "Test/HomeEventPopup",
        engine::Prefab(
            "Test/HomeEventPopup",
            [](engine::GameObject& root) { root.AddComponent<GameEventPopup>(); }, true));
    GameEventPopupManager* popups = GameEventPopupManager::Create(nullptr, 40);
    auto* weekly = engine::GameObject::Create("Event")->AddComponent<EventWithPopup>();
    weekly->type = GameEventConstant::WEEKLY_CHALLENGE;
    GameEventManager::I()->AddEvent(weekly);
    BuildHome(3);
    ASSERT_GE(SecondsUntil([&] { return weekly->shown == 1; }), 0);
    ASSERT_EQ(popups->CurrentPopups().size(), 1u);

    // A hide request that finds nothing is raised too; the popup still shows, so nothing moves.
    popups->Hide(static_cast<QVXGameEvent::GameEvent*>(nullptr));
    RunSeconds(1);
    EXPECT_EQ(HomeProbe(home)._autoShowPopupStep(), 0);
    EXPECT_EQ(weekly->shown, 1);

    // Closed: the short list is walked 0.4 s later, and the event, still wanting to, opens again.
    popups->Hide(weekly);
    const double again = SecondsUntil([&] { return weekly->shown == 2; });
    EXPECT_NEAR(again, 0.4, 0.05);
    EXPECT_EQ(HomeProbe(home)._autoShowPopupStep(), 1);
    EXPECT_TRUE(home->AutoShowPopupCheck());

    // The second closing ends the entry's sequence, so Play is no longer swallowed.
    popups->Hide(weekly);
    ASSERT_GE(SecondsUntil([&] { return !home->AutoShowPopupCheck(); }), 0);
    EXPECT_EQ(HomeProbe(home)._autoShowPopupStep(), 2);
    EXPECT_EQ(weekly->shown, 2);
    const int plays = RunnerProbe(runner)._playCountOnThisSession();
    home->OnPlayClicked();
    EXPECT_EQ(HomeProbe(home)._playClickBlockedTimes(), 0);
    EXPECT_GE(
        SecondsUntil([&] { return RunnerProbe(runner)._playCountOnThisSession() == plays + 1; }),
        0);
}

TEST_F(HomePopupSequenceTest, SecondPopupOfAnEntryIsTheLastOne) {
    // After two popups the entry's sequence is over: a chest that is due again later in the
    // same entry waits for the next entry.
    GameData::SetStarChestProgress(1000);
    BuildHome(9);
    RunSeconds(6);
    EXPECT_EQ(chestsClaimed, 2);
    EXPECT_FALSE(home->AutoShowPopupCheck());
    // A closing after the end runs the walk again, which does nothing.
    GameData::SetStarChestProgress(1000);
    home->OnAppearAfterDismissHigherState();
    RunSeconds(1);
    EXPECT_EQ(chestsClaimed, 2);
    EXPECT_FALSE(ChestShowing());
}

TEST_F(HomePopupSequenceTest, NoLevelWonShowsNothingAndEndsAtOnce) {
    GameData::SetStarChestProgress(1000);
    BuildHome(1);
    GameData::ForceUpdateLevel(0);  // home entered before any level was won
    home->OnEnter(false);
    StepSeconds(0.1);
    EXPECT_FALSE(home->AutoShowPopupCheck());
    RunSeconds(2);
    EXPECT_EQ(chestsClaimed, 0);
    EXPECT_FALSE(ChestShowing());
}

TEST_F(HomePopupSequenceTest, CampaignMiniGameRequestOpensItsLevelList) {
    BuildHome(0);  // a new player goes straight to level 1; home is entered later
    HomeProbe(home).ForceShowFakeAdMiniGamePopup() = true;
    home->OnEnter(false);
    StepSeconds(0.5);
    EXPECT_TRUE(sm->IsPopupShowing("StateSelectFakeAdMGLevel"));
    EXPECT_FALSE(HomeProbe(home).ForceShowFakeAdMiniGamePopup());
}

TEST_F(HomePopupSequenceTest, LaterEntryPlaysTheFlyInFirstThenTheChest) {
    BuildHome(3);  // shows 4/5
    StepSeconds(0.5);
    ASSERT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "4/5");
    ASSERT_FALSE(home->AutoShowPopupCheck());

    // A level won: the clear screen's Home asks for the fly-in before home is entered.
    sm->LoadState("Game");
    StepSeconds(0.5);
    GameData::ForceUpdateLevel(4);
    StateHomeAnimation::AddAccumStarChest(40);
    StateHomeAnimation::NeedPlayAnimation(true);
    sm->LoadState("Home");
    ASSERT_GE(SecondsUntil([&] { return sm->CurrentStateName() == "Home"; }), 0);
    EXPECT_EQ(HomeProbe(home).count(), 1);
    EXPECT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "4/5");  // held for the fly-in

    // Two labels: 0.87 s + 0.2 s; the chest opens 0.25 s after the run ends.
    const double flyIn = SecondsUntil([] { return !StateHomeAnimation::NeedPlayAnimation(); });
    EXPECT_NEAR(flyIn, 1.07 + 0.02, 0.06);
    EXPECT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "5/5");
    EXPECT_EQ(StateHomeAnimation::accumStarChest(), 0);
    EXPECT_FALSE(ChestShowing());
    const double chest = SecondsUntil([] { return ChestShowing(); });
    EXPECT_NEAR(chest, 0.25, 0.05);
}

// The first Play tap during the sequence is swallowed and the second goes through, so the
// booster selection can open while the fly-in still plays. The sequence's next popup (here the
// level chest) must not open over it: it waits until the booster selection closes.
TEST_F(HomePopupSequenceTest, APopupThePlayerOpenedHoldsTheSequenceUntilItCloses) {
    engine::PlayerPrefs::SetInt("LevelChestReward", 4);  // the next chest at level 20
    claimChests = false;
    BuildHome(18);
    StepSeconds(0.5);
    ASSERT_FALSE(home->AutoShowPopupCheck());
    sm->LoadState("Game");
    StepSeconds(0.5);
    GameData::ForceUpdateLevel(19);
    StateHomeAnimation::AddAccumStarChest(40);
    StateHomeAnimation::NeedPlayAnimation(true);
    sm->LoadState("Home");
    ASSERT_GE(SecondsUntil([&] { return sm->CurrentStateName() == "Home"; }), 0);
    StepSeconds(0.3);
    ASSERT_TRUE(StateHomeAnimation::NeedPlayAnimation()) << "the fly-in still plays";
    home->OnPlayClicked();
    home->OnPlayClicked();
    ASSERT_GE(SecondsUntil([&] { return OnTop("StateBoosterSelect"); }), 0);

    RunSeconds(2);
    EXPECT_FALSE(StateHomeAnimation::NeedPlayAnimation());
    EXPECT_FALSE(ChestShowing()) << "the chest opened over the booster selection";
    EXPECT_EQ(StackNames(), std::vector<std::string>{"StateBoosterSelect"});
    EXPECT_TRUE(home->AutoShowPopupCheck());

    sm->ExitPopUp();
    EXPECT_GE(SecondsUntil([] { return ChestShowing(); }), 0)
        << "the sequence did not go on once home was on top again";
}

}  // namespace
