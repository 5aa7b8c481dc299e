// The weekly challenge as the game drives it: network time from loopback sources, the remote
// record from the local remote configuration, the event on a home panel with its companions.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeServerManager.h"
#include "game/core/ui/SafeAreaPanel.h"
#include "game/events/challenges/ChallengeCollectResult.h"
#include "game/events/challenges/ChallengeDependency.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"
#include "game/events/challenges/WeeklyChallengeGameplayIcon.h"
#include "game/events/challenges/ui/WeeklyChallengeTemplates.h"
#include "game/events/challenges/ui/WeeklyHomeButton.h"
#include "game/events/challenges/ui/WeeklyHomeRewardAnimator.h"
#include "game/events/challenges/ui/WeeklyMainPopup.h"
#include "game/events/challenges/ui/WeeklyOfferPopup.h"
#include "game/events/challenges/ui/WeeklyPopupManager.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "game/screens/level/StateGame.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace {

using namespace QVXGameEvent;
using namespace QVXGameEvent::WeeklyChallenge;
using QVXGameEvent::DynamicReward::GameEventClaimAllReward;
using QVXGameEvent::DynamicReward::GameEventFloatingReward;
using TimeServer::TimeServerManager;
namespace Prefs = GameEventPrefsExtensions;

// Seven-day seasons from 2026-12-01 with a one-day pause; checkpoints of 5, 10 and 15.
const char* kRecord =
    R"({"enable":true,"startDate":"2026-12-01","endDate":"","loop":{"type":"day","value":7,"delay":1},)"
    R"("Objects":[1],"Checkpoints":[{"name":1,"mission":5,"reward":50,"type":"C"},)"
    R"({"name":2,"mission":10,"reward":2,"type":"H"},{"name":3,"mission":15,"reward":30,"type":"DC"}]})";

// Base for the weekly tests. SetUp prepares the time servers and the configuration on disk, Build
// creates the event, and Home and Level then drive it through GameEventManager as a player's
// session would. A test calls Build first, then Home(0), and after that plays levels.
class WeeklyEvent : public events_ui::EventUiFixture {
protected:
    void SetUp() override {
        EventUiFixture::SetUp();
        // Fixes network time at 2 December 2026, 10:00, the second day of the season that starts
        // on 1 December, so the countdown tests have a known amount of time left.
        servers.emplace("Wed, 02 Dec 2026 10:00:00 GMT");
        const auto root = dataFolder / "assets/GameEvent/WeeklyChallenge/Configs";
        WriteAsset(root / "ConfigData.json", config);
        WriteAsset(root / "Theme0/ThemeData.json", R"({"doubleCollectIcon": "Icons/gold"})");
    }
    // The servers go first, while the rest of the fixture still stands, reversing the order of
    // SetUp.
    void TearDown() override {
        servers.reset();
        EventUiFixture::TearDown();
    }
    // Network time ready, the record published, the event on a home panel.
    void Build(const std::string& record = kRecord) {
        StartNetworkTimeAndPublish(R"({"events":[{"key":"WC","type":"collectobject"}]})", "WC",
                                   record);
        // A fatal assertion inside a helper returns from that helper alone, so Build has to look
        // for the failure itself before it goes on with an unpublished record.
        if (HasFatalFailure()) return;
        panel = GameEventClaimAllReward::Create(nullptr, 50);
        GameEventFloatingReward::Create(nullptr, 60);
        auto* canvas = engine::GameObject::CreateUI("Home");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        // The event is placed on the home canvas before the configuration is fetched, so it is
        // there to receive its record.
        event = WeeklyChallengeTemplates::AddToHome(*canvas->rectTransform(), canvas->transform());
        ASSERT_TRUE(GameEventManager::FetchConfig());
        Step();
    }
    // Visits are counted by the test: 0 is the first visit of a run, and later numbers are returns
    // from a level. The number matters, since the automatic popups treat the first visit
    // differently.
    void Home(int visit = 1) { GameEventManager::I()->OnEnterHome(visit); }
    // A level: started, `taken` objects collected, then won or lost.
    void Level(int taken, bool win = true) {
        // Each object is one OnMatch message, sent with an empty body because no screen position
        // is needed here. With taken at 0 the level starts and ends with nothing collected.
        GameEventManager::I()->OnPlayGame();
        nlohmann::json message = nlohmann::json::object();
        for (int i = 0; i < taken; ++i)
            GameEventManager::I()->SendMessage(GameEventFunction::WeeklyChallenge::OnMatch,
                                               message);
        if (win)
            GameEventManager::I()->OnCompleteLevel();
        else
            GameEventManager::I()->OnLevelFail();
    }
    // Dereferences the event and its manager, so it is valid only after Build.
    CheckPointManager& Track() { return *event->checkPointManager; }
    // Pairs as the event reports them, counted from 1: the first checkpoint filled and the one now
    // in progress. Filling checkpoint 1 gives {1, 2}; filling 1 and 2 together gives {1, 3}.
    std::vector<std::pair<int, int>> reached;
    // Records from the moment of the call. Called before Home(0) it also catches the {0, 1} of a
    // new season; called after, that pair is left out.
    void ListenReached() {
        WeeklyChallengeGameEvent::OnNewCheckPointReach().AddListener(
            [this](int32_t a, int32_t b) { reached.emplace_back(a, b); });
    }

    // Tuning shared by the weekly tests; WeeklyOffer extends this text instead of repeating it. In
    // the raw string the tutorial's line break is an escaped backslash followed by n, so the JSON
    // value holds those two characters, and the event has to turn them into a real line break.
    const std::string config =
        R"({"startLevel": 5, "minObjectsSpawnPerLevel": 2, "maxObjectsSpawnPerLevel": 5,)"
        R"( "autoShowForNewInstallOnly": true, "doubleCollectInfo": {"fullName": "DCExpiry",)"
        R"( "abbreviatedName": "DC"}, "tutorialText": "Tap\\nthe stars"})";
    // Optional so that SetUp decides when the servers start and TearDown can end them before the
    // base fixture is taken down.
    std::optional<events_ui::LoopbackTimeServers> servers;
    // Both pointers stay null until Build has run.
    WeeklyChallengeGameEvent* event = nullptr;
    GameEventClaimAllReward* panel = nullptr;
};

TEST_F(WeeklyEvent, ALevelCarriesTheFirstCheckpointsTargetAndAnswersTheBoard) {
    Build();
    Home(0);
    ASSERT_TRUE(event->IsEnable());
    ASSERT_TRUE(event->IsEnableInHomeUI());
    EXPECT_TRUE(event->InHomeButton->activeSelf());
    GameEventManager::I()->OnPlayGame();
    EXPECT_EQ(event->SpawnObjectCount(), 5) << "the first checkpoint's target";
    EXPECT_TRUE(event->CanShowGameplayIcon());
    // Starts at -1, a value no correct answer has, so a callback that never came cannot pass for a
    // count of 0.
    int count = -1, taken = -1;
    GPoolManager::Template objectTemplate;
    bool show = false;
    std::string text;
    // The event answers through two callbacks: one with the number of objects, their template and
    // the number already taken, the other with the tutorial's flag and text.
    const LevelDataRequest request{[&](int32_t c, GPoolManager::Template t, int32_t a) {
                                       count = c;
                                       objectTemplate = t;
                                       taken = a;
                                   },
                                   [&](bool s, std::string t) {
                                       show = s;
                                       text = t;
                                   }};
    event->GetLevelData(request);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(objectTemplate);
    EXPECT_TRUE(show);
    EXPECT_EQ(text, "Tap\nthe stars");
    event->GetLevelData(request);
    // show was true after the first request, so reading false here also proves that the second
    // callback is called again and not just skipped.
    EXPECT_FALSE(show) << "the tutorial is offered once";
    EXPECT_EQ(Prefs::GetInt(event->Prefs(), "didShowTut"), 1);
    // The level's save keeps the count for a resumed level.
    EXPECT_EQ(UserProgress::Instance().TempObject(), 5);
    // The host stands at level 7, so the level being played is the next one, 8.
    EXPECT_EQ(UserProgress::Instance().TempLevel(), 8);
}

// The played level is 8, so a start level of 20 keeps the event out of it. The file is replaced
// before Build, as tuning written after the first home visit would come too late.
TEST_F(WeeklyEvent, NoObjectsBelowTheStartLevelOrOffline) {
    // The tuning is read at the first home visit.
    WriteAsset(dataFolder / "assets/GameEvent/WeeklyChallenge/Configs/ConfigData.json",
               R"({"startLevel": 20, "doubleCollectInfo": {"abbreviatedName": "DC"}})");
    Build();
    Home(0);
    GameEventManager::I()->OnPlayGame();
    EXPECT_FALSE(event->CanShowGameplayIcon());
    int count = -1;
    // No tutorial callback is given, so this path must do without it. The count still has to be
    // delivered: 0 replaces the -1, which tells the board to place nothing.
    event->GetLevelData({[&](int32_t c, GPoolManager::Template, int32_t) { count = c; }, nullptr});
    EXPECT_EQ(count, 0);
}

TEST_F(WeeklyEvent, WinsFillOneThenTwoCheckpointsWithTheirEvents) {
    Build();
    // Attached before the first home visit because that visit starts the season's track and raises
    // {0, 1}.
    ListenReached();
    Home(0);
    EXPECT_EQ(reached, (std::vector<std::pair<int, int>>{{0, 1}})) << "a new season's track";
    reached.clear();
    Level(5);  // the first checkpoint exactly
    EXPECT_EQ(reached, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(Track().GetCheckPointByIndex(0)->IsAvailable);
    // The index counts from 0 while the reported pairs count from 1, so index 1 is the checkpoint
    // called 2 in the pair above.
    EXPECT_EQ(Track().CurrentCheckPointIndex(), 1);
    EXPECT_EQ(Prefs::GetInt(event->Prefs(), "count_level_to_show_weekly_offer"), 1);
    // The running count is cleared by the win, while the next value keeps the 5 for the screens
    // that show the finished level's result.
    EXPECT_EQ(event->CurrentObjectCount(), 0);
    EXPECT_EQ(event->CurrentObjectCollectedForGameEventElement(), 5) << "kept for the level end";

    // 24 fill checkpoint 2 (10) and leave 14 of 15 in checkpoint 3.
    reached.clear();
    // Checkpoint 2 takes 10 of the 24, and the other 14 carry over into checkpoint 3, one short of
    // its 15.
    event->CheatIncreaseProgress(24);
    EXPECT_EQ(reached, (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_EQ(Track().CurrentCheckPoint()->Progress().Current(), 14);

    reached.clear();
    // One object makes 14 + 1 = 15. No checkpoint follows, so the pair is {3, 3} instead of
    // pointing past the end.
    Level(1);
    EXPECT_EQ(reached, (std::vector<std::pair<int, int>>{{3, 3}})) << "the last reaches the end";
    EXPECT_TRUE(Track().IsComplete());
    // Saved: every checkpoint reached, none claimed.
    const auto& status = UserProgress::Instance().CheckPointsStatus();
    // Fatal, because the loop below would pass on an empty list.
    ASSERT_EQ(status.size(), 3u);
    for (const auto& s : status) EXPECT_TRUE(s.available && !s.claimed);
}

TEST_F(WeeklyEvent, FillingTwoCheckpointsAtOnceRaisesOneRange) {
    Build();
    Home(0);
    ListenReached();
    // 15 is exactly 5 + 10, so two checkpoints fill and the third becomes current with nothing in
    // it. Listeners get one pair for the whole step, not one per checkpoint, and must handle a
    // range.
    event->CheatIncreaseProgress(15);  // checkpoints 1 and 2 in one level
    EXPECT_EQ(reached, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_TRUE(Track().GetCheckPointByIndex(0)->IsAvailable);
    EXPECT_TRUE(Track().GetCheckPointByIndex(1)->IsAvailable);
    EXPECT_EQ(Track().CurrentCheckPointIndex(), 2);
    EXPECT_TRUE(event->NeedToBackHome()) << "two checkpoints wait for the home animation";
}

// Two saved numbers are at work: how many objects the level carries and how many were taken. A
// loss clears the second and keeps the first, so the retry has the same 5 objects but starts
// counting at 0.
TEST_F(WeeklyEvent, ALostLevelKeepsItsCountAndARetryResumesIt) {
    Build();
    Home(0);
    int restored = 0, failed = 0;
    WeeklyChallengeGameEvent::NotifyRestoreGame().AddListener([&] { ++restored; });
    WeeklyChallengeGameEvent::NotifyFailGame().AddListener([&] { ++failed; });
    Level(3, false);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(event->CurrentObjectCount(), 0);
    EXPECT_EQ(Track().CurrentCheckPoint()->Progress().Current(), 0) << "a loss counts nothing";
    EXPECT_EQ(UserProgress::Instance().TempObject(), 5);
    EXPECT_EQ(UserProgress::Instance().TempObjectCollectedInLevel(), 0);

    GameEventManager::I()->OnPlayGame();
    // Starting a level after a loss counts as a restore and raises the same notice as resuming a
    // saved one.
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(event->SpawnObjectCount(), 5) << "the retry carries the same objects";
    EXPECT_EQ(event->CurrentObjectCount(), 0);

    // A saved level comes back with what was taken.
    nlohmann::json message = nlohmann::json::object();
    // Called on the event directly; the save and the restore below go through the manager.
    event->OnMatch(message);
    event->OnMatch(message);
    GameEventManager::I()->OnSaveCurrentGame();
    EXPECT_EQ(UserProgress::Instance().TempObjectCollectedInLevel(), 2);
    GameEventManager::I()->OnRestorePreviousGame();
    // Unlike the retry after a loss, a resumed level brings back the 2 objects that were taken
    // when it was saved.
    EXPECT_EQ(event->CurrentObjectCount(), 2);
    EXPECT_EQ(restored, 2);
}

// The bonus is fixed at the first level after a home visit and then held until the next visit, so
// a booster that ends in between does not change a series of levels.
TEST_F(WeeklyEvent, DoubleCollectAtTheFirstLevelCountsTwiceUntilTheNextVisit) {
    Build();
    Home(0);
    Level(5);  // checkpoint 1 filled, 1 is current with 0 of 10
    Home(1);
    // DC is the abbreviated name in the fixture's tuning, the key under which the event looks for
    // its booster.
    WeeklyChallenge::TimeBoosterData::ExtendExpireTime("DC", 30);
    Level(2);
    EXPECT_EQ(event->MultiplyBonus(), 2);
    // Two objects at double value give 2 * 2 = 4.
    EXPECT_EQ(Track().CurrentCheckPoint()->Progress().Current(), 4);
    WeeklyChallenge::TimeBoosterData::
        Clear();  // the booster ends before the next level of the same visit
    // The booster is gone, but the visit is the same, so one object still adds 2 and 4 becomes 6.
    Level(1);
    EXPECT_EQ(Track().CurrentCheckPoint()->Progress().Current(), 6) << "still doubled";
    // A new visit reads the booster again and finds none: the next object counts once, 6 + 1 = 7.
    Home(2);
    Level(1);
    EXPECT_EQ(event->MultiplyBonus(), 1);
    EXPECT_EQ(Track().CurrentCheckPoint()->Progress().Current(), 7);
}

// The offer counts won levels, not objects, so an empty win moves it on while the track stays
// where it was and no checkpoint notice is raised.
TEST_F(WeeklyEvent, AWinWithNothingTakenCountsOnlyTowardTheOffer) {
    Build();
    Home(0);
    ListenReached();
    Level(0);
    EXPECT_TRUE(reached.empty());
    EXPECT_EQ(Track().CurrentCheckPoint()->Progress().Current(), 0);
    EXPECT_EQ(Prefs::GetInt(event->Prefs(), "count_level_to_show_weekly_offer"), 1);
}

TEST_F(WeeklyEvent, CountdownTexts) {
    Build();
    Home(0);
    // Season 1 runs 2026-12-01 to 12-08 (then one day's pause).
    struct Case {
        engine::DateTime now;
        std::string text;
    };
    // The season ends on 8 December at 00:00. From the 2nd at 10:00 that is 5 days and 14 hours.
    // Seconds are cut off, not rounded: 90 seconds read 01m, and the last second, which has no
    // full minute left, already reads as ended.
    const std::vector<Case> cases{
        {engine::DateTime(2026, 12, 2, 10, 0, 0), "5d 14h 00m"},
        {engine::DateTime(2026, 12, 7, 23, 58, 30), "0d 00h 01m"},
        {engine::DateTime(2026, 12, 7, 23, 59, 59), "CHALLENGE ENDED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(event->TimeLeftText(c.now), c.text);
    }
    engine::ui::Text text;
    event->UpdateTimeLeft(&text);
    EXPECT_EQ(text.text, event->TimeLeftText(TimeServerManager::CurrentDateTime()));
    // rfind with position 0 tests the start of the text. The hours are left open beyond their
    // first digit because the clock runs on during the test, and 14h may already have become 13h.
    EXPECT_EQ(text.text.rfind("5d 1", 0), 0u) << text.text;
    // While the application is paused the label must be left alone, so a marker text is written to
    // see whether an update touches it.
    event->OnApplicationPause(true);
    text.text = "kept";
    event->UpdateTimeLeft(&text);
    EXPECT_EQ(text.text, "kept") << "not rewritten while paused";
}

// Follows a reward from the track to the player: the return home finds an animation waiting, the
// animation leads to the claim-all panel, and the tap on its button grants the reward. The
// callback given to the home check reports the end of the whole chain.
TEST_F(WeeklyEvent, TheHomeVisitAnimatesThenGrantsTheReachedRewards) {
    Build();
    Home(0);
    Level(5);
    Home(1);
    ASSERT_TRUE(event->homeRewardAnimator->IsAnimationPending());
    ASSERT_EQ(event->CheckPointToClaim().size(), 1u);
    bool done = false;
    // The callback lets the home screen go on with its next step, so it has to come even though a
    // panel waits for the player in between.
    GameEventManager::I()->CheckRewardsOnButtonAtHome([&] { done = true; });
    EXPECT_TRUE(event->homeRewardAnimator->IsAnimating());
    StepSeconds(4);
    EXPECT_TRUE(panel->IsShowing()) << "the claim-all panel follows the animation";
    // Gives the panel time to open before its button is tapped.
    StepSeconds(0.3);
    ASSERT_TRUE(Click("GameEventClaimAllReward/ButtonClaim"));
    StepSeconds(1.5);
    EXPECT_TRUE(done);
    ASSERT_FALSE(host->granted.empty());
    EXPECT_EQ(host->granted.back().rewards, (GameEventRewards{{"C", 50}}));
    // The claim is checked twice, on the live track and in the saved progress: if the save missed
    // it, the reward could be offered again after a restart.
    EXPECT_TRUE(Track().GetCheckPointByIndex(0)->IsClaimed);
    EXPECT_TRUE(UserProgress::Instance().CheckPointsStatus()[0].claimed);
}

TEST_F(WeeklyEvent, TheCollectResultShowsTheLevelsCount) {
    Build();
    Home(0);
    auto* go = engine::GameObject::CreateUI("CollectResult");
    // The layout element is added before the result component, which shares its object.
    go->AddComponent<engine::ui::LayoutElement>();
    auto* result = go->AddComponent<ChallengeCollectResult<0, WeeklyChallengeGameEvent>>();
    // Three objects do not fill the first checkpoint, and the win has already cleared the running
    // count, so x3 must come from the count kept for the level's end.
    Level(3);
    EXPECT_TRUE(result->OnShow());
    ASSERT_NE(result->Icon(), nullptr);
    EXPECT_EQ(result->Icon()->quantity->text, "x3");
}

}  // namespace

namespace {

// The track's views as the main popup places them.
TEST_F(WeeklyEvent, TheTrackViewsShowPlaceStateAndReward) {
    // A copy of the record in which checkpoint 2 pays time. The searched text must match the
    // record letter for letter: otherwise find returns npos, and replace throws.
    std::string record = kRecord;
    const std::string hint = R"("reward":2,"type":"H")";
    record.replace(record.find(hint), hint.size(), R"("reward":90,"type":"ETime")");
    Build(record);
    Home(0);
    Level(5);  // checkpoint 1 reached, checkpoint 2 current
    // Claimed without the home animation, so the first view can be checked in its collected state.
    Track().GetCheckPointByIndex(0)->SetClaim();
    auto* container = engine::GameObject::CreateUI("Container");
    Track().PopulateUiWitchCheckPoints<CheckPointMono>(&container->transform());
    ASSERT_EQ(container->transform().childCount(), 3);
    struct Row {
        bool line, upper, lower, collected, locked;
        std::string badge;
    };
    // The poles mark the ends of the track, upper on the first view and lower on the last, and the
    // last has no separating line. Checkpoint 1 is claimed, 2 is in progress and so neither
    // collected nor locked, and 3 is still locked.
    const std::vector<Row> rows{{true, true, false, true, false, "1"},
                                {true, false, false, false, false, "2"},
                                {false, false, true, false, true, "3"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* view =
            container->transform().GetChild(i)->gameObject().GetComponent<CheckPointMono>();
        ASSERT_NE(view, nullptr);
        const Row& r = rows[static_cast<size_t>(i)];
        EXPECT_EQ(view->checkPointSeparateLine->activeSelf(), r.line);
        EXPECT_EQ(view->upperPole->activeSelf(), r.upper);
        EXPECT_EQ(view->lowerPole->activeSelf(), r.lower);
        EXPECT_EQ(view->subObjects[0]->gameObject().activeSelf(), r.collected);
        EXPECT_EQ(view->subObjects[1]->gameObject().activeSelf(), r.locked);
        EXPECT_EQ(view->subObjects[2]->gameObject().activeSelf(), i == 1)
            << "the glow only on the checkpoint in progress";
        EXPECT_EQ(view->checkPointIndexText->text, r.badge);
    }
    auto* timed = dynamic_cast<CheckPointDisplayedRewardItem*>(container->transform()
                                                                   .GetChild(1)
                                                                   ->gameObject()
                                                                   .GetComponent<CheckPointMono>()
                                                                   ->rewardItem.get());
    // The cast gives null if the reward was built as another type, so this stops the test before
    // the pointer is used.
    ASSERT_NE(timed, nullptr);
    // This view does not use the hour format of the other reward texts, where 90 minutes would
    // read 1h30m.
    EXPECT_EQ(timed->timeQuantity->text, "90m") << "minutes stay minutes";
    EXPECT_TRUE(timed->clock->activeSelf());
    EXPECT_FALSE(timed->quantityFrame->activeSelf());
    auto* booster = dynamic_cast<CheckPointDisplayedRewardItem*>(container->transform()
                                                                     .GetChild(2)
                                                                     ->gameObject()
                                                                     .GetComponent<CheckPointMono>()
                                                                     ->rewardItem.get());
    // Checkpoint 3 pays DC, which is marked by the double-collect tag and keeps its 30 in the
    // ordinary quantity text.
    EXPECT_TRUE(booster->doubleCollectTag->activeSelf());
    EXPECT_EQ(booster->normalQuantity->text, "30");
    EXPECT_EQ(Track().CurrentCheckPointView(),
              container->transform().GetChild(1)->gameObject().GetComponent<CheckPointMono>());

    Track().DeSpawnAllCheckPoint();
    EXPECT_EQ(container->transform().childCount(), 0) << "back to the pool";
}

}  // namespace

namespace {

TEST_F(WeeklyEvent, TappingTheHomeButtonOpensTheMainPopupWithTheTrack) {
    // The framework's popup manager is created before Build, so it exists by the time the event
    // needs to show a popup.
    GameEventPopupManager::Create(nullptr, 40);
    Build();
    Home(0);
    Level(5);
    Home(1);
    ASSERT_NE(event->GetHomeButton(), nullptr);
    EXPECT_TRUE(event->GetHomeButton()->gameObject().activeInHierarchy());
    // Checkpoint 1 is already full in the data, but the button keeps the state from before the
    // level until the animation has played.
    EXPECT_EQ(event->GetHomeButton()->GetUiProgressMono()->numericalProgress->text, "0/5")
        << "the bar fills in the home animation";
    ASSERT_TRUE(Click("Home/WeeklyChallengeButton"));
    Step(3);
    const auto& open = event->popupManager->CurrentPopups();
    // Fatal, because the next lines read the first element.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->PopupId(), PopupID::Main);
    auto* main = dynamic_cast<MainPopup*>(open[0].get());
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsDataSet());
    EXPECT_EQ(main->checkPointContainer->childCount(), 3);
    // A second request for a popup that is already open must not add another copy to the list.
    event->popupManager->ShowPopup(PopupID::Main);
    EXPECT_EQ(event->popupManager->CurrentPopups().size(), 1u) << "one of each";

    // A closed popup is pooled and not destroyed, which is why main can still be read afterwards
    // to see that its container is empty.
    main->Close();
    EXPECT_TRUE(event->popupManager->CurrentPopups().empty());
    EXPECT_EQ(main->checkPointContainer->childCount(), 0) << "the views went back to the pool";
}

// The order of the calls matters: a check that finds something to show also stores keys and
// updates what was shown, so the same arguments can give another answer later, as (8, 1) and (25,
// 1) do here with different states behind them.
TEST_F(WeeklyEvent, AutoShowRulesAndTheirKeys) {
    Build();
    Home(0);
    PopupManager& popups = *event->popupManager;
    const auto has = [&](const char* key) { return Prefs::HasKey(event->Prefs(), key); };
    // Level 8 is past the start level 5 and the tuning shows only to new installs: the first
    // rule is skipped, the daily one opens the notification on the first visit of the run.
    EXPECT_FALSE(popups.CheckAutoShow(4, 0)) << "below the start level";
    EXPECT_FALSE(has("auto_show_notification_start_level"));
    // The first argument is the level, the second the visit. The daily rule needs visit 0, which
    // is why the same level at visit 1 gives false two lines on.
    EXPECT_TRUE(popups.CheckAutoShow(8, 0));
    EXPECT_EQ(popups.PopupToAutoShow(), PopupID::Notification);
    EXPECT_FALSE(popups.CheckAutoShow(8, 1)) << "later visits of the run";
    // At the start level itself the first rule applies on a later visit too. It stores its key as
    // it fires.
    EXPECT_TRUE(popups.CheckAutoShow(5, 1)) << "exactly the start level: the first rule";
    EXPECT_TRUE(has("auto_show_notification_start_level"));
    EXPECT_FALSE(popups.CheckAutoShow(8, 1)) << "a notification was shown";
    // The offer from its level on: once by its own key, then once a day.
    EXPECT_FALSE(popups.CheckAutoShow(24, 1));
    // The tuning here names no offer level, so 25 is the built-in value, and 24 just above it is
    // still too low.
    EXPECT_TRUE(popups.CheckAutoShow(25, 1));
    EXPECT_EQ(popups.PopupToAutoShow(), PopupID::Offer);
    EXPECT_TRUE(has("auto_show_weekly_offer"));
    // Stamps the offer as run today, as entering the popup would. Both the offer and the
    // notification need the stamp, or one of them could still open at level 25.
    WeeklyChallenge::TimeFromEventHelper::OnEventExecute(
        "auto_show_weekly_offer");  // the offer was entered
    WeeklyChallenge::TimeFromEventHelper::OnEventExecute("auto_show_notification");
    EXPECT_FALSE(popups.CheckAutoShow(25, 1)) << "entered today";
}

}  // namespace

namespace {

// Three questions decide the look: whether there is a connection, whether the level is high enough
// and whether the event runs. A finished track comes before the connection, as the done rows look
// the same online and offline.
TEST_F(WeeklyEvent, TheHomeButtonsLookByConnectionLevelAndTrack) {
    Build();
    Home(0);
    HomeButton& b = *event->GetHomeButton();
    CheckPointManager& track = Track();
    enum Look { Hidden, Available, Offline, Completed, Locked, NoInternet };
    struct Case {
        const char* name;
        bool connected, levelAvailable, running, done;
        Look look;
    };
    // The rows with done set must stay last: they fill and claim the shared track, and nothing in
    // the loop undoes that for a following row.
    const std::vector<Case> cases{
        {"online, running", true, true, true, false, Available},
        {"online, not running", true, true, false, false, Hidden},
        {"online, locked", true, false, true, false, Locked},
        {"online, locked, not running", true, false, false, false, Hidden},
        {"offline, running", false, true, true, false, Offline},
        {"offline, locked", false, false, true, false, NoInternet},
        // Every checkpoint claimed from here on.
        {"online, done", true, true, true, true, Completed},
        {"offline, done", false, true, true, true, Completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A Hidden row leaves the button switched off, so it is switched on again before each row
        // to start from the same state.
        b.gameObject().SetActive(true);
        if (c.done)
            for (auto& cp : track.GetCheckpointsList()) {
                cp.SetFull();
                cp.SetClaim();
            }
        b.UpdateUi(c.connected, c.levelAvailable, c.running, false, track);
        EXPECT_EQ(b.gameObject().activeSelf(), c.look != Hidden);
        // Hidden says nothing about the parts inside the button, so they are not checked.
        if (c.look == Hidden) continue;
        EXPECT_EQ(b.availableUiGroup->activeSelf(), c.look == Available || c.look == Offline);
        EXPECT_EQ(b.offlineIndicator->activeSelf(), c.look == Offline);
        EXPECT_EQ(b.timerUiGroup->activeSelf(), c.look == Available);
        EXPECT_EQ(b.Button()->interactable(), c.look == Available);
        // The unlock text takes its number from startLevel in the tuning, which is 5. Available
        // and Offline have no message, so the null pointer skips the text check for them.
        const char* message = c.look == Completed    ? "CHALLENGE COMPLETED"
                              : c.look == NoInternet ? "NO INTERNET"
                              : c.look == Locked     ? "UNLOCK AT\nLEVEL 5"
                                                     : nullptr;
        if (message) {
            EXPECT_EQ(b.textLevelToUnlock->text, message);
        }
    }
}

}  // namespace

namespace {

// The offer from level 8 on (the host's level 7 plays level 8), with a home and a shop slot.
class WeeklyOffer : public WeeklyEvent {
protected:
    void SetUp() override {
        WeeklyEvent::SetUp();
        std::string tuning = config;
        // Inserts the two offer settings before the closing brace of the shared tuning, so the
        // rest stays as in the base fixture. The file written by the base SetUp is then replaced,
        // before any test calls Build.
        tuning.insert(tuning.rfind('}'), R"(, "startOfferLevel": )" + std::to_string(offerLevel) +
                                             R"(, "levelsToShowWeeklyOffer": 3)");
        WriteAsset(dataFolder / "assets/GameEvent/WeeklyChallenge/Configs/ConfigData.json", tuning);
    }
    // Adds both slots to the home canvas and enters home before showing them, the order in which
    // the tests below expect registration to happen. The frames at the end let the slots finish
    // it.
    void BuildWithSlots() {
        Build();
        if (HasFatalFailure()) return;
        engine::Transform& home = *engine::GameObject::Find("Home")->rectTransform();
        homeSlot = WeeklyChallengeTemplates::AddOfferButton(home, OfferButtonType::InHome,
                                                            {0, 0.5f}, {132, -700}, {150, 150});
        shopSlot = WeeklyChallengeTemplates::AddOfferButton(home, OfferButtonType::InShop,
                                                            {0.5f, 0}, {0, 300}, {900, 200});
        Home(0);
        // The hosts show their nodes on entry; the nodes register with the challenge then.
        homeSlot->OnShow();
        shopSlot->OnShow();
        Step(2);
    }
    // Finds the open offer among the current popups and returns null if there is none, so callers
    // assert on the result before using it.
    OfferPopup* OpenOffer() {
        const auto& open = event->popupManager->CurrentPopups();
        for (const auto& p : open)
            if (p && p->PopupId() == PopupID::Offer) return dynamic_cast<OfferPopup*>(p.get());
        return nullptr;
    }
    // Read in SetUp, so a derived fixture has to change it in its constructor; a change in the
    // test body would come after the file was written.
    int offerLevel = 8;
    WeeklyChallengeOfferButtonGeneral* homeSlot = nullptr;
    WeeklyChallengeOfferButtonGeneral* shopSlot = nullptr;
};

TEST_F(WeeklyOffer, TheSlotsShowTheirButtonsAndATapOpensTheOfferOnce) {
    GameEventPopupManager::Create(nullptr, 40);
    BuildWithSlots();
    for (auto* slot : {homeSlot, shopSlot}) {
        SCOPED_TRACE(slot->gameObject().name());
        EXPECT_TRUE(slot->Initialized());
        ASSERT_NE(slot->Instance(), nullptr);
        EXPECT_TRUE(slot->Instance()->activeSelf());
        // A slot with ignoreLayout set takes no room in its row, so this must be off exactly while
        // a button is visible.
        EXPECT_FALSE(slot->layoutElement->ignoreLayout) << "shown buttons take their place";
    }
    EXPECT_NE(homeSlot->Instance()->GetComponent<OfferButton>(), nullptr);
    EXPECT_NE(shopSlot->Instance()->GetComponent<ShopButton>(), nullptr);

    // The click path contains the instance's own name, since the button is created from a template
    // at run time.
    ASSERT_TRUE(Click("WeeklyChallengeShopButton/" + shopSlot->Instance()->name() + "/ButtonOpen"));
    OfferPopup* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(Click("WeeklyChallengeOfferButton/" + homeSlot->Instance()->name()));
    EXPECT_EQ(event->popupManager->CurrentPopups().size(), 1u) << "one offer open";
    // The sizes are compared first, because the next line reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(offer->rewardItems.size(), offer->offerReward.size());
    EXPECT_EQ(offer->rewardItems[0]->textQuantity->text, "+500") << "the lines are shown";
}

class WeeklyOfferOneLevelLater : public WeeklyOffer {
protected:
    // GoogleTest builds the fixture before it calls SetUp, so 9 is in place when the tuning is
    // written. The level being played is 8, one below it.
    WeeklyOfferOneLevelLater() { offerLevel = 9; }
};

TEST_F(WeeklyOfferOneLevelLater, BelowTheOfferLevelTheSlotsStayHiddenAndTakeNoPlace) {
    BuildWithSlots();
    for (auto* slot : {homeSlot, shopSlot}) {
        SCOPED_TRACE(slot->gameObject().name());
        // Registration and visibility are separate: a hidden slot is fully set up but has no
        // button object yet, so code that uses Instance must allow for null here.
        EXPECT_TRUE(slot->Initialized()) << "registered and given its template";
        EXPECT_EQ(slot->Instance(), nullptr);
        EXPECT_TRUE(slot->layoutElement->ignoreLayout);
    }
}

TEST_F(WeeklyOffer, AnInactiveSlotSetsItselfUpOnlyWhenShownActive) {
    Build();
    engine::Transform& home = *engine::GameObject::Find("Home")->rectTransform();
    auto* slot = WeeklyChallengeTemplates::AddOfferButton(home, OfferButtonType::InHome, {0, 0.5f},
                                                          {132, -700}, {150, 150});
    Home(0);
    slot->gameObject().SetActive(false);
    // Showing an inactive slot does nothing, not even a delayed setup; the slot has to be shown
    // again once it is active.
    slot->OnShow();
    EXPECT_FALSE(slot->Initialized());
    slot->gameObject().SetActive(true);
    slot->OnShow();
    EXPECT_TRUE(slot->Initialized());
    ASSERT_NE(slot->Instance(), nullptr);
    // Hiding keeps the button object and switches it off, and the slot gives up its place in the
    // layout.
    slot->WeeklyChallengeCallHide();
    EXPECT_FALSE(slot->Instance()->activeSelf());
    EXPECT_TRUE(slot->layoutElement->ignoreLayout);
}

// The host may show its slots before the challenge has published its popup manager: the slot
// keeps asking each frame and registers on the first frame the asset is ready.
TEST_F(WeeklyOffer, ASlotRegistersOnlyOnceThePopupManagerAssetIsReady) {
    GameEventPopupManager::Create(nullptr, 40);
    Build();
    engine::Transform& home = *engine::GameObject::Find("Home")->rectTransform();
    auto* slot = WeeklyChallengeTemplates::AddOfferButton(home, OfferButtonType::InHome, {0, 0.5f},
                                                          {132, -700}, {150, 150});
    Home(0);
    // Load returns a reference to the object the slot watches, so clearing its flag here puts the
    // slot back before the point where the popup manager is published.
    auto& dependency = ChallengeDependency<PopupManager>::Load(
        FolderPathExtensions::GetConfigFilePath(*event, "Shared/PopupManagerDependency"));
    ASSERT_TRUE(dependency.Initialized());
    // The challenge has already set this flag in Build and Home, so it is withdrawn to recreate
    // the waiting state.
    dependency.Initialized(false);
    slot->OnShow();
    Step(5);
    slot->OnShow();  // shown again while it waits: still one wait
    Step(5);
    EXPECT_FALSE(slot->DidSetup());
    EXPECT_FALSE(slot->Initialized()) << "not registered, so given no template";
    EXPECT_EQ(slot->Instance(), nullptr);

    // No further OnShow is needed: the wait started by the earlier calls notices the flag within
    // the next frames.
    dependency.Initialized(true);
    Step(2);
    EXPECT_TRUE(slot->DidSetup());
    EXPECT_TRUE(slot->Initialized());
    ASSERT_NE(slot->Instance(), nullptr);
    EXPECT_FALSE(slot->layoutElement->ignoreLayout);
    ASSERT_TRUE(Click("WeeklyChallengeOfferButton/" + slot->Instance()->name()));
    EXPECT_NE(OpenOffer(), nullptr) << "the button reaches the popup manager it waited for";
}

TEST_F(WeeklyOffer, EnteringResetsItsGatesAndTakingGrantsEveryLine) {
    GameEventPopupManager::Create(nullptr, 40);
    Build();
    Home(0);
    GameEventPrefs& prefs = event->Prefs();
    // Three wins without objects reach levelsToShowWeeklyOffer, which is 3, and leave the track
    // unchanged.
    for (int i = 0; i < 3; ++i) Level(0);
    ASSERT_EQ(Prefs::GetInt(prefs, "count_level_to_show_weekly_offer"), 3);
    event->popupManager->ShowPopup(PopupID::Offer);
    OfferPopup* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    // Opening the offer closes both ways to it: the count of levels is removed and today's date is
    // stamped. That is why the check at the offer level 8 finds nothing to show.
    EXPECT_FALSE(Prefs::HasKey(prefs, "count_level_to_show_weekly_offer"));
    EXPECT_FALSE(WeeklyChallenge::TimeFromEventHelper::MeetConditionToExecuteNextEvent(
        "auto_show_weekly_offer"))
        << "stamped today";
    EXPECT_FALSE(event->popupManager->CheckAutoShow(8, 1)) << "neither gate is open";

    // Kinds this fixture knows: the lines granted are the popup's own, whatever they are.
    offer->offerReward = {{"C", 120}, {"H", 3}};
    Step(2);
    // The lines are replaced after the popup was opened, so the grant has to read them at the
    // moment of the tap.
    ASSERT_TRUE(Click(offer->gameObject().name() + "/SafeArea/Panel/ButtonTake"));
    EXPECT_TRUE(event->popupManager->CurrentPopups().empty()) << "the offer closed";
    // The claim-all panel opens after the offer has closed, and the grant itself waits for the
    // second tap, on that panel.
    StepSeconds(0.5);
    ASSERT_TRUE(panel->IsShowing());
    ASSERT_TRUE(Click("GameEventClaimAllReward/ButtonClaim"));
    StepSeconds(1.5);
    ASSERT_FALSE(host->granted.empty());
    EXPECT_EQ(host->granted.back().rewards, (GameEventRewards{{"C", 120}, {"H", 3}}));
}

TEST_F(WeeklyOffer, TheButtonsCountdownsFollowHomeAndLevels) {
    BuildWithSlots();
    WeeklyChallenge::ChallengeTimer& home =
        *homeSlot->Instance()->GetComponent<OfferButton>()->timer;
    WeeklyChallenge::ChallengeTimer& shop =
        *shopSlot->Instance()->GetComponent<ShopButton>()->timer;
    EXPECT_TRUE(home.IsUpdating());
    EXPECT_TRUE(shop.IsUpdating());
    // Starting the level stops the home countdown, and winning does not restart it; that takes the
    // next home visit.
    Level(0);  // a level starts and is won
    EXPECT_FALSE(home.IsUpdating()) << "stopped when the level started";
    Home(1);
    EXPECT_TRUE(home.IsUpdating()) << "again on the home screen";
    // The shop countdown depends on its slot being shown and not on the home screen, so hiding the
    // slot is what stops it.
    shopSlot->WeeklyChallengeCallHide();
    EXPECT_FALSE(shop.IsUpdating()) << "the shop's runs while it is shown";
}

TEST_F(WeeklyOffer, AReopenedOfferIsRefittedToTheSafeArea) {
    GameEventPopupManager::Create(nullptr, 40);
    Build();
    Home(0);
    PopupManager& popups = *event->popupManager;
    popups.ShowPopup(PopupID::Offer);
    OfferPopup* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    Step(2);
    auto* fitter = offer->gameObject().GetComponentInChildren<SafeAreaPanel>();
    ASSERT_NE(fitter, nullptr);
    engine::RectTransform& area = *fitter->gameObject().rectTransform();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // A strip of 10 % unsafe at the top.
    fitter->safeArea = engine::Rect{0, 0, w, h * 0.9f};
    offer->Close();
    // Undoes any earlier fit, so that a change of this anchor can only come from the reopening.
    area.anchorMax = {1, 1};
    popups.ShowPopup(PopupID::Offer);
    // The same object comes back from the pool, so work done just once at creation would not run
    // again; the fit has to be tied to opening.
    ASSERT_EQ(OpenOffer(), offer) << "the pooled popup again";
    EXPECT_FLOAT_EQ(area.anchorMax.y, 1) << "not at once";
    StepSeconds(0.05);
    // The area is 0.9 of the screen's height, so the upper anchor moves from 1 to 0.9.
    EXPECT_NEAR(area.anchorMax.y, 0.9f, 1e-4) << "refitted after the short delay";
}

// The counter on the level screen, placed as the level screen places it.
class WeeklyInLevel : public WeeklyEvent {
protected:
    // Hides the Build of the base fixture and extends it: it also places the counter and starts a
    // level. The counter is not shown yet, so each test chooses when to call OnShow.
    void Build() {
        WeeklyEvent::Build();
        if (HasFatalFailure()) return;
        auto* level = engine::GameObject::CreateUI("Level");
        level->AddComponent<engine::ui::Canvas>();
        counter = WeeklyChallengeTemplates::AddGameplayIcon(*level->rectTransform());
        Home(0);
        GameEventManager::I()->OnPlayGame();
        ASSERT_TRUE(event->CanShowGameplayIcon());
    }
    // What the level runner sends when the player takes an object at that screen point.
    static void Take(engine::Vec2 at) {
        // Becomes an object whose screenPosition is an array of two numbers, the place from which
        // the copy starts to fly.
        nlohmann::json message{{"screenPosition", {at.x, at.y}}};
        GameEventManager::I()->SendMessage(GameEventFunction::WeeklyChallenge::OnMatch, message);
    }
    // The icon copies flying to the counter now.
    std::vector<engine::GameObject*> Copies() const {
        // Pooled copies stay in the hierarchy switched off, so the active state is checked as well
        // as the start of the name. Other children of the counter, such as the burst, do not match
        // that name.
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < counter->transform().childCount(); ++i) {
            engine::GameObject& child = counter->transform().GetChild(i)->gameObject();
            if (child.activeSelf() && child.name().rfind("IconObject(", 0) == 0)
                out.push_back(&child);
        }
        return out;
    }
    WeeklyChallengeGameplayIcon* counter = nullptr;
};

TEST_F(WeeklyInLevel, ATakenObjectsCopyFliesToTheCounterWhichThenCountsItWithAFlashAndABurst) {
    Build();
    // Without a show there is no visual and the counter reacts to no message, so this comes before
    // the first Take.
    ASSERT_TRUE(counter->OnShow());
    ASSERT_NE(counter->Visual(), nullptr);
    WeeklyChallenge::GameplayIcon& visual = *counter->Visual();
    EXPECT_TRUE(visual.gameObject().activeSelf());
    EXPECT_FALSE(visual.IsShow()) << "nothing taken yet: icon and count hidden";
    int hits = 0;
    counter->OnAnimationIconHitGameplayIconEvent.AddListener([&] { ++hits; });

    // Two counts run apart from here: the event adds the object at once, while the counter on the
    // screen waits until the copy arrives.
    Take({300, 400});
    EXPECT_EQ(event->CurrentObjectCount(), 1) << "the event counts at once";
    ASSERT_EQ(Copies().size(), 1u);
    engine::Ref<engine::GameObject> copy(Copies()[0]);
    auto* picture = copy->GetComponent<engine::ui::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite, visual.GetIcon());
    EXPECT_FALSE(picture->sprite.empty());
    EXPECT_NEAR(copy->transform().position().x, 300, 0.5f) << "it starts where the object lay";
    EXPECT_NEAR(copy->transform().position().y, 400, 0.5f);
    EXPECT_NEAR(copy->transform().localScale().x, 0.1f, 1e-4f);

    // Brackets the flight time: nothing has landed after 0.7 seconds, and the hit has come by 0.8.
    StepSeconds(0.7);
    EXPECT_EQ(hits, 0) << "still on its way";
    EXPECT_EQ(visual.Count(), 0);
    StepSeconds(0.1);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(visual.IsShow());
    EXPECT_EQ(visual.objectCollectedCount->text, "1");
    const engine::Vec3 icon = visual.ObjectCollectIcon()->transform().position();
    EXPECT_NEAR(copy->transform().position().x, icon.x, 0.5f) << "it lands on the icon";
    EXPECT_NEAR(copy->transform().position().y, icon.y, 0.5f);
    EXPECT_FLOAT_EQ(picture->color.a, 0) << "and goes out there";
    EXPECT_EQ(counter->transform()
                  .GetChild(counter->transform().childCount() - 1)
                  ->gameObject()
                  .name()
                  .rfind("GameplayObjectEffect", 0),
              0u)
        << "the burst plays on the counter";
    StepSeconds(0.15);
    EXPECT_GT(visual.ColorFactor(), 0.05f) << "the flash rises";
    // Long enough for the flash to fade to 0 and for the copy, already invisible since the hit, to
    // be handed back.
    StepSeconds(0.5);
    EXPECT_TRUE(Copies().empty()) << "the copy went back to the pool";
    EXPECT_FLOAT_EQ(visual.ColorFactor(), 0);
}

TEST_F(WeeklyInLevel, TwoObjectsTakenCloseTogetherFlyAtOnceAndEachCounts) {
    Build();
    ASSERT_TRUE(counter->OnShow());
    Take({200, 300});
    StepSeconds(0.3);
    Take({800, 500});
    EXPECT_EQ(Copies().size(), 2u);
    StepSeconds(0.5);
    EXPECT_EQ(counter->Visual()->Count(), 1);
    StepSeconds(0.3);
    EXPECT_EQ(counter->Visual()->Count(), 2);
    EXPECT_EQ(counter->Visual()->objectCollectedCount->text, "2");
    // The second copy came from the right of the counter: its first point is on its own side.
    const auto& bend = counter->CurrentBend();
    // The curve is mirrored by the side the object comes from, so the incoming point lies further
    // right than the outgoing one for an object taken to the right of the counter.
    EXPECT_GT(bend.in.x, bend.out.x);
}

TEST_F(WeeklyInLevel, WithTheScreenSpaceCameraTheCurveIsMeasuredAgainstTheCamerasView) {
    // Turns gameplayUseScreenSpaceCamera on, and has to be written before Build, which enters home
    // and so reads the tuning.
    WriteAsset(dataFolder / "assets/GameEvent/WeeklyChallenge/Configs/ConfigData.json",
               R"({"startLevel": 5, "minObjectsSpawnPerLevel": 2, "maxObjectsSpawnPerLevel": 5,)"
               R"( "autoShowForNewInstallOnly": true, "gameplayUseScreenSpaceCamera": true,)"
               R"( "doubleCollectInfo": {"abbreviatedName": "DC"}})");
    auto* eye = engine::GameObject::Create("Main Camera");
    // The tag marks this as the main camera. It is made before Build so that it exists when the
    // counter is set up.
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 600;
    Build();
    ASSERT_TRUE(counter->OnShow());
    Take({300, 1400});
    ASSERT_EQ(Copies().size(), 1u);
    // Read before any frame passes, so this is still the starting point the counter used for its
    // own curve.
    const engine::Vec3 from = Copies()[0]->transform().position();
    const engine::Vec3 to = counter->Visual()->transform().position();
    const auto measured = [&](engine::Vec2 size) {
        return WeeklyChallengeGameplayIcon::FlightBend(from, to, size);
    };
    // An orthographic size is half the view's height, so 600 gives a height of 1200 and a width of
    // 1200 times the aspect ratio.
    const auto view = measured({1200 * camera->aspect(), 1200});
    const auto screen = measured({static_cast<float>(engine::Screen::Width()),
                                  static_cast<float>(engine::Screen::Height())});
    // If both sizes gave the same curve, the comparison below could not tell which one the counter
    // had used.
    ASSERT_GT(engine::Vec3::Distance(view.in, screen.in), 1.0f) << "the two sizes must differ";
    EXPECT_LT(engine::Vec3::Distance(counter->CurrentBend().in, view.in), 1e-3f);
    EXPECT_LT(engine::Vec3::Distance(counter->CurrentBend().out, view.out), 1e-3f);
}

TEST_F(WeeklyInLevel, ACounterShowsTheEventsCountAndGoesAwayOnceTheTrackIsFull) {
    Build();
    // Taken before the first show: the event counts both objects, but no copies fly, so the
    // counter has to catch up from the event when it is shown.
    Take({200, 300});
    Take({200, 300});
    EXPECT_TRUE(Copies().empty()) << "before any show the counter takes no hits";
    ASSERT_TRUE(counter->OnShow());
    EXPECT_EQ(counter->Visual()->objectCollectedCount->text, "2") << "a show reads the event";
    EXPECT_TRUE(counter->Visual()->IsShow());

    // With the whole track filled a level carries none: the counter goes away.
    GameEventManager::I()->OnCompleteLevel();
    // The checkpoints need 5 + 10 + 15 = 30 in all, so this fills the track whatever the won level
    // has already added.
    event->CheatIncreaseProgress(30);
    GameEventManager::I()->OnPlayGame();
    ASSERT_FALSE(event->CanShowGameplayIcon());
    // A refused show returns false and also switches off the visual left from the earlier one.
    EXPECT_FALSE(counter->OnShow());
    EXPECT_FALSE(counter->Visual()->gameObject().activeSelf());
}

TEST_F(WeeklyInLevel, TheLevelScreenCarriesTheCounterAndShowsItWithItsOtherEventNodes) {
    Build();
    StateGame* game = StateGame::Create();
    auto* placed = game->gameObject().GetComponentInChildren<WeeklyChallengeGameplayIcon>();
    ASSERT_NE(placed, nullptr);
    // The counter has to sit under the movable panel so that it moves with the rest of the level
    // screen.
    EXPECT_EQ(placed->transform().parent(), &game->moveablePanel->transform());
    // The level screen shows its event nodes together; the counter gets its visual from this call
    // and is then ready for matches.
    game->ShowGameEventNodes();
    ASSERT_NE(placed->Visual(), nullptr);
    EXPECT_TRUE(placed->CanMatch());
}

TEST_F(WeeklyInLevel, ACounterSwitchedOffAndOnListensToTheFailNoticeOnce) {
    Build();
    ASSERT_TRUE(counter->OnShow());
    int shows = 0;
    // Attached after the first show, so that one is not counted and shows starts from 0.
    counter->OnShowSuccessEvent.AddListener([&] { ++shows; });
    counter->gameObject().SetActive(false);
    Take({200, 300});
    EXPECT_TRUE(Copies().empty()) << "switched off it takes no hits";
    counter->gameObject().SetActive(true);
    GameEventManager::I()->OnLevelFail();
    // Exactly one show after off and on again: a listener left over from before the switch would
    // make it two, and a lost one would make it none.
    EXPECT_EQ(shows, 1);
    // The object taken while the counter was off did reach the event, but the loss clears that
    // count before the counter reads it.
    EXPECT_EQ(counter->Visual()->Count(), 0) << "a lost level shows the counter again at zero";
}

}  // namespace
