// The main mode's answers: shares, board making, extra objects, event objects, the win, the
// rating rule, analytics and the saved level.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "ModeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/home/StateHomeAnimation.h"
#include "game/screens/level/StateGame.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace {

using level_modes_test::ModeFixture;
using MainModeTest = ModeFixture;

TEST_F(MainModeTest, SameTypeShareFallsFromLevelFourToAFloor) {
    const std::vector<std::pair<int, float>> cases = {{0, 0.1f},   {1, 0.1f},   {2, 0.2f},
                                                      {3, 0.2f},   {4, 0.298f}, {199, 0.2005f},
                                                      {200, 0.2f}, {1000, 0.2f}};
    for (const auto& [level, share] : cases)
        EXPECT_NEAR(mode->GetPercentageOfSameObjectTypeByLevel(level), share, 1e-6f)
            << "level " << level;
}

TEST_F(MainModeTest, ListDrivenBoardMakesThreeTilesPerEntryInOrder) {
    GameData::ForceUpdateLevel(5);
    DescribeLevel(GameData::GetCurrentLevel(), 12);
    const auto tiles = mode->SpawnAllObjects(40);  // the count is ignored for a listed board
    ASSERT_EQ(tiles.size(), 36u);
    for (int i = 0; i < 36; ++i) {
        const DragableObject* t = tiles[static_cast<size_t>(i)].get();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->cloneIndex, i);
        EXPECT_EQ(t->index, i / 3);
        EXPECT_EQ(t->ObjectData, mode->_levelData->mGObject[static_cast<size_t>(i / 3)]);
        EXPECT_FALSE(t->gameObject().activeSelf());  // waits for the spawner
    }
}

TEST_F(MainModeTest, CountedBoardFollowsTheLoaderTypes) {
    GameData::ForceUpdateLevel(5);
    DescribeLevel(GameData::GetCurrentLevel(), 0);
    const auto tiles = mode->SpawnAllObjects(10);
    ASSERT_EQ(tiles.size(), 30u);
    for (size_t i = 0; i < tiles.size(); i += 3) {
        EXPECT_EQ(tiles[i]->index, tiles[i + 2]->index);
        EXPECT_EQ(tiles[i]->ObjectData, tiles[i + 1]->ObjectData);
        if (i > 0) {
            EXPECT_LE(tiles[i]->index - tiles[i - 3]->index, 1);  // repeats or moves on by one
        }
    }
}

// A fake extra object: a linked one takes its partner, a hidden one only its owner.
struct AttachRecorder {
    int calls = 0;
    std::vector<engine::Ref<BaseExtraObject>> made;
    BaseExtraObject* operator()(DragableObject& owner, ExtraObjectType type,
                                DragableObject& partner) {
        ++calls;
        auto* e = owner.gameObject().AddComponent<BaseExtraObject>();
        if (type == ExtraObjectType::LinkedObject) e->dependentObject = &partner;
        made.emplace_back(e);
        return e;
    }
};

TEST_F(MainModeTest, ExtraObjectAttemptsFollowThePercent) {
    GameData::ForceUpdateLevel(5);
    DescribeLevel(GameData::GetCurrentLevel(), 16);
    const auto tiles = mode->SpawnAllObjects(0);
    ASSERT_EQ(tiles.size(), 48u);
    const std::vector<std::pair<float, int>> cases = {{40, 19}, {1, 1}, {0, 0}};
    for (const auto& [percent, attempts] : cases) {
        AttachRecorder rec;
        auto attach = [&rec](DragableObject& o, ExtraObjectType t, DragableObject& p) {
            return rec(o, t, p);
        };
        EXPECT_EQ(MainGameModeController::PlaceExtraObjects(tiles, ExtraObjectType::HiddenObject,
                                                            percent, attach),
                  attempts);
        EXPECT_EQ(rec.calls, attempts) << percent << " %";
    }
    // Linked pairs use two tiles each: 24 pairs fill a board of 48, the next attempts find nobody.
    AttachRecorder linked;
    auto attach = [&linked](DragableObject& o, ExtraObjectType t, DragableObject& p) {
        return linked(o, t, p);
    };
    EXPECT_EQ(MainGameModeController::PlaceExtraObjects(tiles, ExtraObjectType::LinkedObject, 100,
                                                        attach),
              48);
    EXPECT_EQ(linked.calls, 24);
}

class FixedKindsMode : public MainGameModeController {
public:
    std::vector<std::pair<ExtraObjectType, float>> kinds;
    std::vector<std::pair<ExtraObjectType, float>> GetExtraObjectTypeByLevel(int) override {
        return kinds;
    }
};

TEST_F(MainModeTest, KindsWithoutAttemptsAreNotRecorded) {
    auto* m = engine::GameObject::Create("Kinds")->AddComponent<FixedKindsMode>();
    m->kinds = {{ExtraObjectType::LinkedObject, 0}, {ExtraObjectType::HiddenObject, 10}};
    GameData::ForceUpdateLevel(5);
    DescribeLevel(GameData::GetCurrentLevel(), 4);
    m->_levelData = mode->_levelData;
    const auto tiles = m->SpawnAllObjects(0);
    m->AllExtraObjectTypesInThisGame = {ExtraObjectType::LinkedObject};
    auto h = m->StartRoutine(m->SetupExtraObjects(tiles));
    Step(3);
    EXPECT_FALSE(m->IsRoutineRunning(h));
    EXPECT_EQ(m->AllExtraObjectTypesInThisGame,
              std::vector<ExtraObjectType>{ExtraObjectType::HiddenObject});
}

TEST_F(MainModeTest, EventObjectWaitRunsOnRealTime) {
    engine::Time::SetTimeScale(0);
    mode->RequiredWCObjects = {3, nullptr};
    auto h = mode->StartRoutine(mode->SetupGameEventObjects({}));
    EXPECT_EQ(mode->RequiredWCObjects.first, 0);
    StepSeconds(0.15);
    EXPECT_TRUE(mode->IsRoutineRunning(h));
    StepSeconds(0.1);
    EXPECT_FALSE(mode->IsRoutineRunning(h)) << "the time-out must run while the game stands still";
    EXPECT_TRUE(Logged("WeeklyChallenge::GetLevelData"));
}

TEST_F(MainModeTest, EventObjectWaitEndsAFrameAfterBothAnswers) {
    auto h = mode->StartRoutine(mode->SetupGameEventObjects({}));
    Step();
    mode->OnWeeklyChallengeLevelData(2, nullptr, 0);
    Step();
    EXPECT_TRUE(mode->IsRoutineRunning(h)) << "the tutorial answer is still awaited";
    mode->OnWeeklyChallengeTutorial(true, "Collect!");
    Step();  // sees both answers, waits one frame
    EXPECT_TRUE(mode->IsRoutineRunning(h));
    Step();
    EXPECT_FALSE(mode->IsRoutineRunning(h));
    EXPECT_EQ(mode->RequiredWCObjects.first, 2);
    EXPECT_EQ(mode->RequiredWCTutorial, (std::pair<bool, std::string>{true, "Collect!"}));
}

TEST_F(MainModeTest, WinMovesTheStartIndexThenTheLevelThenTellsAndClearsFailCount) {
    // As the app does before any scene: the mode counts the win for the home screen's fly-in.
    GameScenes::ConnectAppServices();
    GameData::ForceUpdateLevel(7);
    engine::PlayerPrefs::SetInt("FailCount", 3);
    DescribeLevel(7, 20);
    const int start = GameData::GetCurrentStartIndex();
    StateHomeAnimation::NumberOfWinsForAnimation(2);
    ClearLog();
    mode->OnClear();
    EXPECT_EQ(GameData::GetCurrentStartIndex(), start + 15);
    EXPECT_EQ(GameData::GetCurrentLevel(), 8);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FailCount", -1), 0);
    // Sent or held back by the analytics level rules: either way the won level was reported.
    EXPECT_TRUE(Logged("CompleteLevel_8"));
    // The preload asked for the types of the level after the won one, at the new start index.
    EXPECT_FALSE(loader->PreloadQueue().empty());
    // One more win waits for the home screen's fly-in, and the live events were told.
    EXPECT_EQ(StateHomeAnimation::NumberOfWinsForAnimation(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NumberOfWinsForHomeAnimation", 0), 3);
    EXPECT_TRUE(Logged("GameEventManager - OnCompleteLevel"));
}

TEST_F(MainModeTest, RestartMovesTheStartIndexByHalfAndForgetsTheDescription) {
    GameData::ForceUpdateLevel(7);
    DescribeLevel(7, 20);
    const int start = GameData::GetCurrentStartIndex();
    mode->IncreaseStartIndex(mode->GetObjectCountByLevel(7) / 2);
    EXPECT_EQ(GameData::GetCurrentStartIndex(), start + 10);
    const int fails = GameData::GetFailedOnThisLevel();
    mode->OnFailedOrRestart();
    EXPECT_FALSE(mode->_levelData.has_value());
    EXPECT_EQ(GameData::GetFailedOnThisLevel(), fails + 1);
}

TEST(MainModeRating, DueOnTheFirstLevelThenEveryStepOncePerDay) {
    struct Case {
        int v, opened;
        bool rated, gate, due;
    };
    const std::vector<Case> cases = {
        {10, 0, false, true, true},    // the first level to ask
        {10, 0, false, false, false},  // already shown today
        {10, 0, true, true, false},    // rated
        {9, 20, false, true, false},   // before the first level
        {11, 9, false, true, false},   // not opened often enough
        {11, 10, false, true, true},  {40, 25, false, true, true}, {40, 25, true, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainGameModeController::IsRatingDue(c.v, 10, 10, c.opened, c.rated, c.gate),
                  c.due)
            << "V " << c.v << ", opened " << c.opened;
}

TEST_F(MainModeTest, AnalyticsOfAWonAFailedAndAContinuedLevel) {
    GameData::ForceUpdateLevel(4);
    DescribeLevel(4, 20, 100);
    TrackingHelper::GameScreenId = InGameScreenId::MainGameplay;

    RunnerProbe(board).SetPairCount(13);  // 7 triples matched
    TrackingHelper::MiniClockCount = 1;
    TrackingHelper::ContinueTimeUpCount = 1;
    mode->TrackLevelContinue("time_up");
    nlohmann::json p = Last("level_continue");
    ASSERT_FALSE(p.is_null());
    EXPECT_EQ(p["level"], 5);
    EXPECT_EQ(p["fail_reason"], "time_up");
    EXPECT_EQ(p["total_goals_achieved"], 7);
    // No clock on this board, so nothing remains: 100 s + 30 for the mini clock + 60 for the
    // continue.
    EXPECT_EQ(p["playing_time"], 190);
    EXPECT_EQ(p["remaining_time"], 0);

    RunnerProbe(board).SetPairCount(20);  // nothing matched
    mode->TrackLevelFail("out_of_boxes");
    p = Last("level_fail");
    ASSERT_FALSE(p.is_null());
    EXPECT_EQ(p["total_goals_achieved"], 0);
    EXPECT_EQ(p["fail_reason"], "out_of_boxes");
    EXPECT_EQ(p["hard_label"], "normal");

    mode->TrackLevelStart("play_next");
    EXPECT_EQ(TrackingHelper::CachedPlacement, "play_next");
    p = Last("level_start");
    ASSERT_FALSE(p.is_null());
    EXPECT_EQ(p["time_limit"], 100);
    EXPECT_EQ(p["goal_count"], 20);

    RunnerProbe(board).SetPairCount(0);
    TrackingHelper::MiniLightingCount = 2;
    mode->TrackLevelEnd(true, "");
    p = Last("level_end");
    ASSERT_FALSE(p.is_null());
    EXPECT_EQ(p["success"], true);
    EXPECT_EQ(p["total_goals_achieved"], 20);
    EXPECT_EQ(p["mini_lighting_amount"], 2);
    EXPECT_EQ(p["mini_clock_amount"], 1);
    EXPECT_EQ(p["playing_time"], 190);
    // A level end starts the next level from zero.
    EXPECT_EQ(TrackingHelper::MiniLightingCount, 0);
    EXPECT_EQ(TrackingHelper::MiniClockCount, 0);
    EXPECT_EQ(TrackingHelper::ContinueTimeUpCount, 0);
    EXPECT_EQ(TrackingHelper::CachedPlacement, "");
}

TEST_F(MainModeTest, LevelEndReadsTheClockTheStarsAndThePreBoosters) {
    GameData::ForceUpdateLevel(29);  // level 30: Extra Time and Thunder are unlocked
    DescribeLevel(29, 20, 100);
    LevelScene::WireLevelFlow(*board, mode,
                              engine::GameObject::Create("Clock")->AddComponent<ClockController>());
    board->Clock().GetClockController()->RemainTime(40.6f);
    StateGame::StarCount(4);
    RunnerProbe(board).SetPairCount(20);  // nothing matched: the Thunder start counts as five goals
    struct Case {
        bool extraTime, thunder;
        int playing, goals;
    };
    for (const Case c : {Case{false, false, 60, 0}, Case{true, true, 120, 5}}) {
        StateBoosterSelection::SaveActiveStatus(BoosterType::ExtraTime, c.extraTime, true);
        StateBoosterSelection::SaveActiveStatus(BoosterType::Thunder, c.thunder, true);
        mode->TrackLevelEnd(true, "");
        const nlohmann::json p = Last("level_end");
        ASSERT_FALSE(p.is_null());
        EXPECT_EQ(p["remaining_time"], 40) << c.extraTime;
        EXPECT_EQ(p["playing_time"], c.playing) << c.extraTime;
        EXPECT_EQ(p["total_goals_achieved"], c.goals) << c.thunder;
        EXPECT_EQ(p["star_earn"], 4);
    }
}

TEST_F(MainModeTest, TutorialLevelEndPlaysSixtySeconds) {
    GameData::ForceUpdateLevel(0);
    DescribeLevel(0, 3, 300);
    mode->TrackLevelEnd(true, "");
    EXPECT_EQ(Last("level_end")["playing_time"], 60);
}

TEST_F(MainModeTest, SavedLevelRoundTripsAndClears) {
    mode->SetCurrentGameData(R"({"tiles":[1,2,3],"clock":5})");
    mode->SaveGame();
    ASSERT_TRUE(mode->HasSaveGame());
    EXPECT_EQ(GameData::GetGameData(),
              R"({"tiles":[1,2,3],"clock":5})");  // in the order handed over
    EXPECT_EQ(mode->GetSavedGameData()->at("tiles").size(), 3u);
    mode->ClearSaveGame();
    EXPECT_FALSE(mode->HasSaveGame());
    GameData::SaveGame("{not json");
    EXPECT_FALSE(mode->HasSaveGame());
    EXPECT_EQ(GameData::GetGameData(), "{not json");  // kept, not replaced
}

// The stored text the mode wrote reads back as its current record; anything that happened to
// the record or the store since must show instead.
TEST_F(MainModeTest, SavedLevelReadsBackWhatTheStoreHoldsNow) {
    using Ordered = nlohmann::ordered_json;
    const Ordered written{{"clock", 5}};
    struct Case {
        const char* what;
        std::function<void(MainGameModeController&)> since;
        std::optional<Ordered> expected;  // none: no record
    };
    const std::vector<Case> cases{
        {"nothing", [](MainGameModeController&) {}, written},
        {"a new record handed over, not stored",
         [](MainGameModeController& m) { m.SetCurrentGameData(R"({"clock":9})"); }, written},
        {"another text stored",
         [](MainGameModeController&) { GameData::SaveGame(R"({"clock":7})"); },
         Ordered{{"clock", 7}}},
        {"the text broken", [](MainGameModeController&) { GameData::SaveGame(R"({"clock":)"); },
         std::nullopt},
        {"the record cleared", [](MainGameModeController& m) { m.ClearSaveGame(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mode->SetCurrentGameData(written.dump());
        mode->SaveGame();
        c.since(*mode);
        const Ordered* read = mode->GetSavedGameData();
        ASSERT_EQ(read != nullptr, c.expected.has_value());
        if (!read) continue;
        EXPECT_EQ(*read, *c.expected);
        EXPECT_EQ(read, &mode->_currentGameData);  // handed out as the current record
        EXPECT_EQ(mode->GetSavedGameData(), read);
    }
}

TEST_F(MainModeTest, LevelTextsCountFromOne) {
    EXPECT_EQ(mode->GetLevelString(0), "1");
    EXPECT_EQ(mode->GetLevelTitleString(0), "");
    EXPECT_EQ(mode->GetLevelString(41), "42");
}

TEST_F(MainModeTest, RunnerKnowsWhenTheMainModeIsCurrent) {
    EXPECT_TRUE(board->IsMainGameModeController());
    board->SetGameModeController(nullptr);
    EXPECT_FALSE(board->IsMainGameModeController());
    board->ResetMainGameModeController();
    EXPECT_EQ(board->GameModeController.get(), mode);
}

}  // namespace
