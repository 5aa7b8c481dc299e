#include "engine/render/FrontEnd.h"

#include "engine/core/Engine.h"

namespace engine {

int RunHeadless(Engine& engine, int frames, const std::string& screenshotPath) {
    // Only the frame written is drawn.
    auto window = Window::Open(engine, {.headless = true, .drawEveryFrame = false});
    if (!window) return 1;
    for (int stepped = 0; stepped < frames && !engine.quitRequested(); ++stepped)
        engine.Step(1.0f / 60);
    window->Draw();
    if (!screenshotPath.empty() && !window->Screenshot(screenshotPath)) return 1;
    return 0;
}

}  // namespace engine
