// Cost of a window frame of the real game on its first level, settled: a frame whose picture
// did not change (the engine step and the check that skips the drawing) against one that is
// drawn (the same step, then the whole picture in software). Compare the two in one run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Find.h"
#include "engine/render/Window.h"
#include "engine/ui/UiDriver.h"
#include "engine/web/Network.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A new player's first level in a headless window of the front end's size, every tile at rest.
struct FirstLevel {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Window> window;
    bool ready = false;

    FirstLevel() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        const auto folder = std::filesystem::temp_directory_path() / "tessera_window_bench";
        std::filesystem::remove_all(folder);
        engine::Files::SetDataFolder(folder);
        engine::Network::SetOffline(true);
        engine = std::make_unique<engine::Engine>();
        window = engine::Window::Open(*engine, {.headless = true});
        if (!window) return;
        GameScenes::StartApp();
        for (int i = 0; i < 70; ++i) engine->Step(kFrame);
        engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
        for (int i = 0; i < 1200; ++i) {
            engine->Step(kFrame);
            const StateManager* states = engine::FindObjectOfType<StateManager>();
            if (states && states->CurrentStateName() == "Game") {
                for (int settle = 0; settle < 600; ++settle) engine->Step(kFrame);
                ready = true;
                return;
            }
        }
    }
    ~FirstLevel() {
        window.reset();
        engine.reset();
        engine::Network::SetOffline(false);
    }
};

// Second argument 0: the picture did not change, so the frame is not drawn; 1: it is drawn.
void BM_WindowFrame(benchmark::State& state) {
    FirstLevel level;
    if (!level.ready) {
        state.SkipWithError("the first level did not start");
        return;
    }
    const bool draw = state.range(0) != 0;
    const int before = level.window->framesDrawn();
    for (auto _ : state) {
        level.engine->Step(kFrame);
        if (draw) level.window->Draw();
    }
    // Frames drawn per frame stepped: 0 when the still picture is skipped, 1 when drawn.
    state.counters["drawn"] = benchmark::Counter(level.window->framesDrawn() - before,
                                                 benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
