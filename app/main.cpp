// The game executable. `tessera --help` lists the options (engine/automation/SessionOptions.h).
//   tessera                      opens the window and plays; without a display (or with SDL's
//                                offscreen or dummy video driver) it says so and runs headless
//   tessera --headless [--frames N] [--screenshot out.png]
//                                steps N frames of 1/60 s (default 600) in a fresh temporary
//                                data folder unless --data names one, accepting the first
//                                launch's terms for the absent player, prints the current screen
//                                and writes the last frame as a PNG when asked
//
// Automated runs (any of --seed, --clock, --now, --script, --dump, --record):
//   tessera --headless --seed S --script FILE [--frames N] [--dump FILE] [--log FILE]
// play an input script with a fixed frame time, a seeded random source and a device clock that
// advances with the frames, in a fresh data folder, and write a state dump at the end. The same
// run gives byte-identical dumps. With a window, --record FILE writes what the player did
// (pointer, keys, the window going to the background and back) as a script that replays the run
// headless. A script plays the first launch's terms itself.
// Errors reach stderr, one line each, whatever the log says. Exit codes: 0 done, 1 a failure
// (the line names it), 2 bad options or script, 3 a script step failed (its line and reason on
// stderr; the dump is still written).
#include <SDL.h>

#include <algorithm>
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
#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/render/Window.h"
#include "engine/ui/UiDriver.h"
#include "game/GameSceneParts.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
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
        std::string typed;
        switch (e.kind) {
            case Kind::Down: line = "down", point = true; break;
            case Kind::Move: line = "move", point = true; break;
            case Kind::Up: line = "up"; break;
            case Kind::UpAt: line = "up", point = true; break;
            case Kind::KeyDown:
                if (e.key == engine::KeyCode::Escape) line = "key Escape";
                if (e.key == engine::KeyCode::Tab) line = "key Tab";
                if (e.key == engine::KeyCode::Backspace) line = "key Backspace";
                if (e.key == engine::KeyCode::Return) line = "key Return";
                break;
            case Kind::KeyUp: break;  // a scripted key is released on the next frame
            case Kind::Text:
                // A script line is trimmed: spaces at the ends of a typed piece are not kept.
                typed = engine::Text::Trim(e.text);
                if (!typed.empty()) line = "type ";
                break;
        }
        if (!line) return;
        out_ << '@' << frame_ << ' ' << line << typed;
        if (point)
            out_ << ' ' << engine::Text::ToString(e.position.x) << ' '
                 << engine::Text::ToString(e.position.y);
        out_ << '\n';
        out_.flush();
    }

    // The window sent the app to the background or brought it back.
    void Background(bool away) {
        out_ << '@' << frame_ << (away ? " pause\n" : " resume\n");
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
bool StepFrame(Run& run, int frame, float step) {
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
    run.engine.Step(step);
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
    // Only the frame written is drawn.
    std::unique_ptr<engine::Window> window;
    if (!run.options.screenshot.empty())
        window = engine::Window::Open(run.engine, {.headless = true, .drawEveryFrame = false});
    if (!run.options.screenshot.empty() && !window) {
        std::fprintf(stderr, "tessera: cannot draw the screenshot: %s\n", SDL_GetError());
        return 1;
    }
    int frame = 0;
    while (Continues(run, frame) && StepFrame(run, frame, run.options.step)) ++frame;
    run.frames = frame;
    int rc = 0;
    if (window) {
        window->Draw();
        if (!window->Screenshot(run.options.screenshot)) {
            std::fprintf(stderr, "tessera: cannot write the screenshot \"%s\"\n",
                         run.options.screenshot.c_str());
            rc = 1;
        }
    }
    window.reset();
    PrintSummary(run.engine, frame);
    return rc;
}

// The window. An automated run steps the fixed frame time, paced to real time, so a recorded
// run replays headless frame for frame; a player's run steps the real time between frames.
// While the app is in the background (minimised, switched away from) nothing is stepped, so
// its clocks stand still.
int RunWindowedGame(Run& run) {
    // Screenshots are read back from the software renderer's own picture.
    auto window = engine::Window::Open(run.engine, {.software = !run.options.screenshot.empty()});
    if (!window) {
        std::fprintf(stderr, "tessera: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    // A player's links (privacy policy, rating, community) open in the desktop's browser.
    engine::Application::SetOpenUrlHandler(
        [](const std::string& url) { engine::OpenInSystemBrowser(url); });
    auto audio = engine::SdlAudioBackend::Open();
    if (audio)
        engine::AudioBackend::Set(audio);
    else
        std::fprintf(stderr, "tessera: no sound output; playing silently\n");
    if (run.recorder) window->onBackground = [&run](bool away) { run.recorder->Background(away); };
    const bool fixedStep = run.options.automated();
    // The game may ask for another pace while it runs.
    const auto frameTime = [&run] {
        const int fps = engine::Application::TargetFrameRate();
        return fps > 0 ? 1.0 / fps : static_cast<double>(run.options.step);
    };
    engine::Stopwatch clock;
    double last = clock.ElapsedSeconds();
    double due = last;
    int frame = 0;
    while (Continues(run, frame)) {
        if (run.recorder) run.recorder->SetFrame(frame);  // what the window hands over now
        window->PumpEvents();
        if (run.engine.quitRequested()) break;
        // Away by the window's doing; a script's own pause goes on stepping, to its resume.
        if (window->away()) {
            window->WaitForEvents(100);
            last = due = clock.ElapsedSeconds();
            continue;
        }
        const double now = clock.ElapsedSeconds();
        // A long stall (a dragged window, a debugger) counts as one slow frame, not many.
        const float step =
            fixedStep ? run.options.step : static_cast<float>(std::min(now - last, 0.1));
        if (!StepFrame(run, frame, step)) break;
        last = now;
        run.frames = ++frame;
        due += frameTime();
        const double spare = due - clock.ElapsedSeconds();
        if (spare > 0.001)
            SDL_Delay(static_cast<uint32_t>(spare * 1000));
        else if (spare < -0.25)
            due = clock.ElapsedSeconds();  // fell behind: no burst of frames to catch up
    }
    int rc = 0;
    if (!run.options.screenshot.empty()) {
        window->Draw();
        if (!window->Screenshot(run.options.screenshot)) {
            std::fprintf(stderr, "tessera: cannot write the screenshot \"%s\"\n",
                         run.options.screenshot.c_str());
            rc = 1;
        }
    }
    if (audio && engine::AudioBackend::Current() == audio.get()) engine::AudioBackend::Set(nullptr);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    SessionOptions options;
    std::string message;
    switch (SessionOptions::Parse(argc, argv, options, message)) {
        case SessionOptions::Parsed::Help: std::printf("%s", message.c_str()); return 0;
        case SessionOptions::Parsed::Refused:
            std::fprintf(stderr, "tessera: %s (tessera --help lists the options)\n",
                         message.c_str());
            return 2;
        case SessionOptions::Parsed::Run: break;
    }
    std::optional<engine::automation::InputScript> script;
    if (!options.script.empty()) {
        engine::automation::ScriptError bad;
        script.emplace();
        if (!engine::automation::InputScript::Load(options.script, *script, bad)) {
            if (bad.line == 0)  // the file itself: a bad value of the option
                std::fprintf(stderr, "tessera: --script: %s (tessera --help lists the options)\n",
                             bad.message.c_str());
            else
                std::fprintf(stderr, "tessera: %s:%d: %s\n", options.script.c_str(), bad.line,
                             bad.message.c_str());
            return 2;
        }
    }
    if (!options.headless) {
        std::string why;
        if (!engine::Window::DisplayAvailable(why)) {
            std::fprintf(stderr, "tessera: no display (%s); running headless\n", why.c_str());
            options.headless = true;
        }
    }

    if (!options.record.empty()) {
        // A recording replays only with the same seed (its clock is fixed as every automated
        // run's is): tell the seed.
        if (!options.seed) {
            std::random_device entropy;
            options.seed = (static_cast<uint64_t>(entropy()) << 32) ^ entropy();
        }
        std::printf("tessera: recording to %s with --seed %llu\n", options.record.c_str(),
                    static_cast<unsigned long long>(*options.seed));
    }

    engine::automation::Session session;
    std::string error;
    if (!session.Begin(options, error)) {
        std::fprintf(stderr, "tessera: %s\n", error.c_str());
        return session.badInput() ? 2 : 1;
    }

    int rc = 0;
    {
        engine::Engine engine;
        // A player's run speaks the desktop's language; automated runs keep the default so that
        // they replay alike on every machine.
        if (!options.automated()) engine::Device::SetLanguage(engine::Device::PlatformLanguage());
        if (!options.remoteFile.empty() &&
            !sdk::LocalRemoteConfig::Shared().LoadServerFile(options.remoteFile)) {
            std::fprintf(stderr, "tessera: remote configuration \"%s\" not read\n",
                         options.remoteFile.c_str());
            session.End();
            return 1;
        }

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
                session.End();
                return 1;
            }
            Recorder* recorder = run.recorder.get();
            engine::InputInjector::SetObserver(
                [recorder](const engine::InjectedInput& e) { recorder->Observe(e); });
        }

        // StartApp only queues the loader scene: it is built in the first frame, after the
        // window and its sound are open, so its music is heard.
        GameSceneParts::Connect();
        GameScenes::StartApp();
        rc = options.headless ? RunHeadlessGame(run) : RunWindowedGame(run);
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
        if (engine.settings().HasUnsavedChanges()) {
            std::fprintf(stderr, "tessera: the game could not be saved in %s\n",
                         engine::Files::DataFolder().string().c_str());
            if (rc == 0) rc = 1;
        }
    }
    session.End();
    return rc;
}
