// Cost of level play in the real game scene: a returning player's classic level of 300 tiles
// poured by the runner's own spawn into its play field, with a triple taken every half second
// (the board kept at its size), the same board idle once settled, the same count laid in even
// layers inside the walls, the first level, the whole level played through from its pour as a
// player taps it, and the first pick of a tap after a frame of play. Tiles are sent to the holder
// the way a tap does once the tile is picked. Counters: the board's size and the bodies awake,
// averaged over the measured frames.
#include <benchmark/benchmark.h>

#include <time.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "LevelGame.h"
#include "RayBox.h"
#include "engine/physics/Collider.h"

namespace {

using bench_support::Game;
using bench_support::kFrame;
using bench_support::kTriples;
// Frames between two triples taken: half a second, the pace of a quick player.
constexpr int kGap = 30;
// The board is poured again once this many triples have gone, so it stays near its size.
constexpr int kTriplesPerPour = 6;
constexpr int kPourFrames = kGap * kTriplesPerPour;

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

// CPU time of this thread, in microseconds.
double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// Frames between two moves of the whole-level player (a move taps up to three tiles).
constexpr int kTapGap = 30;

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// The whole 300-tile level as a player plays it, from the home screen's play button: the pour
// (from the first tile's spawn to the pile at rest), then a move every half second on tiles a
// tap reaches, until the board is clear. Each frame is timed on the thread's CPU clock
// (the iteration's time is their sum); the player's looking for a tile is not timed.
// Counters: the pour's frames and their mean, 95th percentile and worst in us, the first 2.4 s
// of play after the pour likewise, and every frame's mean.
void BM_WholeLevel(benchmark::State& state) {
    Game game(20);
    if (!game.Ready()) {
        state.SkipWithError("the game did not reach the home screen");
        return;
    }
    std::vector<double> pour, start, all;
    double frames = 0;
    for (auto _ : state) {
        double spent = 0;
        auto step = [&](std::vector<double>* into) {
            const double t0 = ThreadMicros();
            game.engine.Step(kFrame);
            const double us = ThreadMicros() - t0;
            spent += us;
            all.push_back(us);
            if (into) into->push_back(us);
        };
        game.DescribeBigLevel();
        if (!game.PlayFromHome([&] { step(nullptr); })) {
            state.SkipWithError("the level screen did not come");
            return;
        }
        for (int i = 0; i < 60 * 40 && !(game.BoardDown() && game.AwakeBodies() == 0); ++i)
            step(&pour);
        if (!game.BoardDown() || game.Board() != static_cast<size_t>(kTriples * 3)) {
            state.SkipWithError(
                ("the level poured " + std::to_string(game.Board()) + " tiles").c_str());
            return;
        }
        int played = 0;
        for (int f = 0; f < 60 * 600 && !game.runner->DragableObjects().empty(); ++f, ++played) {
            if (f % kTapGap == 0 && !game.TapReachable() && game.AwakeBodies() == 0 &&
                !game.runner->IsSpawning()) {
                // Nothing in reach and nothing moving: let the holder finish, then give up.
                for (int w = 0; w < 120; ++w) step(nullptr);
                if (!game.runner->DragableObjects().empty() && game.Reachable().empty()) break;
            }
            step(played < 144 ? &start : nullptr);
        }
        frames = static_cast<double>(all.size());
        if (!game.runner->DragableObjects().empty()) {
            const StateManager* machine = engine::FindObjectOfType<StateManager>();
            state.SkipWithError(("board not cleared: " + std::to_string(game.Board()) +
                                 " tiles left, " + std::to_string(game.Reachable().size()) +
                                 " in reach, after " + std::to_string(played) + " frames, on " +
                                 (machine ? machine->CurrentStateName() : std::string("?")))
                                    .c_str());
            return;
        }
        state.SetIterationTime(spent / 1e6);
        // The next round starts from the clear popup's Next, as a player goes on.
        if (!game.PastClear()) {
            state.SkipWithError("the clear popup did not come");
            return;
        }
    }
    auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return v.empty() ? 0 : sum / static_cast<double>(v.size());
    };
    state.counters["frames"] = frames;
    state.counters["pour_frames"] = static_cast<double>(pour.size());
    state.counters["pour_mean_us"] = mean(pour);
    state.counters["pour_p95_us"] = Percentile(pour, 0.95);
    state.counters["pour_max_us"] = pour.empty() ? 0 : *std::max_element(pour.begin(), pour.end());
    state.counters["start_mean_us"] = mean(start);
    state.counters["start_p95_us"] = Percentile(start, 0.95);
    state.counters["start_max_us"] =
        start.empty() ? 0 : *std::max_element(start.begin(), start.end());
    state.counters["frame_mean_us"] = mean(all);
}
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// The pour of the 300-tile level alone, from the home screen's play button as a player presses
// it: every frame from the first tile's spawn to the pile at rest, timed on the thread's CPU
// clock (the iteration's time is their sum), then home again untimed. Counters: the frames and
// their mean, 95th percentile and worst in us, over all rounds.
void BM_LevelPour(benchmark::State& state) {
    Game game(20);
    if (!game.Ready()) {
        state.SkipWithError("the game did not reach the home screen");
        return;
    }
    std::vector<double> pour;
    for (auto _ : state) {
        double spent = 0;
        game.DescribeBigLevel();
        if (!game.PlayFromHome([&] { game.engine.Step(kFrame); })) {
            state.SkipWithError("the level screen did not come");
            return;
        }
        for (int i = 0; i < 60 * 40 && !(game.BoardDown() && game.AwakeBodies() == 0); ++i) {
            const double t0 = ThreadMicros();
            game.engine.Step(kFrame);
            const double us = ThreadMicros() - t0;
            spent += us;
            pour.push_back(us);
        }
        if (game.Board() != static_cast<size_t>(kTriples * 3) || game.AwakeBodies() != 0) {
            state.SkipWithError(("the level poured " + std::to_string(game.Board()) + " tiles, " +
                                 std::to_string(game.AwakeBodies()) + " awake")
                                    .c_str());
            return;
        }
        state.SetIterationTime(spent / 1e6);
        game.runner->OnGobackHome();
        for (int f = 0; f < 60; ++f) game.engine.Step(kFrame);
    }
    double sum = 0;
    for (double x : pour) sum += x;
    state.counters["frames"] = static_cast<double>(pour.size()) /
                               static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["mean_us"] = pour.empty() ? 0 : sum / static_cast<double>(pour.size());
    state.counters["p95_us"] = Percentile(pour, 0.95);
    state.counters["max_us"] = pour.empty() ? 0 : *std::max_element(pour.begin(), pour.end());
}
BENCHMARK(BM_LevelPour)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

using bench_support::NearestBox;
using bench_support::PlainBox;

// The box of each tile's collider where it stands.
std::vector<PlainBox> BoardBoxes(const Game& game) {
    std::vector<PlainBox> out;
    for (auto& t : game.runner->DragableObjects()) {
        auto* box = t ? dynamic_cast<engine::BoxCollider*>(t->BoxCollider()) : nullptr;
        if (!box || !box->bodyId()) continue;
        const engine::Transform& tr = t->transform();
        const engine::Vec3 size = engine::Vec3::Scale(box->size(), tr.lossyScale());
        out.push_back(bench_support::MakePlainBox(tr.TransformPoint(box->center()), tr.rotation(),
                                                  size * 0.5f));
    }
    return out;
}

// The first pick of a tap after a frame of play on the poured level (a player's move every half
// second, so tiles move and fall), through GameManager::GetClickedObject at a tile's place
// on the screen, against the plain ray-box loop over the same board's boxes on the same ray.
// Both are timed in each iteration (the frame and the boxes' gathering are not). Counters:
// ratio = first pick / loop; repeat = a second pick at once, nothing moved, / loop; agree =
// share of picks that found the tile the loop found nearest; checked = bodies whose stand the
// first pick's sync compared with their transforms (the counting is outside the timing).
void BM_PickAfterFrame(benchmark::State& state) {
    auto game = BigLevel(state);
    if (!game) return;
    using Clock = std::chrono::steady_clock;
    Clock::duration first{}, again{}, loop{};
    size_t k = 0, agree = 0, frame = 0;
    double boxes = 0, checked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame++ % kTapGap == 0 && !game->TapReachable()) {
            if (!game->Repour()) state.SkipWithError("the level did not pour again");
        }
        const auto& tiles = game->runner->DragableObjects();
        const DragableObject* aim = tiles[k++ % tiles.size()].get();
        const engine::Camera* cam = game->runner->GetCameraMain();
        const engine::Vec3 at = cam->WorldToScreenPoint(aim->transform().position());
        engine::InputInjector::PointerMove({at.x, at.y});
        game->engine.Step(kFrame);  // the pointer reaches Input at the frame's start
        const engine::Ray ray = cam->ScreenPointToRay({at.x, at.y, 0});
        const std::vector<PlainBox> board = BoardBoxes(*game);
        boxes += static_cast<double>(board.size());
        const uint64_t checkedBefore = engine::PhysicsScene::Get().standsChecked();
        state.ResumeTiming();
        auto t0 = Clock::now();
        engine::GameObject* picked = testing_support::RunnerProbe(game->runner).ClickedObject();
        auto t1 = Clock::now();
        engine::GameObject* repeated = testing_support::RunnerProbe(game->runner).ClickedObject();
        auto t2 = Clock::now();
        const float nearest = NearestBox(board, ray.origin, ray.direction);
        auto t3 = Clock::now();
        // The repeat finds nothing moved, so this is the first pick's count.
        checked += static_cast<double>(engine::PhysicsScene::Get().standsChecked() - checkedBefore);
        first += t1 - t0;
        again += t2 - t1;
        loop += t3 - t2;
        benchmark::DoNotOptimize(repeated);
        // Agreement: the picked tile's own box lies at the loop's nearest distance.
        if (picked && std::isfinite(nearest)) {
            engine::RaycastHit hit;
            engine::Physics::Raycast(ray, hit, GameManager::kRayLength,
                                     engine::LayerMask::GetMask({"Dragable"}));
            agree += hit.collider && std::fabs(hit.distance - nearest) < 1e-3f;
        } else {
            agree += !picked && !std::isfinite(nearest);
        }
    }
    const double n = static_cast<double>(std::max<Clock::rep>(1, loop.count()));
    state.counters["ratio"] = static_cast<double>(first.count()) / n;
    state.counters["repeat"] = static_cast<double>(again.count()) / n;
    state.counters["agree"] = static_cast<double>(agree) / static_cast<double>(state.iterations());
    state.counters["boxes"] = boxes / static_cast<double>(state.iterations());
    state.counters["checked"] = checked / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PickAfterFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
