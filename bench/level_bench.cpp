// Cost of level play in the real game scene: a returning player's classic level of 300 tiles
// poured by the runner's own spawn into its play field, with a triple taken every half second
// (the board kept at its size), the same board idle once settled, the same count laid in even
// layers inside the walls, the first level, and a whole board cleared triple by triple. Tiles are sent to
// the holder the way a tap does once the tile is picked. Counters: the board's size and the
// bodies awake, averaged over the measured frames.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <valgrind/callgrind.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiDriver.h"
#include "game/core/GameData.h"
#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
#include "game/level/content/ClassicLevelData.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/PlayArea.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/level/RunnerProbe.h"

namespace {

constexpr int kTriples = 100;
constexpr float kFrame = 1.0f / 60;
// Frames between two triples taken: half a second, the pace of a quick player.
constexpr int kGap = 30;
constexpr int kFastGap = 20;
// The board is poured again once this many triples have gone, so it stays near its size.
constexpr int kTriplesPerPour = 6;
constexpr int kPourFrames = kGap * kTriplesPerPour;

// The game as a returning player finds it: started, past the first launch, on the home screen.
struct Game {
    engine::Engine engine;
    GameManager* runner = nullptr;
    MainGameModeController* mode = nullptr;

    // A new player (level 0) is taken straight into the first level, past the terms.
    explicit Game(int level) {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("tessera_level_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolder(folder.string());
        engine::Random::Shared().Seed(7);
        engine::PlayerPrefs::SetInt("level", level);
        GameScenes::StartApp();
        for (int i = 0; i < 60 * 20 && !(level > 0 ? AtHome() : FirstBoardDown()); ++i) {
            if (engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") &&
                engine::InputInjector::pending() == 0)
                engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
            engine.Step(kFrame);
        }
        for (int i = 0; i < 60 * 10 && !GameManager::Existing(); ++i) engine.Step(kFrame);
        runner = GameManager::Existing();
        mode = engine::FindObjectOfType<MainGameModeController>();
    }

    static bool AtHome() {
        const StateManager* machine = engine::FindObjectOfType<StateManager>();
        return machine && machine->CurrentStateName() == "Home";
    }

    static bool FirstBoardDown() {
        const GameManager* r = GameManager::Existing();
        return r && !r->DragableObjects().empty() && !r->IsSpawning();
    }

    bool Ready() const { return runner && mode; }

    bool BoardDown() const { return !runner->DragableObjects().empty() && !runner->IsSpawning(); }

    // Plays the current level from the home screen and steps until its board is down and at
    // rest (at most 10 s after the pour).
    bool Play() {
        runner->OnPlayClicked();
        for (int i = 0; i < 60 * 30 && !BoardDown(); ++i) engine.Step(kFrame);
        if (!BoardDown()) return false;
        for (int i = 0; i < 600 && AwakeBodies() > 0; ++i) engine.Step(kFrame);
        return true;
    }

    // The current level described with kTriples kinds, one triple each.
    void DescribeBigLevel() {
        DataTable::ClassicLevelData d;
        d.mLevel =
            runner->CurrentLevel() > 0 ? runner->CurrentLevel() : GameData::GetCurrentLevel();
        d.mTime = 600;
        const auto& all = DataTable::LocalModelManager::Instance().ObjectDataModel().AllObjects();
        for (size_t i = 0; i < kTriples; ++i) d.mGObject.push_back(all[i % all.size()]);
        mode->_levelData = d;
    }

    // Back home (the board cleared), then the big level poured again.
    bool Repour() {
        runner->OnGobackHome();
        engine.Step(kFrame);
        DescribeBigLevel();
        return Play();
    }

    // Board tiles whose bodies a step moves.
    size_t AwakeBodies() const {
        size_t n = 0;
        for (auto& t : runner->DragableObjects()) {
            engine::Rigidbody* rig = t ? t->Rig() : nullptr;
            n += rig && !rig->isKinematic() && !rig->IsSleeping();
        }
        return n;
    }

    size_t Board() const { return runner->DragableObjects().size(); }

    // Sends the next triple on the board to the holder; false when none is left.
    bool TakeTriple() {
        std::vector<DragableObject*> three;
        for (auto& t : runner->DragableObjects()) {
            if (!t || runner->IsHeld(t.get()) || runner->IsQueued(t.get())) continue;
            if (!three.empty() && t->ObjectData->ID != three.front()->ObjectData->ID) continue;
            three.push_back(t.get());
            if (three.size() == 3) break;
        }
        if (three.size() < 3) return false;
        for (auto* t : three) runner->CheckThenAddObjectToHolder(t, false, false, false);
        return true;
    }

    // Lays the board's tiles in even layers inside the walls (the area the player sees), each
    // layer a full grid a hair apart before the next starts, every tile at rest. 300 tiles
    // take four layers there: wider rows would start inside the walls, which push the grid
    // into a heap.
    void LayFlat() {
        const PlayArea& area = testing_support::RunnerProbe(runner).VisibleArea();
        constexpr float kPitch = 1.01f, kHalf = DragableObject::kHalfFootprint + 0.005f;
        const float left = area.left + kHalf, bottom = area.bottom + kHalf;
        const int perRow = static_cast<int>((area.right - kHalf - left) / kPitch) + 1;
        const int rows = static_cast<int>((area.top - kHalf - bottom) / kPitch) + 1;
        const int perLayer = perRow * rows;
        int i = 0;
        for (auto& t : runner->DragableObjects()) {
            const int layer = i / perLayer, cell = i % perLayer;
            const float x = left + static_cast<float>(cell % perRow) * kPitch;
            const float z = bottom + static_cast<float>(cell / perRow) * kPitch;
            t->transform().SetPosition({x, 0.18f + 0.36f * static_cast<float>(layer), z});
            t->transform().SetEulerAngles({0, 0, 0});
            if (engine::Rigidbody* rig = t->Rig()) rig->SetVelocity({});
            ++i;
        }
        // The moves reach the bodies (and wake them) at the sync: without it the wait below
        // sees the poured board still asleep and play starts on 300 bodies just teleported.
        engine::Physics::SyncTransforms();
        for (int f = 0; f < 600 && AwakeBodies() > 0; ++f) engine.Step(kFrame);
    }
};

// Under callgrind (`--collect-atstart=no`), instructions are counted only while the frames are
// timed: the untimed samples and repours are left out, so the count a frame is the total over
// the iterations. Outside valgrind these are a few no-op instructions.
struct Counted {
    Counted() { CALLGRIND_TOGGLE_COLLECT; }
    ~Counted() { CALLGRIND_TOGGLE_COLLECT; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};
struct Untimed {
    benchmark::State& state;
    explicit Untimed(benchmark::State& s) : state(s) {
        CALLGRIND_TOGGLE_COLLECT;
        state.PauseTiming();
    }
    ~Untimed() {
        state.ResumeTiming();
        CALLGRIND_TOGGLE_COLLECT;
    }
    Untimed(const Untimed&) = delete;
    Untimed& operator=(const Untimed&) = delete;
};

// Counted untimed on every seventh frame (prime to the gap between triples, so the samples
// fall at every point after a take): walking the board costs a few microseconds itself.
struct Averages {
    static constexpr int64_t kEvery = 7;
    double board = 0, awake = 0;
    int64_t frames = 0, seen = 0;
    void Add(benchmark::State& state, const Game& g) {
        if (seen++ % kEvery != 0) return;
        Untimed pause(state);
        board += static_cast<double>(g.Board());
        awake += static_cast<double>(g.AwakeBodies());
        ++frames;
    }
    void Report(benchmark::State& state) const {
        if (frames == 0) return;
        state.counters["board"] = board / static_cast<double>(frames);
        state.counters["awake"] = awake / static_cast<double>(frames);
    }
};

std::unique_ptr<Game> BigLevel(benchmark::State& state) {
    auto game = std::make_unique<Game>(20);
    if (!game->Ready()) {
        state.SkipWithError("the game did not reach the home screen");
        return nullptr;
    }
    game->DescribeBigLevel();
    if (!game->Play() || game->Board() != static_cast<size_t>(kTriples * 3)) {
        state.SkipWithError(
            ("the level poured " + std::to_string(game->Board()) + " tiles").c_str());
        return nullptr;
    }
    return game;
}

// A frame of play on the poured board (or the two layers): a triple taken every half second.
void PlayFrames(benchmark::State& state, bool flat) {
    auto game = BigLevel(state);
    if (!game) return;
    if (flat) game->LayFlat();
    Averages avg;
    int frame = 0, taken = 0;
    const Counted counted;
    for (auto _ : state) {
        if (frame++ % kGap == 0) {
            if (taken == kTriplesPerPour) {
                Untimed pause(state);
                // Wait for the last triple to leave the holder, then pour afresh.
                for (int f = 0; f < 120; ++f) game->engine.Step(kFrame);
                if (!game->Repour()) state.SkipWithError("the level did not pour again");
                if (flat) game->LayFlat();
                taken = 0;
            }
            taken += game->TakeTriple();
        }
        game->engine.Step(kFrame);
        avg.Add(state, *game);
    }
    avg.Report(state);
}

void BM_LevelFramePiled(benchmark::State& state) { PlayFrames(state, false); }
// A whole number of pours, the same frames and takes in every run and build, so two builds'
// figures (and their instruction counts) compare like for like.
BENCHMARK(BM_LevelFramePiled)->Unit(benchmark::kMicrosecond)->Iterations(8 * kPourFrames);

void BM_LevelFrameFlat(benchmark::State& state) { PlayFrames(state, true); }
BENCHMARK(BM_LevelFrameFlat)->Unit(benchmark::kMicrosecond)->Iterations(6 * kPourFrames);

// The poured board left alone once it has settled.
void BM_LevelFrameIdle(benchmark::State& state) {
    auto game = BigLevel(state);
    if (!game) return;
    Averages avg;
    const Counted counted;
    for (auto _ : state) {
        game->engine.Step(kFrame);
        avg.Add(state, *game);
    }
    avg.Report(state);
}
BENCHMARK(BM_LevelFrameIdle)->Unit(benchmark::kMicrosecond);

// The first level, as a new player plays it (nine tiles, the pointing hand), idle.
void BM_FirstLevelFrame(benchmark::State& state) {
    Game game(0);
    if (!game.runner || !game.BoardDown()) {
        state.SkipWithError("the first level did not start");
        return;
    }
    for (int f = 0; f < 120; ++f) game.engine.Step(kFrame);
    Averages avg;
    const Counted counted;
    for (auto _ : state) {
        game.engine.Step(kFrame);
        avg.Add(state, game);
    }
    avg.Report(state);
}
BENCHMARK(BM_FirstLevelFrame)->Unit(benchmark::kMicrosecond);

// A whole poured board cleared, taps faster than the holder takes them.
void BM_WholeLevel(benchmark::State& state) {
    auto game = BigLevel(state);
    if (!game) return;
    for (auto _ : state) {
        int frames = 0;
        while (game->TakeTriple())
            for (int f = 0; f < kFastGap; ++f, ++frames) game->engine.Step(kFrame);
        for (int f = 0; f < 1800 && !game->runner->DragableObjects().empty(); ++f, ++frames)
            game->engine.Step(kFrame);
        state.counters["frames"] = frames;
        state.counters["left"] = static_cast<double>(game->Board());
        if (!game->runner->DragableObjects().empty()) {
            state.SkipWithError(
                ("board not cleared: " + std::to_string(game->Board()) + " tiles left").c_str());
            break;
        }
        state.PauseTiming();
        if (!game->Repour()) state.SkipWithError("the level did not pour again");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
