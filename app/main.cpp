// The game executable.
//   tessera                      opens the window and plays (falls back to headless without a
//                                display)
//   tessera --headless [--frames N] [--screenshot out.png]
//                                steps N frames of 1/60 s (default 600), accepting the first
//                                launch's terms for the absent player, prints the current screen
//                                and writes the last frame as a PNG when asked
// Both take --data-dir PATH and --remote-config FILE (a JSON object of remote values).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Find.h"
#include "engine/input/InputInjector.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/Window.h"
#include "engine/ui/UiDriver.h"
#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") o.headless = true;
        if (a == "--frames" && i + 1 < argc) o.frames = std::atoi(argv[i + 1]);
        if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[i + 1];
    }
    return o;
}

int RunHeadlessGame(engine::Engine& engine, const Options& o) {
    std::unique_ptr<engine::Window> window;
    if (!o.screenshot.empty()) window = engine::Window::Open(engine, {.headless = true});
    const int frames = o.frames >= 0 ? o.frames : 600;
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
        // Headless there is no player to read the first launch's terms: accept them for it.
        if (engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") &&
            engine::InputInjector::pending() == 0)
            engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
        engine.Step(1.0f / 60);
    }
    int rc = 0;
    if (window && !window->Screenshot(o.screenshot)) rc = 1;
    window.reset();
    const engine::Scene* active = engine.scenes().GetActiveScene();
    const StateManager* machine = engine::FindObjectOfType<StateManager>();
    const std::string screen = machine ? machine->CurrentStateName() : std::string();
    std::printf("tessera: %d frames, data folder %s\n", frames,
                engine::Files::DataFolder().string().c_str());
    std::printf("tessera: scene %s, screen %s\n", active ? active->name().c_str() : "(none)",
                screen.empty() ? "(none)" : screen.c_str());
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    engine::Files::FromArgs(argc, argv);

    engine::Engine engine;
    sdk::LocalRemoteConfig::Shared().ConfigureFromArgs(std::vector<std::string>(argv, argv + argc));

    int rc = 0;
    if (options.headless) {
        GameScenes::StartApp();
        rc = RunHeadlessGame(engine, options);
    } else {
        engine::WindowedOptions w;
        if (options.frames > 0) w.maxFrames = options.frames;
        w.screenshotPath = options.screenshot;
        // StartApp only queues the loader scene: it is built in the first frame, after the
        // window and its sound are open, so its music is heard.
        GameScenes::StartApp();
        rc = engine::RunWindowed(engine, w);
        if (rc != 0) {
            std::fprintf(stderr, "tessera: no display; running headless\n");
            rc = RunHeadlessGame(engine, options);
        }
    }
    if (!engine.quitRequested()) engine.Quit();
    return rc;
}
