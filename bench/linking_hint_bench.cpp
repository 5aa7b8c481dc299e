// The linking board's idle hint (the longest path, searched within its step budget) against
// the stuck-board test (CheckNoAvailableMove) on the same 6 x 6 board, both timed in every
// iteration: `ratio` is the hint's time over the test's. One board of a single colour (the
// hint stops at its budget) and one of five colours.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/PellarinManager.h"

namespace {

struct Board {
    std::unique_ptr<engine::Engine> engine;
    PellarinManager* board = nullptr;

    explicit Board(int colours) {
        engine::Log::SetEnabled(false);
        const auto folder = std::filesystem::temp_directory_path() / "tessera_linking_bench";
        std::filesystem::remove_all(folder);
        engine::Files::SetDataFolder(folder.string());
        engine = std::make_unique<engine::Engine>();
        board = engine::GameObject::Create("Board")->AddComponent<PellarinManager>();
        board->boardWidth = 6;
        board->boardHeight = 6;
        engine::Random random(11);
        // Listed from the top-left, row by row, as the board is built.
        for (int y = 5; y >= 0; --y)
            for (int x = 0; x < 6; ++x) {
                auto* dot = engine::GameObject::Create("Dot")->AddComponent<DefaultBall>();
                dot->id = colours == 1 ? 0 : random.Range(0, colours);
                dot->SetPosition(x, y);
                board->m_ListBall.emplace_back(dot);
            }
    }
};

void Run(benchmark::State& state, int colours) {
    Board b(colours);
    using Clock = std::chrono::steady_clock;
    double hintSeconds = 0, checkSeconds = 0;
    size_t shown = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        b.board->hint();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(b.board->CheckNoAvailableMove());
        const auto t2 = Clock::now();
        shown = b.board->m_listHint.size();
        b.board->stopHint();
        hintSeconds += std::chrono::duration<double>(t1 - t0).count();
        checkSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    state.counters["ratio"] = checkSeconds > 0 ? hintSeconds / checkSeconds : 0;
    state.counters["steps"] = b.board->hintSearchSteps;
    state.counters["dots"] = static_cast<double>(shown);
}

void BM_HintOneColour(benchmark::State& state) { Run(state, 1); }
void BM_HintFiveColours(benchmark::State& state) { Run(state, 5); }

}  // namespace

BENCHMARK(BM_HintOneColour)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintFiveColours)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
