#pragma once
// Where frames are drawn: a desktop window, or headless an offscreen picture (SDL's dummy video
// driver), both through the same software renderer. Once open it draws every frame of its
// engine in the Render phase. The window shows the engine's Screen (the portrait reference
// resolution) scaled to fit; its mouse becomes the pointer (in Screen coordinates, bottom-left
// origin), Escape the back key, and closing it calls Engine::Quit. Close it before its engine.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Engine;

struct WindowOptions {
    bool headless = false;
    // Size in pixels of the window or the headless picture; the Screen is scaled to fit it.
    // Half the reference resolution keeps a software-drawn frame within its time budget.
    int width = 540;
    int height = 960;
    std::string title = "Tessera";
};

class Window {
public:
    // Null (with a log line) when SDL cannot open a display or a renderer.
    static std::unique_ptr<Window> Open(Engine& engine, const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool headless() const { return surface_ != nullptr; }
    Renderer& renderer() { return *renderer_; }

    // Hands the window's waiting events to the engine (mouse, Escape, close).
    void PumpEvents();
    // Draws the current state now (frames are otherwise drawn by the engine's Render phase).
    void Draw();
    // The last drawn frame as a PNG; false (logged) when it cannot be written.
    bool Screenshot(const std::string& path) const;
    // The last drawn frame's colour at a Screen point (bottom-left origin, y up).
    Rgba8 PixelAt(Vec2 screen) const;

private:
    Window() = default;
    bool ReadPixel(int x, int y, Rgba8& out) const;

    Engine* engine_ = nullptr;
    int hook_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool videoStarted_ = false;
};

}  // namespace engine
