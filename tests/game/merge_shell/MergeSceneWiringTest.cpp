/*
 * Runs the game scene and checks how the merge mode is tied into it: the unlock and its highlight
 * on home, the opening, the lost hearts on the time-up popup and the merge clock. The usual path
 * is LoadGameScene, SettleHome, ReadyToBridge and a few seconds of stepping, after which the
 * button and highlight are checked. The stored level and the configured unlock level decide
 * whether they appear. Preferences, sign-in and the analytics journal are reached through shared
 * state, so the order of setting and resetting them matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/state/StateManager.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/MergeModeState.h"
#include "game/merge/shell/MergeSharedAssets.h"
#include "game/merge/shell/RemoteConfigsFetcher.h"
#include "game/merge/shell/YorlanShowHideUI.h"
#include "game/merge/shell/YorlanToMergeTutorial.h"
#include "game/merge/shell/Yorlan_MergeDataBridge.h"
#include "game/merge/shell/Yorlan_MergeLostResourceInjecter.h"
#include "game/screens/home/StateHome.h"
#include "game/screens/level_end/StateTimeUp.h"
#include "game/social/services/UserManager.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "support/EngineFixture.h"

namespace {

// The unlock cases lean on level_unlock: the button appears once the stored level plus one reaches
// 10, so level 9 is enough and level 8 is not.
constexpr const char* kConfig =
    R"({"boardsize":[7,9],"capacity_cost":[10,5],"crossbreed_cost":[10,5,50],)"
    R"("gem_convert":[10,5,50],"mission":[[10,20]],"bonus":[100,10,50],)"
    R"("level_unlock":10,"energy_per_level":20})";

// The game scene as the app builds it, with the merge mode's bridge wired in.
class MergeSceneWiringTest : public testing_support::EngineFixture {
protected:
    void LoadGameScene(int level) {
        // Stored before the load, so the scene comes up with this level.
        engine::PlayerPrefs::SetInt("level", level);
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step(2);
        states = engine::FindObjectOfType<StateManager>();
        ASSERT_NE(states, nullptr);
        bridge = engine::FindObjectOfType<Yorlan_MergeDataBridge>();
        ASSERT_NE(bridge, nullptr);
        tutorial = engine::FindObjectOfType<YorlanToMergeTutorial>();
        ASSERT_NE(tutorial, nullptr);
    }
    // The user known and signed in, the merge configuration applied.
    void ReadyToBridge() {
        // The user manager and the fetcher are looked up in the loaded scene, so LoadGameScene has
        // to run first. The game's user and the cloud sign-in share the id p1.
        auto* users = engine::FindObjectOfType<UserManager>();
        ASSERT_NE(users, nullptr);
        users->SetCurrentUser(nlohmann::json{{"firebaseUserId", "p1"}});
        sdk::LocalCloudAuth::Shared().SetSignedInUser("p1");
        auto* fetcher = engine::FindObjectOfType<MergeGame::RemoteConfigsFetcher>();
        ASSERT_NE(fetcher, nullptr);
        ASSERT_TRUE(fetcher->ParseJsonConfig(kConfig));
    }
    void TearDown() override {
        // The sign-in sits in a shared object that outlives the fixture, so it is undone here.
        sdk::LocalCloudAuth::Shared().SignOut();
        EngineFixture::TearDown();
    }
    // Home's own popups at entry, each closed, until its sequence is over.
    void SettleHome() {
        // Each pass closes a popup or asks home whether another is due, then waits half a second.
        // Home is settled when none shows and none is due; after 60 passes, or 30 seconds, the
        // test fails instead of looping on.
        for (int i = 0; i < 60; ++i) {
            if (!states->ShowingPopups().empty())
                states->ExitPopUp();
            else if (!states->StateHome->AutoShowPopupCheck())
                return;
            StepSeconds(0.5);
        }
        FAIL() << "home's popup sequence did not end";
    }
    engine::ui::Button* MergeButton() const { return states->StateHome->MergeButton(); }

    // Looked up by LoadGameScene and null before it; every new load needs a new lookup.
    StateManager* states = nullptr;
    Yorlan_MergeDataBridge* bridge = nullptr;
    YorlanToMergeTutorial* tutorial = nullptr;
};

// The Setting popup opens before the data is ready, so the unlock arrives while it covers home.
// The button becomes active and interactable, but the announcement is held back, with Waiting
// true, until the popups are closed.
TEST_F(MergeSceneWiringTest, TheUnlockWaitsForThePopupsToCloseThenHighlightsTheButtonOnce) {
    LoadGameScene(9);
    ASSERT_NE(MergeButton(), nullptr);
    EXPECT_FALSE(MergeButton()->gameObject().activeSelf());
    EXPECT_FALSE(MergeButton()->interactable());
    SettleHome();
    ASSERT_TRUE(states->LoadPopup("Setting"));
    ReadyToBridge();
    StepSeconds(2);
    EXPECT_TRUE(bridge->FinishBridging());
    EXPECT_TRUE(MergeButton()->interactable());
    EXPECT_TRUE(MergeButton()->gameObject().activeSelf()) << "9 + 1 reaches the unlock level 10";
    EXPECT_TRUE(tutorial->InteractionAreas().empty()) << "a popup shows: no announcement yet";
    EXPECT_TRUE(bridge->Waiting());

    states->ExitPopUpAll();
    StepSeconds(2);
    EXPECT_FALSE(bridge->Waiting());
    ASSERT_EQ(tutorial->InteractionAreas().size(), 1u) << "announced once, highlighted once";
    EXPECT_EQ(tutorial->Hands().size(), 1u);
    EXPECT_EQ(tutorial->TextBoxes().size(), 1u);
}

// At 140 hearts the row reads x10 although energy_per_level is 20, and at 150 there is no row. The
// numbers fit a ceiling of 150: 150 - 140 = 10 hearts could still be earned, then none.
TEST_F(MergeSceneWiringTest, TheTimeUpPopupListsTheHeartsTheLevelWouldHaveEarned) {
    LoadGameScene(20);
    ReadyToBridge();
    const auto hearts = MergeGame::SharedAsset<SoSystem::IntegerVariable>(MergeGame::kEnergyAsset);
    auto* injecter = engine::FindObjectOfType<Yorlan_MergeLostResourceInjecter>();
    ASSERT_NE(injecter, nullptr);
    struct Case {
        int hearts;
        const char* shown;  // null: no row
    };
    for (const Case& c : {Case{140, "x10"}, Case{150, nullptr}}) {
        hearts->SetValue(c.hearts);
        StateTimeUp::IsTimeUp(true);
        ASSERT_TRUE(states->LoadPopup("TimeUp"));
        StepSeconds(0.5);
        auto* timeUp = dynamic_cast<StateTimeUp*>(states->FindPopupByName("TimeUp"));
        ASSERT_NE(timeUp, nullptr);
        ResourceUIPresenter* row = injecter->ManagedPresenter();
        if (c.shown) {
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->gameObject().activeSelf());
            EXPECT_EQ(row->transform().parent(), timeUp->Step1PanelTransform());
            EXPECT_EQ(row->_countText->text, c.shown);
            EXPECT_EQ(row->_icon->sprite.path, "Sprites/UI/green_heart");
            EXPECT_TRUE(timeUp->ExternalRequestShowLostResource());
        } else {
            // Both outcomes count as no row: the presenter does not exist, or one kept from the
            // earlier case is inactive.
            EXPECT_TRUE(!row || !row->gameObject().activeSelf()) << c.hearts;
            EXPECT_FALSE(timeUp->ExternalRequestShowLostResource()) << c.hearts;
        }
        states->ExitPopUpAll();
        StepSeconds(1);
        EXPECT_FALSE(timeUp->ExternalRequestShowLostResource());
    }
}

// The issue's run in the game scene, with a stand-in board: a tap on the highlighted button
// opens the merge mode, home goes, the visit starts, and the coins are untouched.
TEST_F(MergeSceneWiringTest, TheHighlightedButtonOpensTheMergeModeAndHidesHome) {
    LoadGameScene(9);
    SettleHome();
    ReadyToBridge();
    StepSeconds(2);
    ASSERT_EQ(tutorial->InteractionAreas().size(), 1u);
    // Read before the tap for the comparison at the end; clearing the journal then limits the
    // count of starts to this visit.
    const int coins = GameData::GetGem();
    sdk::AnalyticsJournal::Clear();

    auto* showHide = engine::FindObjectOfType<YorlanShowHideUI>();
    ASSERT_NE(showHide, nullptr);
    ASSERT_FALSE(showHide->ManagedChildren().empty());
    // The tap goes through the input system at the button's position, not through onClick, so it
    // also shows that the highlight lets the tap reach the button.
    const engine::Vec3 at = MergeButton()->transform().position();
    engine::InputInjector::PointerDown({at.x, at.y});
    engine::InputInjector::PointerUp({at.x, at.y});
    Step(2);
    EXPECT_TRUE(MergeGame::MergeGameAccessor::IsShowing()) << "the tap reached the real button";
    EXPECT_TRUE(tutorial->InteractionAreas().empty()) << "the opening cleans the highlight up";
    MergeButton()->onClick.Invoke();  // a second tap while it opens opens nothing more
    StepSeconds(1.5);

    engine::GameObject* board = MergeGame::MergeGameAccessor::FullObject();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->activeInHierarchy());
    for (const auto& child : showHide->ManagedChildren())
        EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name();
    EXPECT_FALSE(showHide->mainGameCamera && showHide->mainGameCamera->enabled());
    // Exactly one start means that the second tap, sent during the opening, did not begin another
    // visit.
    int starts = 0;
    for (const auto& r : sdk::AnalyticsJournal::Records()) starts += r.name == "bloom_start";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(TrackingHelper::GetGameModeValue(), "bloom_merge");
    EXPECT_EQ(GameData::GetGem(), coins);
}

// The highlight dims home for the moment of unlocking only, and once.
TEST_F(MergeSceneWiringTest, TheUnlockHighlightsOnlyAFreshUnlockAndOnlyOnce) {
    // Level 9 reaches the unlock exactly (9 + 1 = 10) and is highlighted unless tutorial 2 is on
    // record; level 14 gives 15, already past it. The button shows in all three cases.
    struct Case {
        const char* what;
        int level;
        bool recorded;  // tutorial 2 already done
        bool highlighted;
    };
    for (const Case& c : {Case{"fresh", 9, false, true}, Case{"past it", 14, false, false},
                          Case{"done before", 9, true, false}}) {
        // The restart comes first, then the tutorial record, then the scene, so the record is in
        // place when the scene starts up.
        Restart();
        if (c.recorded)
            MergeGame::SharedAsset<IntegerListVariable>(MergeGame::kTutorialRecordAsset)->Add(2);
        LoadGameScene(c.level);
        SettleHome();
        ReadyToBridge();
        StepSeconds(2);
        EXPECT_TRUE(MergeButton()->gameObject().activeSelf()) << c.what;
        EXPECT_FALSE(bridge->Waiting()) << c.what << ": announced";
        EXPECT_EQ(tutorial->InteractionAreas().size(), c.highlighted ? 1u : 0u) << c.what;
        // The blocker goes with the highlight. Left on without one, it would keep taps from home,
        // which the click on the settings button checks.
        EXPECT_EQ(tutorial->_blocker->IsOn(), c.highlighted) << c.what;
        if (!c.highlighted) {
            EXPECT_TRUE(Click("ScreensCanvas/Home/Panel/ButtonSetting")) << c.what;
            StepSeconds(0.5);
            EXPECT_TRUE(states->IsPopupShowing("Setting")) << c.what << ": home stays tappable";
        }
        // TearDown runs once, after the whole loop, so each case signs out itself to let the next
        // one start signed out.
        sdk::LocalCloudAuth::Shared().SignOut();
    }
}

// A level won in the session that reaches the unlock level shows the button and the highlight on
// the return home, without a restart.
TEST_F(MergeSceneWiringTest, ReturningHomeAtTheUnlockLevelShowsTheButton) {
    LoadGameScene(8);
    SettleHome();
    ReadyToBridge();
    StepSeconds(2);
    EXPECT_FALSE(MergeButton()->gameObject().activeSelf()) << "8 + 1 is short of 10";
    EXPECT_FALSE(bridge->Waiting());

    engine::PlayerPrefs::SetInt("level", 9);  // level 9 won
    // Enters home again in the same scene, now with 9 + 1 = 10.
    states->StateHome->OnEnter(false);
    // The announcement waits for popups to close, so any that come with the return are cleared
    // first.
    SettleHome();
    StepSeconds(2);
    EXPECT_TRUE(MergeButton()->gameObject().activeSelf());
    EXPECT_EQ(tutorial->InteractionAreas().size(), 1u) << "a fresh unlock is highlighted";
}

// Opening the mode ends tutorial 2: recorded, its highlight gone.
TEST_F(MergeSceneWiringTest, OpeningTheModeCompletesTheUnlockTutorial) {
    LoadGameScene(9);
    SettleHome();
    ReadyToBridge();
    StepSeconds(2);
    ASSERT_EQ(tutorial->InteractionAreas().size(), 1u);
    MergeButton()->onClick.Invoke();
    StepSeconds(2);
    EXPECT_TRUE(tutorial->InteractionAreas().empty());
    const auto record =
        MergeGame::SharedAsset<IntegerListVariable>(MergeGame::kTutorialRecordAsset);
    EXPECT_TRUE(record->Contain(2));
    // Counted, not just looked for, so a tutorial completed twice would fail too.
    int done = 0;
    for (const auto& r : sdk::AnalyticsJournal::Records())
        done += r.name == "bloom_tutorial_complete";
    EXPECT_EQ(done, 1);
}

// The merge clock counts from the save's session start, whether it is first read on the board or
// before the board first opens (the text it then writes is the save's).
TEST_F(MergeSceneWiringTest, TheMergeClockReadsTheSessionStartOfTheSave) {
    for (const bool readBeforeOpening : {false, true}) {
        SCOPED_TRACE(readBeforeOpening ? "read before the board opens" : "read on the board");
        Restart();
        LoadGameScene(9);
        SettleHome();
        ReadyToBridge();
        StepSeconds(2);
        const auto session = MergeGame::MergeModeState::Shared().startSession;
        MergeGame::GameTimer* clock = MergeGame::GameTimer::instance();
        // Compares addresses, not values: the clock must hold the very variable of the shared mode
        // state, so a start time written there is the one it reads. The check is repeated once the
        // board exists, in case the opening replaced either.
        EXPECT_EQ(clock->_startSessionTime.get(), session.get());
        if (readBeforeOpening) clock->Now();
        MergeButton()->onClick.Invoke();
        StepSeconds(2);
        ASSERT_NE(MergeGame::MergeGameAccessor::FullObject(), nullptr);
        EXPECT_EQ(clock->_startSessionTime.get(), session.get());
        // Parsing proves that the text is a real date, so the comparison below cannot pass on an
        // unset start time.
        const auto start = MergeGame::MergeDateTimeText::Parse(session->Value());
        ASSERT_TRUE(start) << session->Value();
        // Takes the time since startup off the clock, which must land on the session start. If Now
        // is 10:00:12 after 12 seconds of running, the anchor is 10:00:00. AddTicks gets whole
        // ticks, so the seconds are scaled before the cast.
        const engine::DateTime anchor = clock->Now().AddTicks(-static_cast<int64_t>(
            engine::Time::realtimeSinceStartup() * engine::TimeSpan::TicksPerSecond));
        EXPECT_EQ(MergeGame::MergeDateTimeText::Format(anchor), session->Value());
        sdk::LocalCloudAuth::Shared().SignOut();
    }
}

}  // namespace
