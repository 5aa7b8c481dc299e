#include "engine/render/FrontEnd.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SdlAudioBackend.h"

namespace engine {

int RunWindowed(Engine& engine, const WindowedOptions& options) {
    WindowOptions wo = options.window;
    wo.headless = false;
    auto window = Window::Open(engine, wo);
    if (!window) return 1;
    std::shared_ptr<SdlAudioBackend> audio;
    if (options.audio) {
        audio = SdlAudioBackend::Open();
        if (audio) AudioBackend::Set(audio);
    }
    constexpr double kFrame = 1.0 / 60;
    Stopwatch clock;
    double last = clock.ElapsedSeconds();
    for (int frame = 0; !engine.quitRequested(); ++frame) {
        if (options.maxFrames > 0 && frame >= options.maxFrames) break;
        window->PumpEvents();
        if (engine.quitRequested()) break;
        double now = clock.ElapsedSeconds();
        // A long stall (a dragged window, a debugger) counts as one slow frame, not many.
        engine.Step(static_cast<float>(std::min(now - last, 0.1)));
        last = now;
        double spare = kFrame - (clock.ElapsedSeconds() - now);
        if (spare > 0.001) SDL_Delay(static_cast<uint32_t>(spare * 1000));
    }
    int code = 0;
    if (!options.screenshotPath.empty() && !window->Screenshot(options.screenshotPath)) code = 1;
    if (audio && AudioBackend::Current() == audio.get()) AudioBackend::Set(nullptr);
    return code;
}

int RunHeadless(Engine& engine, int frames, const std::string& screenshotPath) {
    WindowOptions wo;
    wo.headless = true;
    auto window = Window::Open(engine, wo);
    if (!window) return 1;
    int stepped = 0;
    for (; stepped < frames && !engine.quitRequested(); ++stepped) engine.Step(1.0f / 60);
    if (stepped == 0) window->Draw();  // a picture of the scene as it stands
    if (!screenshotPath.empty() && !window->Screenshot(screenshotPath)) return 1;
    return 0;
}

}  // namespace engine
