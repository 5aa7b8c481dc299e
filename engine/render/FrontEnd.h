#pragma once
// A headless run outside the game's own front end (tests, tools): steps a fixed number of
// 1/60 s frames and, when asked, draws the last one in software and writes it as a PNG. Returns
// a process exit code: 0 on success, 1 when the picture failed. The window front end is the
// game executable's own loop (app/main.cpp).
#include <string>

#include "engine/render/Window.h"

namespace engine {

class Engine;

int RunHeadless(Engine& engine, int frames, const std::string& screenshotPath = "");

}  // namespace engine
