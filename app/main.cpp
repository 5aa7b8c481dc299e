// The game executable.
//   tessera                      opens the window and plays (falls back to headless without a
//                                display)
//   tessera --headless [--frames N] [--screenshot out.png]
//                                steps N frames of 1/60 s (default 600), accepting the first
//                                launch's terms for the absent player, prints the current screen
//                                and writes the last frame as a PNG when asked
// Both take --data DIR (alias --data-dir) and --remote FILE (alias --remote-config; a JSON object
// of remote values).
//
// Automated runs (engine/automation/SessionOptions.h has every option):
//   tessera --headless --seed S --clock fixed|FILE [--now T] --script FILE [--frames N]
//           [--dump FILE] [--log FILE]
// play an input script with a fixed frame time, a seeded random source and a device clock that
// advances with the frames, in a fresh data folder, and write a state dump at the end. The same
// run gives byte-identical dumps. With a window, --record FILE writes what the player did as a
// script that replays the run headless. A script plays the first launch's terms itself.
// Exit codes: 0 done, 1 the window or the picture failed, 2 bad options or script, 3 the script
// failed (its line and reason on stderr; the dump is still written).
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/automation/InputScript.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/automation/Session.h"
#include "engine/automation/SessionOptions.h"
#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Find.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/render/Window.h"
#include "engine/ui/UiDriver.h"
#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

namespace {

using engine::automation::SessionOptions;

// Writes what the injector is given, frame by frame, as script lines.
class Recorder {
  public:
    explicit Recorder(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
    bool ok() const { return static_cast<bool>(out_); }
    void SetFrame(int frame) { frame_ = frame; }
    void Observe(const engine::InjectedInput& e) {
        using Kind = engine::InjectedInput::Kind;
        const char* line = nullptr;
        bool point = false;
        switch (e.kind) {
            case Kind::Down:
                line = "down", point = true;
                break;
            case Kind::Move:
                line = "move", point = true;
                break;
            case Kind::Up:
                line = "up";
                break;
            case Kind::UpAt:
                line = "up", point = true;
                break;
            case Kind::KeyDown:
                if (e.key == engine::KeyCode::Escape) line = "key Escape";
                if (e.key == engine::KeyCode::Tab) line = "key Tab";
                break;
            case Kind::KeyUp:
                break;  // a scripted key is released on the next frame
        }
        if (!line) return;
        out_ << '@' << frame_ << ' ' << line;
        if (point)
            out_ << ' ' << engine::Text::ToString(e.position.x) << ' '
                 << engine::Text::ToString(e.position.y);
        out_ << '\n';
        out_.flush();
    }

    // The run's end, so the replay stops where this run did: frames stepped, and whether the
    // app quit.
    void Finish(int frames, bool quit) {
        out_ << '@' << frames << (quit ? " quit\n" : " wait 0\n");
        out_.flush();
    }

  private:
    std::ofstream out_;
    int frame_ = 0;
};

std::string NumberedDump(const std::string& dump, int n) {
    const std::filesystem::path p(dump.empty() ? std::string("tessera-dump.json") : dump);
    const std::string stem = p.stem().string() + "-" + std::to_string(n);
    return (p.parent_path() / (stem + p.extension().string())).string();
}

void PrintSummary(engine::Engine& engine, int frames) {
    const engine::Scene* active = engine.scenes().GetActiveScene();
    const StateManager* machine = engine::FindObjectOfType<StateManager>();
    const std::string screen = machine ? machine->CurrentStateName() : std::string();
    std::printf("tessera: %d frames, data folder %s\n", frames,
                engine::Files::DataFolder().string().c_str());
    std::printf("tessera: scene %s, screen %s\n", active ? active->name().c_str() : "(none)",
                screen.empty() ? "(none)" : screen.c_str());
}

struct Run {
    engine::Engine& engine;
    const SessionOptions& options;
    std::optional<engine::automation::ScriptPlayer> player;
    std::unique_ptr<Recorder> recorder;
    int dumps = 0;
    bool dumpFailed = false;
    int frames = 0;         // stepped
    bool headless = false;  // no window (asked for, or none could open)
};

// One frame: the script's due commands, then the engine step. False when nothing was stepped:
// the script ended (or failed) before it.
bool StepFrame(Run& run, int frame) {
    if (run.recorder) run.recorder->SetFrame(frame);
    if (run.player) {
        run.player->BeforeFrame();
        if (run.player->failed()) return false;
        if (run.player->finished() && run.options.frames < 0) return false;
    } else if (run.headless && engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") &&
               engine::InputInjector::pending() == 0) {
        // Headless there is no player to read the first launch's terms: accept them for it.
        engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
    }
    if (run.engine.quitRequested()) return false;
    run.engine.Step(run.options.step);
    return true;
}

// Whether the run goes on after `frame` frames.
bool Continues(const Run& run, int frame) {
    if (run.engine.quitRequested()) return false;
    if (run.player && run.player->failed()) return false;
    if (run.options.frames >= 0) return frame < run.options.frames;
    if (run.player) return !run.player->finished();
    return run.headless ? frame < 600 : true;
}

int RunHeadlessGame(Run& run) {
    run.headless = true;
    std::unique_ptr<engine::Window> window;
    if (!run.options.screenshot.empty())
        window = engine::Window::Open(run.engine, {.headless = true});
    int frame = 0;
    while (Continues(run, frame) && StepFrame(run, frame)) ++frame;
    run.frames = frame;
    int rc = 0;
    if (window && !window->Screenshot(run.options.screenshot)) rc = 1;
    window.reset();
    PrintSummary(run.engine, frame);
    return rc;
}

// The window, stepped with the fixed frame time and paced to real time, so a recorded run
// replays headless frame for frame. -1 when no window opens.
int RunWindowedSession(Run& run) {
    auto window = engine::Window::Open(run.engine, {});
    if (!window) return -1;
    auto audio = engine::SdlAudioBackend::Open();
    if (audio) engine::AudioBackend::Set(audio);
    engine::Stopwatch clock;
    int frame = 0;
    for (; Continues(run, frame); ++frame) {
        if (run.recorder) run.recorder->SetFrame(frame);  // what the window hands over now
        window->PumpEvents();
        if (run.engine.quitRequested() || !StepFrame(run, frame)) break;
        run.frames = frame + 1;
        const double spare = run.options.step * (frame + 1) - clock.ElapsedSeconds();
        if (spare > 0.001) SDL_Delay(static_cast<uint32_t>(spare * 1000));
    }
    int rc = 0;
    if (!run.options.screenshot.empty() && !window->Screenshot(run.options.screenshot)) rc = 1;
    if (audio && engine::AudioBackend::Current() == audio.get()) engine::AudioBackend::Set(nullptr);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    SessionOptions options;
    std::string error;
    if (!SessionOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "tessera: %s\n", error.c_str());
        return 2;
    }
    std::optional<engine::automation::InputScript> script;
    if (!options.script.empty()) {
        engine::automation::ScriptError bad;
        script.emplace();
        if (!engine::automation::InputScript::Load(options.script, *script, bad)) {
            std::fprintf(stderr, "tessera: %s:%d: %s\n", options.script.c_str(), bad.line,
                         bad.message.c_str());
            return 2;
        }
    }

    if (!options.record.empty()) {
        // A recording replays only with the same seed and clock: fix both, and tell the seed.
        options.fixedClock = true;
        if (!options.seed) {
            std::random_device entropy;
            options.seed = (static_cast<uint64_t>(entropy()) << 32) ^ entropy();
        }
        std::printf("tessera: recording to %s with --seed %llu\n", options.record.c_str(),
                    static_cast<unsigned long long>(*options.seed));
    }

    engine::automation::Session session;
    if (!session.Begin(options, error)) {
        std::fprintf(stderr, "tessera: %s\n", error.c_str());
        return 2;
    }

    int rc = 0;
    {
        engine::Engine engine;
        if (!options.remoteFile.empty() &&
            !sdk::LocalRemoteConfig::Shared().LoadServerFile(options.remoteFile))
            std::fprintf(stderr, "tessera: remote configuration \"%s\" not read\n",
                         options.remoteFile.c_str());

        Run run{engine, options, std::nullopt, nullptr};
        if (script) {
            run.player.emplace(std::move(*script));
            run.player->onDump = [&run](const std::string& file) {
                const std::string path =
                    file.empty() ? NumberedDump(run.options.dump, ++run.dumps) : file;
                if (!engine::automation::StateDump::Write(path)) run.dumpFailed = true;
            };
        }
        if (!options.record.empty()) {
            run.recorder = std::make_unique<Recorder>(options.record);
            if (!run.recorder->ok()) {
                std::fprintf(stderr, "tessera: cannot write \"%s\"\n", options.record.c_str());
                return 2;
            }
            Recorder* recorder = run.recorder.get();
            engine::InputInjector::SetObserver(
                [recorder](const engine::InjectedInput& e) { recorder->Observe(e); });
        }

        // StartApp only queues the loader scene: it is built in the first frame, after the
        // window and its sound are open, so its music is heard.
        GameScenes::StartApp();
        if (options.headless) {
            rc = RunHeadlessGame(run);
        } else {
            bool noWindow = false;
            if (options.automated()) {
                rc = RunWindowedSession(run);
                noWindow = rc < 0;
            } else {
                engine::WindowedOptions w;
                if (options.frames > 0) w.maxFrames = options.frames;
                w.screenshotPath = options.screenshot;
                rc = engine::RunWindowed(engine, w);
                noWindow = rc != 0;
            }
            if (noWindow) {
                std::fprintf(stderr, "tessera: no display; running headless\n");
                rc = RunHeadlessGame(run);
            }
        }
        if (run.player && !run.player->finished())
            std::fprintf(stderr, "tessera: the run ended before line %d of %s\n",
                         run.player->currentLine(), options.script.c_str());
        if (run.player && run.player->failed()) {
            std::fprintf(stderr, "tessera: %s:%d: %s\n", options.script.c_str(),
                         run.player->failedLine(), run.player->failure().c_str());
            rc = 3;
        }
        if (!options.dump.empty() && !engine::automation::StateDump::Write(options.dump))
            run.dumpFailed = true;
        if (run.dumpFailed) {
            std::fprintf(stderr, "tessera: a state dump could not be written\n");
            if (rc == 0) rc = 1;
        }
        engine::InputInjector::SetObserver(nullptr);
        if (run.recorder) run.recorder->Finish(run.frames, engine.quitRequested());
        if (!engine.quitRequested()) engine.Quit();
    }
    session.End();
    return rc;
}
