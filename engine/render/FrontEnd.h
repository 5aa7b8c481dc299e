#pragma once
// The two ways the game runs outside tests. RunWindowed opens a window, plays sound and steps
// the engine in real time until it quits (the window closed, or Engine::Quit); RunHeadless steps
// a fixed number of 1/60 s frames with the same drawing and can write the last frame as a PNG.
// Both return a process exit code: 0 on success, 1 when the window or the picture failed.
#include <string>

#include "engine/render/Window.h"

namespace engine {

class Engine;

struct WindowedOptions {
    WindowOptions window;
    bool audio = true;
    int maxFrames = 0;         // 0: until the engine quits
    std::string screenshotPath;  // written after the last frame when set
};

int RunWindowed(Engine& engine, const WindowedOptions& options = {});
int RunHeadless(Engine& engine, int frames, const std::string& screenshotPath = "");

}  // namespace engine
