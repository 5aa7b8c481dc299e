// One headless frame of a 300-tile board (Screen 1080x1920, drawn into the front end's 540x960
// picture, and for comparison at full size): the 3D tiles with their face pictures, the board,
// and a small UI (holder slots, a text). The frame budget is 16 ms. BM_RenderFrame moves one
// tile a frame, so the 3D layer is drawn every time; BM_RenderFrameStill keeps it still, so
// the frame copies the 3D layer it kept and draws the UI over it. BM_RenderFrameThroughSdl is
// the baseline of the same run: the same moving board drawn by SDL's own triangle filler (the
// path of a camera with a render texture, here one of the picture's size), with the same UI.
// BM_RenderLevelScreen draws the real game's level screen with its UI (the holder, the clock,
// the boosters, the level's texts) on the runner's own pour of the 300-tile level, in play (a
// player's move every sixth of a second on tiles a tap reaches), through Window::DrawIfChanged as an
// open window calls it; the game's frame itself is not timed.
// Debian's benchmark library is a debug build; the drawing code (ours and SDL's) is not.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "LevelGame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

void BuildBoard(int tiles) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 16, -3});
    cam->transform().SetEulerAngles({78, 0, 0});
    cam->AddComponent<Camera>();
    auto* board = GameObject::Create("Board")->AddComponent<MeshRenderer>();
    board->size = {10, 0.3f, 16};
    const char* faces[] = {"Sprites/Tiles/T000Rose",      "Sprites/Tiles/T001Daisy",
                           "Sprites/Tiles/T002Orchid",    "Sprites/Tiles/T003Lys",
                           "Sprites/Tiles/T004OneFlower", "Sprites/Tiles/T005Flowers"};
    // A heap: rows and columns over several layers, each tile turned a little.
    for (int i = 0; i < tiles; ++i) {
        int layer = i / 60, cell = i % 60;
        GameObject* t = GameObject::Create("Tile");
        t->transform().SetPosition({-4 + 1.6f * static_cast<float>(cell % 6) + 0.3f * layer,
                                    0.45f + 0.55f * static_cast<float>(layer),
                                    -6.5f + 1.4f * static_cast<float>(cell / 6) + 0.2f * layer});
        t->transform().SetEulerAngles({0, static_cast<float>((i * 37) % 40) - 20, 0});
        auto* m = t->AddComponent<MeshRenderer>();
        m->size = {1.2f, 0.5f, 1.2f};
        m->texture = faces[i % 6];
        m->outline = i == tiles - 1;
    }
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<ui::Canvas>();
    for (int k = 0; k < 7; ++k) {
        GameObject* slot = GameObject::CreateUI("Slot", &canvas->transform());
        slot->rectTransform()->SetAnchoredPosition({-420.0f + 140.0f * k, -760});
        slot->rectTransform()->SetSizeDelta({124, 124});
        slot->AddComponent<ui::Image>()->sprite.path = "Sprites/UI/HolderSlot";
    }
    GameObject* label = GameObject::CreateUI("Level", &canvas->transform());
    label->rectTransform()->SetAnchoredPosition({0, 800});
    label->rectTransform()->SetSizeDelta({600, 80});
    auto* text = label->AddComponent<ui::Text>();
    text->text = "Level 1";
    text->fontSize = 60;
}

void RenderFrames(benchmark::State& state, bool moving, bool throughSdl = false) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine engine;
    Screen::SetSize(1080, 1920);
    BuildBoard(static_cast<int>(state.range(0)));
    WindowOptions options{.headless = true};
    if (state.range(1)) options.width = 1080, options.height = 1920;
    if (throughSdl)
        Camera::main()->targetTexture = {"Board", options.width > 0 ? options.width : 540,
                                         options.height > 0 ? options.height : 960};
    auto window = Window::Open(engine, options);
    if (!window) {
        state.SkipWithError("no headless window");
        return;
    }
    engine.Step(1.0f / 60);  // loads the pictures once
    Transform& moved = GameObject::Find("Tile")->transform();
    const Vec3 at = moved.position();
    int frame = 0;
    for (auto _ : state) {
        if (moving) moved.SetPosition(at + Vec3{0.01f * static_cast<float>(++frame % 2), 0, 0});
        window->Draw();
    }
    state.counters["faces"] = window->renderer().facesDrawn();
}

void BM_RenderFrame(benchmark::State& state) { RenderFrames(state, true); }
void BM_RenderFrameStill(benchmark::State& state) { RenderFrames(state, false); }
void BM_RenderFrameThroughSdl(benchmark::State& state) { RenderFrames(state, true, true); }
// Second argument 0: the front end's picture (540x960); 1: the full reference resolution.
BENCHMARK(BM_RenderFrame)->Args({300, 0})->Args({300, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameStill)->Args({300, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameThroughSdl)->Args({300, 0})->Unit(benchmark::kMillisecond);

void BM_RenderLevelScreen(benchmark::State& state) {
    bench_support::Game game(20, true);
    if (!game.window) {
        state.SkipWithError("no headless window");
        return;
    }
    if (!game.Ready()) {
        state.SkipWithError("the game did not reach the home screen");
        return;
    }
    if (!game.PlayBigFromHome() ||
        game.Board() != static_cast<size_t>(bench_support::kTriples * 3)) {
        state.SkipWithError("the level did not pour");
        return;
    }
    game.window->Draw();
    const int before = game.window->framesDrawn();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame++ % 10 == 0) game.TapReachable();
        game.engine.Step(bench_support::kFrame);
        state.ResumeTiming();
        game.window->DrawIfChanged();
    }
    state.counters["drawn"] =
        benchmark::Counter(game.window->framesDrawn() - before, benchmark::Counter::kAvgIterations);
    state.counters["faces"] = game.window->renderer().facesDrawn();
}
BENCHMARK(BM_RenderLevelScreen)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
