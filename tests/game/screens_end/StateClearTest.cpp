#include <gtest/gtest.h>

#include <string>

#include "EndScreensFixture.h"
#include "engine/automation/StateDump.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekUserData.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/SpecialWeekGameModeController.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/home/StateHomeAnimation.h"
#include "game/screens/level_end/StateClear.h"
#include "game/screens/level_end/StateClearHelperMain.h"
#include "game/screens/level_end/StateClearHelperSW.h"
#include "support/level/PlainGameEvent.h"

namespace screens_end_test {
namespace {

class ClearTest : public EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        clear = PopupAs<StateClear>("Clear");
        ASSERT_NE(clear, nullptr);
        main = dynamic_cast<StateClearHelperMain*>(clear->_mainStateClearHelper.get());
        ASSERT_NE(main, nullptr);
    }
    StateClear* clear = nullptr;
    StateClearHelperMain* main = nullptr;
};

struct ClearLayoutCase {
    const char* name;
    int levelIndex;  // after the win
    int starChest;
    int levelChestNext;
    bool eventAsksHome;
    bool homeOnly;
};

// A live event whose only say is whether the player should go home after a win.
class HomeAskingEvent : public testing_support::PlainGameEvent {
public:
    bool asksHome = false;
    bool NeedToBackHome() override { return asksHome; }
};

class ClearLayout : public ClearTest, public testing::WithParamInterface<ClearLayoutCase> {};

TEST_P(ClearLayout, ShowsHomeOnlyWhenARewardWaitsFromLevel3) {
    const ClearLayoutCase& c = GetParam();
    engine::PlayerPrefs::SetInt("level", c.levelIndex);
    GameData::SetStarChestProgress(c.starChest);
    engine::PlayerPrefs::SetInt("LevelChestReward", c.levelChestNext);
    auto* event = engine::GameObject::Create("Event")->AddComponent<HomeAskingEvent>();
    event->asksHome = c.eventAsksHome;
    GameEventManager::I()->AddEvent(event);
    Open("Clear");
    EXPECT_EQ(Active("Clear/Panel/ButtonNext"), !c.homeOnly);
    EXPECT_EQ(Active("Clear/Panel/ButtonHome"), c.homeOnly);
    EXPECT_EQ(Active("Clear/Panel/RewardReady"), c.homeOnly);
    EXPECT_FLOAT_EQ(main->panelImage->sizeDelta.y, c.homeOnly ? 854 : 720);
    EXPECT_EQ(clear->_currentStateClearHelper.get(), main);
}

INSTANTIATE_TEST_SUITE_P(
    Chests, ClearLayout,
    testing::Values(ClearLayoutCase{"FullStarChestAfterLevel3", 2, 1000, 1, false, true},
                    ClearLayoutCase{"FullStarChestAfterLevel2StillNext", 1, 1000, 1, false, false},
                    ClearLayoutCase{"AlmostFullStarChest", 2, 999, 1, false, false},
                    ClearLayoutCase{"LevelChestDue", 4, 0, 1, false, true},
                    ClearLayoutCase{"LevelChestNotYetDue", 8, 0, 2, false, false},
                    ClearLayoutCase{"SecondLevelChestDue", 9, 0, 2, false, true},
                    ClearLayoutCase{"AnEventAsksHome", 8, 0, 2, true, true},
                    ClearLayoutCase{"AnEventAsksHomeAfterLevel2StillNext", 1, 0, 2, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClearTest, ProgressFillsFromTheLastStepToThisWinWithInputBlockedMeanwhile) {
    engine::PlayerPrefs::SetInt("level", 6);
    NewPackController::SetTotalPackUnlocked(1);  // three wins per unlock
    NewPackController::SetLevelProgressUnlockPack(2);
    states->LoadPopup("Clear");
    EXPECT_TRUE(Active("Clear/Panel/StateClearHelperMain/MainPart/HasPackToUnlockPart"));
    EXPECT_EQ(main->textDescription->text, "67% to unlock a new tile!");
    EXPECT_EQ(main->_progressText->text, "33%");
    EXPECT_FALSE(clear->canvasGroup()->blocksRaycasts);
    StepSeconds(1.5);
    EXPECT_EQ(main->_progressText->text, "67%");
    EXPECT_NEAR(main->_progressImage->fillAmount(), 2.0f / 3, 1e-4);
    EXPECT_TRUE(clear->canvasGroup()->blocksRaycasts);
}

TEST_F(ClearTest, NextIsDrawnAndDumpedInteractableOnlyOnceTheCanvasGroupLetsInputThrough) {
    engine::PlayerPrefs::SetInt("level", 6);
    NewPackController::SetTotalPackUnlocked(1);
    NewPackController::SetLevelProgressUnlockPack(2);
    states->LoadPopup("Clear");
    auto nextInDump = [] {
        const auto dump = engine::automation::StateDump::Capture();
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"])
                if (o["path"] == "ScreensCanvas/Clear/Panel/ButtonNext") return o;
        return nlohmann::ordered_json();
    };
    int blockedFrames = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const auto next = nextInDump();
        ASSERT_TRUE(next.contains("button")) << "frame " << frame;
        const bool through = clear->canvasGroup()->blocksRaycasts;
        EXPECT_EQ(next["button"]["interactable"], through) << "frame " << frame;
        EXPECT_EQ(next["visible"], true) << "frame " << frame;
        EXPECT_EQ(next["button"]["state"], through ? "Normal" : "Disabled") << "frame " << frame;
        if (!through) ++blockedFrames;
        Step();
    }
    EXPECT_GT(blockedFrames, 30);  // the progress animation holds input for over a second
    EXPECT_TRUE(clear->canvasGroup()->blocksRaycasts);
    EXPECT_EQ(nextInDump()["button"]["interactable"], true);
}

TEST_F(ClearTest, NothingCountedYetAndNoPackLeft) {
    NewPackController::SetLevelProgressUnlockPack(0);
    Open("Clear");
    EXPECT_EQ(main->_progressText->text, "0%");
    EXPECT_EQ(main->textDescription->text, "Let's begin your progress!");
    EXPECT_TRUE(clear->canvasGroup()->blocksRaycasts);
    states->ExitPopUp();
    StepSeconds(0.5);

    NewPackController::SetTotalPackUnlocked(133);
    Open("Clear");
    EXPECT_FALSE(Active("Clear/Panel/StateClearHelperMain/MainPart/HasPackToUnlockPart"));
    EXPECT_TRUE(Active("Clear/Panel/StateClearHelperMain/MainPart/NoPackToUnlockPart"));
}

TEST_F(ClearTest, NextWorksOnceAndEveryEntryIsCounted) {
    const int before = StateClear::Count();
    Open("Clear");
    EXPECT_EQ(StateClear::Count(), before + 1);
    ASSERT_TRUE(clear->ButtonNext->interactable());
    ASSERT_TRUE(Click("Clear/Panel/ButtonNext"));
    EXPECT_FALSE(clear->ButtonNext->interactable());
}

// Next after a win: the level that follows starts 0.4 s after the popup closed, or from level
// number 15 the booster selection opens; at level 10 the rating prompt would come first, and
// as it is not in the scene the next level starts instead.
struct NextCase {
    const char* name;
    int levelIndex;  // after the win
    bool selection;
};

class ClearNext : public ClearTest, public testing::WithParamInterface<NextCase> {};

TEST_P(ClearNext, StartsTheNextLevelOrOpensTheBoosterSelection) {
    const NextCase& c = GetParam();
    engine::PlayerPrefs::SetInt("level", c.levelIndex);
    StateBoosterSelection::Play_Placement = "replay";
    Open("Clear");
    sdk::AnalyticsJournal::Clear();
    ASSERT_TRUE(Click("Clear/Panel/ButtonNext"));
    EXPECT_EQ(StateBoosterSelection::Play_Placement, "play_next");
    StepSeconds(0.3);
    EXPECT_FALSE(Showing("Clear"));
    EXPECT_TRUE(Events("level_start").empty()) << "not before 0.4 s";
    StepSeconds(0.5);
    EXPECT_EQ(Showing("StateBoosterSelect"), c.selection);
    const auto starts = Events("level_start");
    GameManager* runner = GameManager::Existing();
    ASSERT_NE(runner, nullptr);
    if (c.selection) {
        EXPECT_TRUE(starts.empty());
        return;
    }
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(TextParam(starts[0], "level"), std::to_string(c.levelIndex + 1));
    EXPECT_EQ(TextParam(starts[0], "param_placement"), "play_next");
    EXPECT_EQ(runner->CurrentLevel(), c.levelIndex);
    EXPECT_TRUE(runner->IsStarted());
}

INSTANTIATE_TEST_SUITE_P(Levels, ClearNext,
                         testing::Values(NextCase{"Level6", 5, false},
                                         NextCase{"Level14", 13, false},
                                         NextCase{"Level15", 14, true},
                                         NextCase{"Level40", 39, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClearTest, NextOnTheFirstRatingLevelAsksForARatingThenGoesOn) {
    engine::PlayerPrefs::SetInt("level", 9);  // the next level is number 10, the first to ask
    Open("Clear");
    ASSERT_TRUE(Click("Clear/Panel/ButtonNext"));
    StepSeconds(0.8);
    const auto& shown = StateManager::I()->ShowingPopups();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back()->gameObject().name(), "Rating");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(MainGameModeController::RATING_KEY));
    EXPECT_TRUE(Events("level_start").empty());
    ASSERT_TRUE(Click("Rating/Panel/ButtonRate"));
    StepSeconds(0.8);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rate", 0), 1);
    const auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(TextParam(starts[0], "level"), "10");
}

TEST_F(ClearTest, TheSpecialWeekModeShowsItsWeeksPart) {
    // The game scene's own manager.
    auto* manager = SpecialWeekManager::instance();
    ASSERT_NE(manager, nullptr);
    auto master = std::make_shared<SpecialWeekMasterData>();
    master->IsInitialized = true;
    master->_specialWeekString = "halloween";
    master->_startDate = engine::DateTime::Today();
    manager->_masterData = master;
    manager->_initialized = true;
    SpecialWeekUserData::Instance() =
        std::make_shared<SpecialWeekUserData>("1/1/2027", "halloween");
    auto* week = engine::GameObject::Create("SpecialWeekGameModeController")
                     ->AddComponent<SpecialWeekGameModeController>();
    GameManager* runner = GameManager::Existing();
    ASSERT_NE(runner, nullptr);
    runner->SetGameModeController(week);
    Open("Clear");
    ASSERT_TRUE(clear->_specialWeekStateClearHelper);
    EXPECT_EQ(clear->_currentStateClearHelper.get(), clear->_specialWeekStateClearHelper.get());
    EXPECT_EQ(clear->_specialWeekStateClearHelper->SpecialWeekType, SpecialWeekType::Halloween);
    EXPECT_FALSE(main->gameObject().activeSelf());
    states->ExitPopUp();
    StepSeconds(0.5);

    // Back in the main mode the main part shows again.
    runner->ResetMainGameModeController();
    Open("Clear");
    EXPECT_EQ(clear->_currentStateClearHelper.get(), main);
    EXPECT_TRUE(main->gameObject().activeSelf());
    EXPECT_FALSE(clear->_specialWeekStateClearHelper->gameObject().activeSelf());
}

TEST_F(ClearTest, HomeAfterTheFirstLevelsNeverShowsAnInterstitial) {
    engine::PlayerPrefs::SetInt("level", 12);
    states->SetInterGeneralTimerCounter(1000);
    Open("Clear");
    StateHomeAnimation::NeedPlayAnimation(false);
    clear->OnHomeClicked();  // the level runner's level index is 0 here
    StepSeconds(0.5);
    auto checks = Events("ad_check");
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(TextParam(checks.back(), "reason"), "WinHome");
    EXPECT_FALSE(BoolParam(checks.back(), "is_not_level_1"));
    EXPECT_TRUE(BoolParam(checks.back(), "is_not_level_2"));
    EXPECT_FALSE(HasParam(checks.back(), "not_show_loading_ui"));
    EXPECT_FALSE(Showing("Clear"));
    EXPECT_TRUE(StateHomeAnimation::NeedPlayAnimation());
}

TEST_F(ClearTest, HomeTakesOneTapAndShowsItTakenAtOnce) {
    engine::PlayerPrefs::SetInt("level", 12);
    states->SetInterGeneralTimerCounter(1000);
    Open("Clear");
    StateHomeAnimation::NeedPlayAnimation(false);
    engine::ui::Button* home = main->buttonHome.get();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->interactable());
    sdk::AnalyticsJournal::Clear();
    clear->OnHomeClicked();
    EXPECT_FALSE(home->interactable());
    EXPECT_EQ(home->ComputeState(), engine::ui::SelectionState::Disabled);
    // A second tap while the first still goes home asks for nothing more.
    clear->OnHomeClicked();
    StepSeconds(0.5);
    EXPECT_FALSE(Showing("Clear"));
    EXPECT_EQ(Events("ad_check").size(), 1u);
    EXPECT_EQ(Events("level_ad_revenue").size(), 1u);
    // The next showing takes a tap again.
    StepSeconds(1.5);
    Open("Clear");
    EXPECT_TRUE(home->interactable());
}

TEST_F(ClearTest, TheBackKeyIsIgnored) {
    Open("Clear");
    clear->OnKeyBack();
    StepSeconds(0.3);
    EXPECT_TRUE(Showing("Clear"));
}

TEST_F(ClearTest, ASpecialWeekOfAnotherTypeReplacesItsPart) {
    Open("Clear");
    clear->OnEnterWithSpecialWeekGameController(SpecialWeekType::Halloween);
    auto* first = clear->_specialWeekStateClearHelper.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SpecialWeekType, SpecialWeekType::Halloween);
    EXPECT_EQ(clear->_currentStateClearHelper.get(), first);
    EXPECT_FALSE(clear->_mainStateClearHelper->gameObject().activeSelf());
    clear->OnEnterWithSpecialWeekGameController(SpecialWeekType::Halloween);
    EXPECT_EQ(clear->_specialWeekStateClearHelper.get(), first);
    clear->OnEnterWithSpecialWeekGameController(SpecialWeekType::XMas);
    ASSERT_TRUE(clear->_specialWeekStateClearHelper);
    EXPECT_EQ(clear->_specialWeekStateClearHelper->SpecialWeekType, SpecialWeekType::XMas);
    // The Next button shows on the week's part and the reward hint does not.
    EXPECT_TRUE(Active("Clear/Panel/ButtonNext"));
    EXPECT_FALSE(Active("Clear/Panel/RewardReady"));
}

}  // namespace
}  // namespace screens_end_test
