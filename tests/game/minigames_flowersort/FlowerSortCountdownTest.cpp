// The flower-sort level's countdown, HUD and result in the game as the host loads it: the time
// counter's text, colour and clock sounds, the loss at 0, pauses, a win before the end, the
// revive, the basket counter and its punch, the mission panel and the touch blocker.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/minigames/flower_sort/BasketCountSlot.h"
#include "game/minigames/flower_sort/EndGameManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GlobalUIManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/TimeCountSlot.h"
#include "game/minigames/flower_sort/TimerManager.h"
#include "game/minigames/host/MiniGameUI.h"
#include "tests/game/minigames_flowersort/FlowerSortHost.h"

namespace {

using namespace MiniGames;
using namespace MiniGames::M02FS;
using flower_sort_test::Calls;

// The tests let a short level run in the loaded game and compare the HUD with what reaches the
// host. Play starts a one-entry level and returns once the countdown runs, so the seconds stepped
// afterwards are measured from the start of the count. Results from the shell and sound names go
// into the one list behind Calls, and Count looks them up there. The time steps stop a little
// before or after a whole second, which brackets the moment at which something has to happen.
class RecordingUI : public MiniGameUI {
public:
    void EndGame(bool isComplete) override { Calls().push_back(isComplete ? "win" : "lose"); }
};

class FlowerSortCountdownTest
    : public flower_sort_test::HostFixture<RecordingUI, flower_sort_test::SoundNames> {
protected:
    // The game on a one-entry list, stepped until its countdown has started.
    void Play(int seconds, int goal = 10) {
        WriteLevels({flower_sort_test::Level{.seconds = seconds, .goal = goal}});
        game = Load("1");
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(StepUntil([] { return TimerManager::I()->IsCountingDown(); }));
    }
    static engine::ui::Text* TimeText() {
        return GlobalUIManager::I()->GetParts().timeCountSlot->TimeText();
    }
    static engine::ui::Text* BasketText() {
        return GlobalUIManager::I()->GetParts().basketCountSlot->CountText();
    }
    // White has a full green channel and red has little, so green alone tells the two colours
    // apart.
    static bool IsRed(engine::ui::Text* t) { return t->color.g < 0.5f; }
    // The whole name has to match, so "Clock" does not count "ClockEnd". Tests do not clear the
    // list between checks, which makes the expected numbers running totals.
    static int Count(const std::string& call) {
        int n = 0;
        for (const auto& c : Calls()) n += c == call;
        return n;
    }
};

TEST_F(FlowerSortCountdownTest, ThreeSecondsCountDownInRedWithTheClockThenTheLevelIsLost) {
    Play(3);
    EXPECT_EQ(TimeText()->text, "00:03");
    EXPECT_TRUE(IsRed(TimeText()));
    EXPECT_EQ(Count("Clock"), 2);  // the HUD's set-up showed 3 too
    EXPECT_FALSE(EndGameManager::I()->IsTouchBlocked());
    StepSeconds(1.02);
    EXPECT_EQ(TimeText()->text, "00:02");
    StepSeconds(1);
    EXPECT_EQ(TimeText()->text, "00:01");
    // The two sounds for 3, then one each for 2 and 1. Reaching 0 plays "ClockEnd" instead, so
    // this total does not grow further.
    EXPECT_EQ(Count("Clock"), 4);
    EXPECT_EQ(Count("lose"), 0);
    // 1.02 + 1 + 0.95 = 2.97 s, just short of the end; the next step goes to 3.07 s.
    StepSeconds(0.95);
    EXPECT_EQ(Count("lose"), 0);
    StepSeconds(0.1);  // 3 s after the start
    EXPECT_EQ(TimeText()->text, "00:00");
    EXPECT_EQ(Count("ClockEnd"), 1);
    EXPECT_EQ(Count("lose"), 1);
    EXPECT_TRUE(PlayerDataManager::I()->IsPause());
    EXPECT_TRUE(EndGameManager::I()->IsTouchBlocked());
    // As long again as the whole level, to show that the loss is reported once and not repeated.
    StepSeconds(3);
    EXPECT_EQ(Count("lose"), 1);
}

TEST_F(FlowerSortCountdownTest, TheCounterReadsMinutesAndSecondsWhiteAboveFive) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 75 is one minute and 15 seconds, and 500 is 8 x 60 + 20; both parts are padded to two
    // digits.
    for (const Case c : {Case{75, "01:15"}, Case{500, "08:20"}, Case{5, "00:05"}, Case{0, "00:00"},
                         Case{120, "02:00"}})
        EXPECT_EQ(TimeCountSlot::TimeConvertFromSeconds(c.seconds), c.text);
    Play(120);
    EXPECT_EQ(TimeText()->text, "02:00");
    EXPECT_FALSE(IsRed(TimeText()));
    EXPECT_EQ(Count("Clock"), 0);
    // Calling the HUD directly tries both sides of the limit without playing 115 seconds. 6 stays
    // white and silent, while 5 turns red and adds the one clock sound counted below.
    GlobalUIManager::I()->UpdateTimeShow(6);
    EXPECT_FALSE(IsRed(TimeText()));
    GlobalUIManager::I()->UpdateTimeShow(5);
    EXPECT_TRUE(IsRed(TimeText()));
    EXPECT_EQ(Count("Clock"), 1);
}

TEST_F(FlowerSortCountdownTest, APauseMovesTheLossAsManySecondsLater) {
    Play(4);
    StepSeconds(1.5);
    PlayerDataManager::I()->SetPauseGame(true);
    StepSeconds(10);
    EXPECT_EQ(TimeText()->text, "00:03");
    PlayerDataManager::I()->SetPauseGame(false);
    // 1.5 + 10 + 2 = 13.5 s have passed, less than the 4 s of the level plus the 10 s of pause, so
    // the loss is not due yet.
    StepSeconds(2);
    EXPECT_EQ(Count("lose"), 0);
    StepSeconds(1.1);  // within the one-second pass of 4 + 10 s
    EXPECT_EQ(Count("lose"), 1);
}

TEST_F(FlowerSortCountdownTest, TheGoalBeforeTheEndStopsTheCounterAndWinsWithoutALoss) {
    Play(3, 1);
    StepSeconds(1.02);
    EXPECT_EQ(TimeText()->text, "00:02");
    StepSeconds(1.03);
    EXPECT_EQ(TimeText()->text, "00:01");
    // The count stands at 1 with less than a second to go, so the level's time would run out
    // during the 2.5 s wait for the win. The checks below show that this neither moves the text
    // nor reports a loss.
    PlayerDataManager::I()->IncreaseBasketCollected();
    EXPECT_TRUE(EndGameManager::I()->IsTouchBlocked());
    StepSeconds(2.4);
    EXPECT_EQ(Count("win"), 0);
    StepSeconds(0.15);
    EXPECT_EQ(Count("win"), 1);
    StepSeconds(5);
    EXPECT_EQ(TimeText()->text, "00:01");
    EXPECT_EQ(Count("lose"), 0);
    EXPECT_EQ(Count("win"), 1);  // the count's end reports no second result
}

TEST_F(FlowerSortCountdownTest, AReviveAfterALossCountsFromAMinuteWithTheBasketsAsTheyWere) {
    Play(2);
    // A copy and not a reference, so the comparison after the revive is with the ids as they were
    // before the loss.
    const auto ids = GridManager::I()->GridData();
    StepSeconds(2.1);
    ASSERT_EQ(Count("lose"), 1);
    ASSERT_TRUE(EndGameManager::I()->IsTouchBlocked());
    host->IMiniGameUI_ReviveGame();
    // No frame is stepped after the revive: the new time, its colour, the touch blocker and the
    // pause have all changed when the call returns.
    EXPECT_EQ(TimeText()->text, "01:00");
    EXPECT_FALSE(IsRed(TimeText()));
    EXPECT_FALSE(EndGameManager::I()->IsTouchBlocked());
    EXPECT_FALSE(PlayerDataManager::I()->IsPause());
    EXPECT_EQ(GridManager::I()->GridData(), ids);
    StepSeconds(1.02);
    EXPECT_EQ(TimeText()->text, "00:59");
    // 1.02 + 59 = 60.02 s after the revive the minute is over. The expected 2 includes the loss
    // before it, so a revived level can be lost again.
    StepSeconds(59);
    EXPECT_EQ(Count("lose"), 2);
}

TEST_F(FlowerSortCountdownTest, ARestartStopsTheCountWithoutAResultAndBlocksTouchesUntilTheBoot) {
    Play(3);
    game->RestartGame();
    // Checked without a step in between, because the restart has to stop the old count itself and
    // not leave that to the next boot.
    EXPECT_FALSE(TimerManager::I()->IsCountingDown());
    EXPECT_TRUE(EndGameManager::I()->IsTouchBlocked());
    StepSeconds(2.5);
    EXPECT_EQ(Count("lose"), 0);
    StepUntil([] { return TimerManager::I()->IsCountingDown(); });
    EXPECT_FALSE(EndGameManager::I()->IsTouchBlocked());
    EXPECT_EQ(TimeText()->text, "00:03");
}

TEST_F(FlowerSortCountdownTest, TheBasketCounterReadsFilledOfGoalAndPunchesOnEachNewFullBasket) {
    Play(100, 10);
    engine::ui::Text* text = BasketText();
    EXPECT_EQ(text->text, "0/10");
    EXPECT_FALSE(engine::Tweens::IsTweening(text->transform()));
    PlayerDataManager* player = PlayerDataManager::I();
    for (const char* shows : {"1/10", "2/10", "3/10"}) {
        player->IncreaseBasketCollected();
        EXPECT_EQ(text->text, shows);
        EXPECT_TRUE(engine::Tweens::IsTweening(text->transform()));
        // Longer than the punch, so each round starts with no tween running and the next
        // IsTweening can only come from a new one. The scale has to be back at 1, or repeated
        // punches would leave the text at a changed size.
        StepSeconds(0.4);
        EXPECT_FALSE(engine::Tweens::IsTweening(text->transform()));
        EXPECT_NEAR(text->transform().localScale().x, 1, 1e-4f);
    }
    // While the tutorial runs the count changes without a punch.
    GameTutorialManager::I()->OnStartTutorial();
    player->IncreaseBasketCollected();
    EXPECT_EQ(text->text, "4/10");
    EXPECT_FALSE(engine::Tweens::IsTweening(text->transform()));
}

TEST_F(FlowerSortCountdownTest, ALevelWithoutTheTutorialShowsItsGoalForTwoSeconds) {
    // Written as plain JSON with just these five keys; the level still loads and builds its grid
    // without the flower settings.
    nlohmann::json entry{{"level", 1},
                         {"isShowGameTutorial", false},
                         {"waitToEndTime", 60},
                         {"numberBasketToWin", 7},
                         {"gridSizeType", "Grid3x3"}};
    WriteLevels(nlohmann::json::array({entry}));
    Load("1");
    StepUntil([] { return GridManager::I()->IsGridLoaded(); });
    Step(2);  // the HUD's set-up
    const GlobalUIManager::Parts& hud = GlobalUIManager::I()->GetParts();
    EXPECT_EQ(hud.missionDescriptionTMP->text, "Fill up <color=yellow>7 flower baskets</color>");
    // The first look is at 0.9 s, when the panel is fully open. 0.9 + 1.2 = 2.1 s is just past the
    // 2 s it stays, and 0.8 s more lets the closing finish.
    StepSeconds(0.9);  // faded in, then grown
    EXPECT_FLOAT_EQ(hud.missionPnlCanvasGroup->alpha, 1);
    EXPECT_EQ(hud.missionBasketTMP->text, "0/7");
    EXPECT_TRUE(hud.missionBackgroundPnl->activeSelf());
    // 0.3 is the panel's full size here, not a stage of its growth; closing takes it down to 0.
    EXPECT_NEAR(hud.missionTextPnlRect->localScale().x, 0.3f, 1e-4f);
    EXPECT_EQ(GlobalUIManager::MissionText(7), hud.missionDescriptionTMP->text);
    StepSeconds(1.2);  // 2 s: it closes
    StepSeconds(0.8);
    EXPECT_NEAR(hud.missionTextPnlRect->localScale().x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(hud.missionPnlCanvasGroup->alpha, 0);
    // The counters have slid down to their marks.
    EXPECT_NEAR(hud.basketCountPnlRect->position().y, hud.missionPnlInitPosRect->position().y,
                1e-3f);
    EXPECT_NEAR(hud.timeCountPnlRect->position().y, hud.timePnlInitPosRect->position().y, 1e-3f);
}

}  // namespace
