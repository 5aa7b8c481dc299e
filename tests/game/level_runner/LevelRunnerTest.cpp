// The level runner: starting a level, the frame gate, board spawning and its order.
#include <algorithm>
#include <set>

#include "RunnerFixture.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace level_runner_test {
namespace {

using engine::Ref;

TEST_F(RunnerFixture, StartNewLevelClearsSaveInitsClockTellsEventsAndSpawns) {
    engine::PlayerPrefs::SetInt("level", 4);
    GameData::SaveGame("{\"level\":4}");
    mode->kinds = {"a", "a", "a", "b", "b", "b"};
    mode->time = 75;
    spawner->spawnFrames = 10;

    runner->StartNewLevel();
    EXPECT_EQ(GameData::GetGameData(), "");
    EXPECT_EQ(mode->clearSaveCalls, 1);
    EXPECT_FLOAT_EQ(clock->RemainTime(), 75);
    EXPECT_FLOAT_EQ(clock->MAXTime(), 75);
    EXPECT_EQ(runner->CurrentLevel(), 4);
    EXPECT_TRUE(runner->IsStarted());
    EXPECT_FALSE(runner->DisableTouch());
    EXPECT_EQ(CountLogged("GameEventManager - OnPlayGame"), 1);

    // Spawning holds from the start of the routine until the spawner is done.
    EXPECT_TRUE(runner->IsSpawning());
    int spawningFrames = 0;
    while (runner->IsSpawning() && spawningFrames < 600) {
        Step();
        ++spawningFrames;
    }
    EXPECT_FALSE(runner->IsSpawning());
    EXPECT_GE(spawningFrames, 10);  // the spawner's own frames are inside the gate
    EXPECT_EQ(mode->askedCount, 6);
    EXPECT_EQ(runner->DragableObjects().size(), 6u);
    EXPECT_EQ(runner->Clock().PairCount(), 2);
    EXPECT_EQ(CountLogged("GameEventManager - OnPlayGame"), 1);
}

TEST_F(RunnerFixture, LayoutCountWinsOverTheModeCount) {
    spawner->described = 9;
    StartLevel(2, {"a", "a", "a"});
    EXPECT_EQ(mode->askedCount, 9);
}

TEST_F(RunnerFixture, ClockStandsStillWhileAnyGateIsSet) {
    StartLevel(3, {"a", "a", "a", "b", "b", "b"});
    const float before = clock->RemainTime();
    StepSeconds(1);
    const float running = clock->RemainTime();
    EXPECT_NEAR(before - running, 1.0f, 0.05f);

    runner->OnPause();  // a popup over the level
    StepSeconds(2);
    EXPECT_FLOAT_EQ(clock->RemainTime(), running);
    const float inter = runner->Clock().IntersTimeCounter();

    runner->OnResume();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(clock->RemainTime(), running);  // input comes back after 0.3 s only
    StepSeconds(0.5);
    EXPECT_LT(clock->RemainTime(), running);
    EXPECT_GT(runner->Clock().IntersTimeCounter(), inter);

    const std::pair<const char*, std::function<void(bool)>> gates[] = {
        {"booster tutorial", [this](bool on) { runner->Lessons().IsTutorialBooster(on); }},
        {"won", [this](bool on) { RunnerProbe(runner).SetComplete(on); }},
        {"out of space", [this](bool on) { RunnerProbe(runner).SetOutOfBox(on); }},
    };
    for (const auto& [name, set] : gates) {
        SCOPED_TRACE(name);
        set(true);
        const float held = clock->RemainTime();
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(clock->RemainTime(), held);
        set(false);
    }
}

TEST_F(RunnerFixture, TheTutorialLevelRunsNoClock) {
    engine::PlayerPrefs::SetInt("level", 0);
    runner->StartNewLevel();
    EXPECT_FALSE(runner->IsSpawning());
    // This scene has no tutorial tile types: no board, and it says so.
    EXPECT_TRUE(Logged("GameManager - the tutorial pack has 0 tile types"));
    EXPECT_TRUE(runner->DragableObjects().empty());
    EXPECT_FALSE(holder7->gameObject().activeSelf());  // hidden until the layout runs
    StepSeconds(0.4);
    EXPECT_TRUE(holder7->gameObject().activeSelf());
    EXPECT_FALSE(holder8->gameObject().activeSelf());
    clock->Init(30, 30);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(clock->RemainTime(), 30);
}

TEST_F(RunnerFixture, ShuffleKeepsEveryTileInItsThird) {
    std::vector<std::string> kinds;
    for (int i = 0; i < 10; ++i) kinds.push_back(std::string(1, static_cast<char>('a' + i)));
    StartLevel(2, kinds);
    const auto original = runner->DragableObjects();
    const auto third = [&](const Ref<DragableObject>& t) {
        const size_t at =
            static_cast<size_t>(std::find(original.begin(), original.end(), t) - original.begin());
        return at < 3 ? 0 : at < 6 ? 1 : 2;
    };
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        runner->Shuffle();
        ASSERT_EQ(runner->DragableObjects().size(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            const int want = i < 3 ? 0 : i < 6 ? 1 : 2;
            EXPECT_EQ(third(runner->DragableObjects()[i]), want) << "position " << i;
        }
        moved = moved || runner->DragableObjects() != original;
    }
    EXPECT_TRUE(moved);
    std::set<DragableObject*> unique;
    for (auto& t : runner->DragableObjects()) unique.insert(t.get());
    EXPECT_EQ(unique.size(), 10u);
}

class CollectibleIndex : public testing_support::EngineFixture {};

TEST_F(CollectibleIndex, StaysBeforeTheLastTwoAndIsZeroForShortLists) {
    for (int size : {0, 1}) EXPECT_EQ(RunnerProbe::CollectibleInsertIndex(size), 0) << size;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(RunnerProbe::CollectibleInsertIndex(5));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(RunnerFixture, CollectiblesGoIntoTheSpawnOrderButNotTheBoard) {
    auto collectible =
        std::make_shared<engine::Prefab>("Collectible", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>()->SetSize({0.04f, 0.04f, 0.04f});
        });
    mode->RequiredWCObjects = {2, collectible};
    StartLevel(2, {"a", "a", "a", "b", "b", "b"});
    EXPECT_EQ(RunnerProbe(runner).weeklyChallengeDragableObjects().size(), 2u);
    EXPECT_EQ(runner->DragableObjects().size(), 6u);
    ASSERT_EQ(spawner->placed.size(), 8u);
    for (auto& wc : RunnerProbe(runner).weeklyChallengeDragableObjects()) {
        const auto at =
            std::find(spawner->placed.begin(), spawner->placed.end(), wc) - spawner->placed.begin();
        EXPECT_LT(at, 7);  // the second goes in before the last two of a 7-long order
    }
}

TEST_F(RunnerFixture, CollectibleOnABoardWithoutTilesIsStillHandedOver) {
    auto collectible =
        std::make_shared<engine::Prefab>("Collectible", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>()->SetSize({0.04f, 0.04f, 0.04f});
        });
    mode->RequiredWCObjects = {1, collectible};
    StartLevel(2, {});
    ASSERT_EQ(spawner->placed.size(), 1u);
    EXPECT_EQ(spawner->placed[0], RunnerProbe(runner).weeklyChallengeDragableObjects().at(0));
    EXPECT_FALSE(runner->IsSpawning());
}

TEST_F(RunnerFixture, GoingHomeEmptiesBoardAndHolder) {
    StartLevel(2, {"a", "a", "b"});
    TakeKind("a");
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 1u);
    runner->OnGobackHome();
    EXPECT_TRUE(runner->DragableObjects().empty());
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    EXPECT_TRUE(runner->Holder().TilesFlyingToHolder().empty());
    EXPECT_FALSE(RunnerProbe(runner).isWaitingToHolderTime());
}

TEST_F(RunnerFixture, ModeSwitchAndResetGoBackToTheDefault) {
    auto* other = engine::GameObject::Create("Other")->AddComponent<ScriptedMode>();
    runner->SetGameModeController(other);
    EXPECT_EQ(runner->GameModeController.get(), other);
    EXPECT_FALSE(runner->IsMainGameModeController());
    runner->ResetMainGameModeController();
    EXPECT_EQ(runner->GameModeController.get(), mode);
}

}  // namespace
}  // namespace level_runner_test
