#pragma once
// Where frames are drawn: a desktop window, or headless an offscreen picture (SDL's dummy video
// driver), both through the same Renderer. A window takes SDL's accelerated renderer with vsync
// where the machine has one and the software renderer otherwise or when asked (a run that
// writes a screenshot); headless always draws in software. Once open it draws, in the
// engine's Render phase, every frame whose picture changed (DrawnState.h); a screenshot run
// draws only when asked. The window shows the engine's Screen (the portrait reference
// resolution) scaled to fit; its mouse becomes the pointer (in Screen coordinates, bottom-left
// origin), Escape the back key. Closing, minimising or leaving the window sends the app to the
// background (Application::EnterBackground) before anything else; a close then calls
// Engine::Quit. Close it before its engine.
#include <functional>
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
    static constexpr int kHeadlessWidth = 540, kHeadlessHeight = 960;
    bool headless = false;
    // Size in pixels. A window of 0 x 0 opens at the largest 9:16 size that fits the display's
    // usable area; a headless picture of 0 x 0 is kHeadlessWidth x kHeadlessHeight (half the
    // reference resolution keeps a software-drawn frame within its time budget). The Screen is scaled to fit.
    int width = 0;
    int height = 0;
    std::string title = "Tessera";
    bool software = false;       // the software renderer even where an accelerated one exists
    bool drawEveryFrame = true;  // false: frames are drawn only by Draw()
};

class Window {
public:
    // Null (with a log line) when SDL cannot open a display or a renderer.
    static std::unique_ptr<Window> Open(Engine& engine, const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason, when a window could not be seen: no X11 or Wayland display, or
    // SDL's video driver is "offscreen" or "dummy". When true, SDL's video stays started (and
    // connected) for the window to come.
    static bool DisplayAvailable(std::string& why);

    bool headless() const { return surface_ != nullptr; }
    bool accelerated() const { return accelerated_; }
    Renderer& renderer() { return *renderer_; }

    // Hands the window's waiting events to the engine (mouse, Escape, close, minimise, focus).
    void PumpEvents();
    // Minimised or without the focus: the window sent the app to the background.
    bool away() const { return minimised_ || !focused_; }
    // Waits up to `ms` for a window event (used while in the background).
    void WaitForEvents(int ms);
    // Called with true when a window event sends the app to the background, false when back.
    std::function<void(bool background)> onBackground;

    // Draws the current state now, changed or not.
    void Draw();
    // Draws the current state when its picture changed since the last drawn frame.
    void DrawIfChanged();
    // Frames actually drawn since the window opened.
    int framesDrawn() const { return framesDrawn_; }
    // The last drawn frame as a PNG; false (logged) when it cannot be written.
    bool Screenshot(const std::string& path) const;
    // The last drawn frame's colour at a Screen point (bottom-left origin, y up).
    Rgba8 PixelAt(Vec2 screen) const;

private:
    Window() = default;
    bool ReadPixel(int x, int y, Rgba8& out) const;
    // Draws the state whose fingerprint was just taken.
    void DrawTaken(uint64_t fingerprint);
    void UpdateBackground();
    // Tells the Screen the scale of the picture it is drawn into (a resize changes it).
    void NoteDrawnScale();

    Engine* engine_ = nullptr;
    int hook_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool videoStarted_ = false;
    bool accelerated_ = false;
    bool mustDraw_ = true;  // the window was uncovered or resized
    bool drawn_ = false;
    uint64_t lastFingerprint_ = 0;
    int framesDrawn_ = 0;
    bool minimised_ = false;
    bool focused_ = true;
    bool sentAway_ = false;
    bool hadFocus_ = false;
};

}  // namespace engine
