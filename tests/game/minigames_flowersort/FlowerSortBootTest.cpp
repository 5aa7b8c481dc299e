// The flower-sort game as the host loads it: the level its Load plays, the boot's steps and
// timing, restart and next level after a remapped number, the pause and the tutorial's hold on
// the game, the tween lists, the tutorial flag across launches and the level's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/Mini02FlowerSortTemplate.h"
#include "game/minigames/flower_sort/NextItemsSpawnManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/TimeCountSlot.h"
#include "game/minigames/flower_sort/TimerManager.h"
#include "game/minigames/host/IMiniGameAudioSystem.h"
#include "game/minigames/host/MiniGameManager.h"
#include "game/minigames/host/MiniGameUI.h"
#include "tests/game/minigames_flowersort/FlowerSortHost.h"

namespace {

using namespace MiniGames;
using namespace MiniGames::M02FS;

// What reaches the host's shell and the host's sounds.
struct Heard {
    std::vector<std::string> calls;
    int bootedLevelAtLoadingOff = -1;
};
Heard& H() {
    static Heard heard;
    return heard;
}

class RecordingUI : public MiniGameUI {
public:
    void EndGame(bool isComplete) override { H().calls.push_back(isComplete ? "win" : "lose"); }
    void PauseGame() override { H().calls.push_back("pause panel"); }
    void SetActiveLoading(bool isActive) override {
        H().calls.push_back(isActive ? "loading on" : "loading off");
        H().bootedLevelAtLoadingOff = GameBootManager::I()->expectedLevel();
    }
};

class RecordingAudio : public IMiniGameAudioSystem {
public:
    void PlaySound(const std::string& name, float) override {
        H().calls.push_back("sound " + name);
    }
    MiniGameSoundHandle PlaySoundLoop(const std::string& name, float) override {
        H().calls.push_back("loop " + name);
        return nullptr;
    }
    void RemoveEffect(const MiniGameSoundHandle&) override {}
    void PlayMusic(const std::string& name, float) override {
        H().calls.push_back("music " + name);
    }
    void StopMusic() override { H().calls.push_back("stop music"); }
};

class FlowerSortBootTest : public flower_sort_test::HostFixture<RecordingUI, RecordingAudio> {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        H() = {};
        // The game reads its list from the assets' root at every boot: ten entries, entry i
        // lasting 100 + i seconds so the played entry shows; entry 1 carries the tutorial.
        std::vector<flower_sort_test::Level> levels;
        for (int i = 1; i <= 10; ++i)
            levels.push_back({.level = i,
                              .tutorial = i == 1,
                              .seconds = 100 + i,
                              .goal = 3,
                              .minFlowers = 1,
                              .maxFlowers = 3,
                              .lastFlower = 6});
        WriteLevels(levels);
    }

    // The host's exit, and the frame that destroys the game.
    void Exit() {
        host->IMiniGameUI_ExitGame();
        Step();
        StepSeconds(MiniGameManager::kLoadGuardSeconds);
    }
    // A boot up to the level state: the list, the grid and its bring-in (nine baskets, 0.2 s
    // each), the level state the frame after.
    void GridIn() {
        Step(2);
        StepSeconds(1.9);
    }
    // A boot through the tail of its steps: the above, then the 2 s wait.
    void Boot() { StepSeconds(4.1); }
    static int PlayedEntry() { return ResourceLoadManager::I()->gameConfig.waitToEndTime - 100; }
    static bool PlayStarted() {
        return TimerManager::I()->IsCountingDown() && NextItemsSpawnManager::I()->IsSpawning();
    }
};

TEST_F(FlowerSortBootTest, TheGameRunsAtSixtyFramesASecondWithOneTouch) {
    ASSERT_EQ(engine::Application::TargetFrameRate(), 0);
    ASSERT_NE(Load("1"), nullptr);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    Exit();
}

TEST_F(FlowerSortBootTest, LoadPlaysTheAskedLevelOrLevelOne) {
    struct Case {
        const char* level;  // null: no "level" in the data
        int played;
    };
    for (const Case c : {Case{"7", 7}, Case{nullptr, 1}, Case{"abc", 1}, Case{"0", 1},
                         Case{"-3", 1}, Case{"2.5", 1}}) {
        SCOPED_TRACE(c.level ? c.level : "(none)");
        Mini02FlowerSort* game = Load(c.level);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->level(), c.played);
        Boot();
        EXPECT_EQ(ResourceLoadManager::CurrentLevel(), c.played);
        EXPECT_EQ(PlayedEntry(), c.played);
        Exit();
    }
}

TEST_F(FlowerSortBootTest, LoadSortsTheCanvasAndSwitchesTheLoadingOffOnceTheBootHasStarted) {
    Mini02FlowerSort* game = Load("7", "22");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->canvas(), nullptr);
    EXPECT_TRUE(game->canvas()->overrideSorting);
    EXPECT_EQ(game->canvas()->sortingOrder, 22);
    EXPECT_EQ(game->data(), (MiniGameData{{"level", "7"}, {"canvas_sort_order", "22"}}));
    EXPECT_EQ(H().calls, std::vector<std::string>{"loading off"});
    EXPECT_EQ(H().bootedLevelAtLoadingOff, 7);
}

// Past the ten entries the numbers wrap through entries 2 to 9 and 1; the game then goes on from
// the remapped number.
TEST_F(FlowerSortBootTest, RestartAndNextLevelGoOnFromTheRemappedNumber) {
    struct Case {
        const char* asked;
        int entry, next;
    };
    for (const Case c : {Case{"10", 10, 2}, Case{"11", 2, 3}, Case{"18", 9, 10}, Case{"19", 1, 2},
                         Case{"28", 1, 2}}) {
        SCOPED_TRACE(c.asked);
        Mini02FlowerSort* game = Load(c.asked);
        ASSERT_NE(game, nullptr);
        Boot();
        EXPECT_EQ(PlayedEntry(), c.entry);
        EXPECT_EQ(ResourceLoadManager::CurrentLevel(), c.entry);
        EXPECT_EQ(game->level(), c.entry);

        game->RestartGame();
        Boot();
        EXPECT_EQ(PlayedEntry(), c.entry);
        EXPECT_EQ(game->level(), c.entry);

        // 11 after 10 wraps again.
        game->OnNextLevelBtnClick();
        Boot();
        EXPECT_EQ(game->level(), c.next);
        EXPECT_EQ(PlayedEntry(), c.next);
        Exit();
    }
}

TEST_F(FlowerSortBootTest, TheBootReadsTheLevelThenBuildsTheGridThenStartsPlayTwoSecondsLater) {
    Mini02FlowerSort* game = Load("3");
    ASSERT_NE(game, nullptr);
    // Nothing until the next frame.
    EXPECT_EQ(PlayerDataManager::I()->PlayerLocalData(), nullptr);
    EXPECT_EQ(H().calls, std::vector<std::string>{"loading off"});
    H().calls.clear();

    Step();  // the list, the level's configuration, the music
    EXPECT_EQ(PlayedEntry(), 3);
    EXPECT_EQ(H().calls, std::vector<std::string>{"music MusicBG2"});
    EXPECT_FALSE(GridManager::I()->IsGridLoaded());

    Step();  // the grid, its nine baskets brought in 0.2 s apart
    EXPECT_FALSE(GridManager::I()->IsGridLoaded());
    StepSeconds(1.7);
    EXPECT_FALSE(GridManager::I()->IsGridLoaded());
    EXPECT_EQ(PlayerDataManager::I()->PlayerLocalData(), nullptr);
    StepSeconds(0.15);
    EXPECT_TRUE(GridManager::I()->IsGridLoaded());

    Step();  // seen loaded: the level state
    const auto record = PlayerDataManager::I()->PlayerLocalData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->currentCountDownTime, 103);
    EXPECT_EQ(record->currentBasketCollected, 0);
    EXPECT_FALSE(PlayStarted());

    StepSeconds(1.9);
    EXPECT_FALSE(TimerManager::I()->IsCountingDown());
    EXPECT_FALSE(NextItemsSpawnManager::I()->IsSpawning());
    StepSeconds(0.15);
    EXPECT_TRUE(PlayStarted());
    // Its subscribers: the countdown, the speed rollback and the conveyor's restart.
    EXPECT_EQ(GameTutorialManager::IsDoneTutorialAction().listenerCount(), 3);

    // A restart takes the countdown's and the conveyor's subscriptions off and stops them; the
    // speed rollback stays subscribed from every boot.
    game->RestartGame();
    EXPECT_FALSE(PlayStarted());
    EXPECT_EQ(H().calls.back(), "stop music");
    Boot();
    EXPECT_TRUE(PlayStarted());
    EXPECT_EQ(GameTutorialManager::IsDoneTutorialAction().listenerCount(), 4);
}

// A first play of the tutorial level starts at once (the tutorial explains the goal, and the
// countdown waits for its end); a later one waits out the mission's 2 s like any other level.
TEST_F(FlowerSortBootTest, OnlyAFirstPlayOfTheTutorialLevelStartsAtOnce) {
    struct Case {
        const char* level;
        bool tutorialDone;
        bool atOnce;
    };
    for (const Case c : {Case{"1", false, true}, Case{"1", true, false}, Case{"2", false, false}}) {
        SCOPED_TRACE(std::string(c.level) + (c.tutorialDone ? " done" : " first"));
        Mini02FlowerSort* game = Load(c.level);
        ASSERT_NE(game, nullptr);
        // The key's prefix is the host's, set when Load has returned.
        engine::PlayerPrefs::SetInt(PlayerDataManager::TutorialKey(), c.tutorialDone ? 1 : 0);
        GridIn();
        ASSERT_NE(PlayerDataManager::I()->PlayerLocalData(), nullptr);
        EXPECT_EQ(PlayerDataManager::I()->PlayerLocalData()->isDoneTutorialBefore, c.tutorialDone);
        EXPECT_EQ(NextItemsSpawnManager::I()->IsSpawning(), c.atOnce);
        StepSeconds(2.1);
        EXPECT_TRUE(NextItemsSpawnManager::I()->IsSpawning());
        EXPECT_EQ(TimerManager::I()->IsCountingDown(), !c.atOnce);
        Exit();
    }
}

TEST_F(FlowerSortBootTest, ThePauseButtonPausesTheGameAndOpensTheShellsPausePanel) {
    Mini02FlowerSort* game = Load("2");
    Boot();
    H().calls.clear();
    game->OnPauseBtnClick();
    EXPECT_TRUE(PlayerDataManager::I()->IsPause());
    EXPECT_EQ(H().calls,
              (std::vector<std::string>{"sound Button Click", "stop music", "pause panel"}));
    host->IMiniGameUI_ResumeGame();
    EXPECT_FALSE(PlayerDataManager::I()->IsPause());
}

TEST_F(FlowerSortBootTest, DuringTheTutorialThePauseButtonDoesNothingAndResumingKeepsTheGameStill) {
    Mini02FlowerSort* game = Load("1");
    GridIn();
    GameBootManager* boot = GameBootManager::I();
    // The belt's endless move, as the conveyor puts it in the pause list.
    engine::GameObject* belt = engine::GameObject::Create("Belt");
    const engine::TweenHandle move =
        engine::Tweens::MoveTo(belt->transform(), {100, 0, 0}, 14).Loops(-1);
    boot->AddTweenToPauseList(move);

    GameTutorialManager::I()->OnStartTutorial();
    EXPECT_TRUE(PlayerDataManager::I()->IsPause());
    EXPECT_FALSE(move.IsPlaying());

    H().calls.clear();
    game->OnPauseBtnClick();
    EXPECT_TRUE(H().calls.empty());
    // A resume while the tutorial holds the game leaves the belt stopped.
    game->ResumeGame();
    EXPECT_FALSE(PlayerDataManager::I()->IsPause());
    EXPECT_FALSE(move.IsPlaying());

    GameTutorialManager::I()->OnIsDoneTutorial();
    StepSeconds(0.6);  // the tutorial's last layer fades out first
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_FALSE(GameTutorialManager::I()->IsDuringTutor());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("mini_game_mini_002_isDoneTutorialBefore", 0), 1);
}

TEST_F(FlowerSortBootTest, SpedUpTweensGoBackToNormalSpeedWhenTheTutorialEnds) {
    Load("1");
    GridIn();
    GameBootManager* boot = GameBootManager::I();
    // The conveyor's own sped-up tweens (the belt line's, the items') are already in the list.
    const size_t conveyor = boot->boostSpeedTweenList().size();
    engine::GameObject* item = engine::GameObject::Create("Item");
    const engine::TweenHandle a = engine::Tweens::MoveTo(item->transform(), {1, 0, 0}, 14);
    const engine::TweenHandle b = engine::Tweens::MoveTo(item->transform(), {0, 1, 0}, 14);
    boot->BoostTweenSpeedAtBegin(a);
    boot->BoostTweenSpeedAtBegin(b);
    EXPECT_FLOAT_EQ(a.Get()->timeScale(), 1.5f);
    EXPECT_FLOAT_EQ(b.Get()->timeScale(), 1.5f);
    EXPECT_EQ(boot->boostSpeedTweenList().size(), conveyor + 2);

    GameTutorialManager::I()->OnStartTutorial();
    GameTutorialManager::I()->OnIsDoneTutorial();  // raises the event RollbackTweenSpeed is on
    StepSeconds(0.6);                              // once its last layer has faded out
    EXPECT_FLOAT_EQ(a.Get()->timeScale(), 1);
    EXPECT_FLOAT_EQ(b.Get()->timeScale(), 1);
    EXPECT_TRUE(boot->boostSpeedTweenList().empty());

    // A tween already gone and an empty list change nothing.
    boot->BoostTweenSpeedAtBegin(a);
    a.Kill();
    boot->RollbackTweenSpeed();
    boot->RollbackTweenSpeed();
    EXPECT_TRUE(boot->boostSpeedTweenList().empty());
    EXPECT_FLOAT_EQ(b.Get()->timeScale(), 1);
}

TEST_F(FlowerSortBootTest, ThePauseListPausesAndPlaysItsTweensAndForgetsThemAtTheBoot) {
    Mini02FlowerSort* game = Load("2");
    Boot();
    GameBootManager* boot = GameBootManager::I();
    engine::GameObject* go = engine::GameObject::Create("Wheel");
    const engine::TweenHandle kept = engine::Tweens::MoveTo(go->transform(), {1, 0, 0}, 5);
    const engine::TweenHandle removed = engine::Tweens::MoveTo(go->transform(), {0, 1, 0}, 5);
    boot->AddTweenToPauseList(kept);
    boot->AddTweenToPauseList(removed);
    boot->RemoveTweenFromPauseList(removed);
    game->OnPauseBtnClick();
    EXPECT_FALSE(kept.IsPlaying());
    EXPECT_TRUE(removed.IsPlaying());
    game->ResumeGame();
    EXPECT_TRUE(kept.IsPlaying());

    // The next boot empties the list (the conveyor then adds its own again) and leaves the
    // tween as it is.
    game->RestartGame();
    Boot();
    for (const engine::TweenHandle& t : boot->pauseTweenList()) EXPECT_FALSE(t == kept);
    game->OnPauseBtnClick();
    EXPECT_TRUE(kept.IsPlaying());
}

TEST_F(FlowerSortBootTest, TheFinishedTutorialIsRememberedAcrossLaunches) {
    Load("1");
    GridIn();
    GameTutorialManager::I()->OnStartTutorial();
    GameTutorialManager::I()->OnIsDoneTutorial();
    EXPECT_EQ(PlayerDataManager::TutorialKey(), "mini_game_mini_002_isDoneTutorialBefore");
    // Written out as the app does when it leaves the screen or quits.
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("mini_game_mini_002_isDoneTutorialBefore", 0), 1);
    engine::Resources::SetRoot(root);
    Mini02FlowerSortTemplate::Register();
    host = engine::GameObject::Create("Host")->AddComponent<MiniGameManager>();
    host->miniGamePaths = {{"FlowerSort", 2, Mini02FlowerSortTemplate::kPath}};
    Load("1");
    GridIn();
    EXPECT_TRUE(PlayerDataManager::I()->PlayerLocalData()->isDoneTutorialBefore);
    // Played as a later visit: the mission's 2 s before play.
    EXPECT_FALSE(TimerManager::I()->IsCountingDown());
    StepSeconds(2.1);
    EXPECT_TRUE(TimerManager::I()->IsCountingDown());
}

TEST_F(FlowerSortBootTest, TheGoalWinsTwoAndAHalfSecondsAfterTheLastBasketAndPausesTheGame) {
    Load("2");  // 3 baskets win
    Boot();
    PlayerDataManager* player = PlayerDataManager::I();
    player->IncreaseBasketCollected();
    player->IncreaseBasketCollected();
    EXPECT_FALSE(player->IsWin());
    H().calls.clear();
    player->IncreaseBasketCollected();
    EXPECT_TRUE(player->IsWin());
    StepSeconds(2.4);
    EXPECT_TRUE(H().calls.empty());
    StepSeconds(0.15);
    EXPECT_EQ(H().calls, std::vector<std::string>{"win"});
    EXPECT_TRUE(player->IsPause());

    // A restart clears the win and the pause, and counts baskets from 0 again.
    host->IMiniGameUI_RestartGame();
    Boot();
    EXPECT_FALSE(player->IsWin());
    EXPECT_FALSE(player->IsPause());
    EXPECT_EQ(player->PlayerLocalData()->currentBasketCollected, 0);
}

TEST_F(FlowerSortBootTest, ARevivedLevelPlaysOnWithSixtySeconds) {
    Load("2");
    Boot();
    PlayerDataManager* player = PlayerDataManager::I();
    player->PlayerLocalData()->currentCountDownTime = 0;
    player->SetPauseGame(true);  // as the loss leaves it
    host->IMiniGameUI_ReviveGame();
    EXPECT_FALSE(player->IsPause());
    // The count's first pass shows the 60 and takes the first second off.
    EXPECT_EQ(TimeCountSlot::CurrentTimeCount(), 60);
    EXPECT_EQ(player->PlayerLocalData()->currentCountDownTime, 59);
    EXPECT_TRUE(TimerManager::I()->IsCountingDown());
}

TEST_F(FlowerSortBootTest, ExitStopsTheMusicAndTheHostRemovesTheGame) {
    Load("2");
    Boot();
    H().calls.clear();
    host->IMiniGameUI_ExitGame();
    EXPECT_FALSE(PlayStarted());
    ASSERT_FALSE(H().calls.empty());
    EXPECT_EQ(H().calls.back(), "stop music");
    Step();
    EXPECT_FALSE(host->miniGame);
    EXPECT_EQ(engine::GameObject::Find("Mini02FlowerSort(Clone)"), nullptr);
}

}  // namespace
