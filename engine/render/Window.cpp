#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawnState.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// The keys the game reads: the back key and the text fields' editing keys.
KeyCode EditKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        default: return KeyCode::None;
    }
}

// A window point (logical, top-left origin) as a Screen point.
Vec2 ToScreen(float x, float y) {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {std::clamp(x, 0.0f, w), std::clamp(h - y, 0.0f, h)};
}

// The window whose picture scale the Screen holds: the last to draw (or open). A window closed
// after another opened leaves the other's scale in place.
const Window* drawnBy = nullptr;

bool OffscreenDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// The largest 9:16 size inside the usable area.
void FitPortrait(int areaW, int areaH, int& w, int& h) {
    h = std::max(16, areaH);
    w = h * 9 / 16;
    if (w > areaW) {
        w = std::max(9, areaW);
        h = w * 16 / 9;
    }
}

}  // namespace

bool Window::DisplayAvailable(std::string& why) {
    const char* forced = SDL_getenv("SDL_VIDEODRIVER");
    if (forced && OffscreenDriver(forced)) {
        why = std::string("SDL_VIDEODRIVER is ") + forced;
        return false;
    }
    // Without either variable SDL would only find its offscreen driver (after printing what
    // the Wayland library thinks of the environment).
    const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!forced && !x11 && !wayland) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    // Only the kind of display there is: a failed X connection would go on to Wayland, whose
    // library complains on stderr about an environment it was never meant to run in.
    if (!forced && x11 != wayland) SDL_setenv("SDL_VIDEODRIVER", x11 ? "x11" : "wayland", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool ok = driver && !OffscreenDriver(driver) && SDL_GetNumVideoDisplays() > 0;
    if (ok) return true;  // kept open for the window: an X server whose last client leaves resets
    why = std::string("SDL found only the ") + (driver ? driver : "no") + " video driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

std::unique_ptr<Window> Window::Open(Engine& engine, const WindowOptions& options) {
    if (options.headless) setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a display
    std::unique_ptr<Window> w(new Window());
    w->engine_ = &engine;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Window - no video: ", SDL_GetError());
        return nullptr;
    }
    w->videoStarted_ = true;
    if (options.headless) {
        const bool sized = options.width > 0 && options.height > 0;
        const int sw = sized ? options.width : WindowOptions::kHeadlessWidth;
        const int sh = sized ? options.height : WindowOptions::kHeadlessHeight;
        w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (w->surface_) w->sdl_ = SDL_CreateSoftwareRenderer(w->surface_);
    } else {
        int ww = options.width, wh = options.height;
        SDL_Rect usable{0, 0, 540, 960};
        const bool fit = ww <= 0 || wh <= 0;
        if (fit) {
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 540, 960};
            FitPortrait(usable.w, usable.h, ww, wh);
        }
        w->window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             ww, wh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        int top = 0, left = 0, bottom = 0, right = 0;
        if (w->window_ && fit &&
            SDL_GetWindowBordersSize(w->window_, &top, &left, &bottom, &right) == 0 &&
            wh + top + bottom > usable.h) {
            // The title bar counts against the usable area too.
            FitPortrait(usable.w - left - right, usable.h - top - bottom, ww, wh);
            SDL_SetWindowSize(w->window_, ww, wh);
            SDL_SetWindowPosition(w->window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        if (w->window_ && !options.software) {
            w->sdl_ = SDL_CreateRenderer(w->window_, -1,
                                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            w->accelerated_ = w->sdl_ != nullptr;
        }
        if (w->window_ && !w->sdl_)
            w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->sdl_) {
        Log::Error("Window - cannot open ", options.headless ? "an offscreen picture" : "a window",
                   ": ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->sdl_, &info) == 0)
        Log::Info("Window - drawing with SDL's ", info.name ? info.name : "unnamed", " renderer",
                  (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "");
    SDL_SetRenderDrawBlendMode(w->sdl_, SDL_BLENDMODE_BLEND);
    w->renderer_ = std::make_unique<Renderer>(w->sdl_, w->surface_);
    // The screen's fit into the window from the start, as the first draw would set it.
    SDL_RenderSetLogicalSize(w->sdl_, Screen::Width(), Screen::Height());
    w->NoteDrawnScale();
    // The UI lays itself out in the Render phase: install that first so a frame draws the
    // layout of the same frame.
    ui::EventSystem::EnsureInstalled();
    Window* self = w.get();
    if (options.drawEveryFrame)
        w->hook_ = engine.AddHook(FramePhase::Render, [self] { self->DrawIfChanged(); });
    return w;
}

Window::~Window() {
    if (hook_ && engine_ && Engine::HasCurrent() && &Engine::Current() == engine_)
        engine_->RemoveHook(hook_);
    renderer_.reset();
    if (drawnBy == this) {
        Screen::SetDrawnScale(1);
        drawnBy = nullptr;
    }
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::NoteDrawnScale() {
    // SDL fits the screen's logical size into the output; its scale is the same on both axes.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(sdl_, &sx, &sy);
    Screen::SetDrawnScale(sx);
    drawnBy = this;
}

void Window::Draw() { DrawTaken(DrawnStateFingerprint(*renderer_)); }

void Window::DrawTaken(uint64_t fingerprint) {
    lastFingerprint_ = fingerprint;
    mustDraw_ = false;
    renderer_->DrawFrame();
    NoteDrawnScale();
    SDL_RenderPresent(sdl_);
    ++framesDrawn_;
}

// The one place that decides whether a frame needs drawing; the state is looked at once.
void Window::DrawIfChanged() {
    const uint64_t now = DrawnStateFingerprint(*renderer_);
    if (mustDraw_ || now != lastFingerprint_) DrawTaken(now);
}

void Window::UpdateBackground() {
    // Against what the window itself last sent: a script's own pause is not the window's.
    const bool away = this->away();
    if (away == sentAway_) return;
    sentAway_ = away;
    Log::Info("Window - ", away ? "to the background" : "back from the background",
              minimised_ ? " (minimised)" : "", focused_ ? "" : " (no focus)");
    if (away)
        Application::EnterBackground(*engine_);
    else
        Application::EnterForeground(*engine_);
    if (onBackground) onBackground(away);
}

void Window::WaitForEvents(int ms) { SDL_WaitEventTimeout(nullptr, ms); }

void Window::PumpEvents() {
    // The platform's text input (and its on-screen keyboard) only while a field has the keys.
    if (Input::textInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (Input::textInputActive())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    InputInjector::PointerDown(
                        ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                InputInjector::PointerMove(
                    ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    InputInjector::PointerUp(
                        ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_KEYDOWN:
                if (const KeyCode key = EditKey(e.key.keysym.sym); key != KeyCode::None) {
                    // A held Backspace keeps taking letters off, as in any text field.
                    if (e.key.repeat && key == KeyCode::Backspace) InputInjector::KeyUp(key);
                    if (!e.key.repeat || key == KeyCode::Backspace) InputInjector::KeyDown(key);
                }
                break;
            case SDL_KEYUP:
                if (const KeyCode key = EditKey(e.key.keysym.sym); key != KeyCode::None)
                    InputInjector::KeyUp(key);
                break;
            case SDL_TEXTINPUT: InputInjector::Text(e.text.text); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // Not HIDDEN: SDL hides and shows the window again while it sets up its
                    // renderer; a minimise comes as MINIMIZED. A focus-out before the window
                    // ever had the focus is no player's doing either.
                    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimised_ = false;
                        mustDraw_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = !hadFocus_; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        hadFocus_ = true;
                        focused_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: mustDraw_ = true; break;
                    case SDL_WINDOWEVENT_CLOSE:
                        // The level in progress is saved by the pause, before the quit.
                        minimised_ = true;
                        UpdateBackground();
                        if (!engine_->quitRequested()) engine_->Quit();
                        break;
                    default: break;
                }
                UpdateBackground();
                break;
            case SDL_QUIT:
                minimised_ = true;
                UpdateBackground();
                if (!engine_->quitRequested()) engine_->Quit();
                break;
            default: break;
        }
    }
}

bool Window::ReadPixel(int x, int y, Rgba8& out) const {
    uint32_t px = 0;
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_ABGR8888, &px, 4) != 0) return false;
    // ABGR8888 as a 32-bit value is R in the lowest byte.
    out = {static_cast<uint8_t>(px & 0xFF), static_cast<uint8_t>((px >> 8) & 0xFF),
           static_cast<uint8_t>((px >> 16) & 0xFF), static_cast<uint8_t>(px >> 24)};
    return true;
}

Rgba8 Window::PixelAt(Vec2 screen) const {
    // Screen point to the renderer's output pixels (it scales and letterboxes the Screen).
    float h = static_cast<float>(Screen::Height());
    float sx = 1, sy = 1;
    SDL_RenderGetScale(sdl_, &sx, &sy);
    SDL_Rect vp{};
    SDL_RenderGetViewport(sdl_, &vp);
    int px = static_cast<int>(std::floor((static_cast<float>(vp.x) + screen.x) * sx));
    int py = static_cast<int>(std::floor((static_cast<float>(vp.y) + h - screen.y) * sy));
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    Rgba8 out;
    ReadPixel(std::clamp(px, 0, std::max(0, ow - 1)), std::clamp(py, 0, std::max(0, oh - 1)), out);
    return out;
}

bool Window::Screenshot(const std::string& path) const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error("Window - screenshot: ", SDL_GetError());
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    bool ok = shot && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels,
                                           shot->pitch) == 0;
    // The picture is opaque: whatever alpha the clear left does not make it see-through.
    if (ok) SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    if (ok) {
        auto* p = static_cast<uint8_t*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p[y * shot->pitch + x * 4 + 3] = 255;
    }
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Window - cannot write the screenshot ", path, ": ", SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
