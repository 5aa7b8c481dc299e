#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// A window point (logical, top-left origin) as a Screen point.
Vec2 ToScreen(float x, float y) {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {std::clamp(x, 0.0f, w), std::clamp(h - y, 0.0f, h)};
}

}  // namespace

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
        int sw = std::max(1, options.width), sh = std::max(1, options.height);
        w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (w->surface_) w->sdl_ = SDL_CreateSoftwareRenderer(w->surface_);
    } else {
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                      SDL_WINDOW_RESIZABLE);
        if (w->window_) w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->sdl_) {
        Log::Error("Window - cannot open ", options.headless ? "an offscreen picture" : "a window",
                   ": ", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(w->sdl_, SDL_BLENDMODE_BLEND);
    w->renderer_ = std::make_unique<Renderer>(w->sdl_);
    // The UI lays itself out in the Render phase: install that first so a frame draws the
    // layout of the same frame.
    ui::EventSystem::EnsureInstalled();
    Window* self = w.get();
    w->hook_ = engine.AddHook(FramePhase::Render, [self] { self->Draw(); });
    return w;
}

Window::~Window() {
    if (hook_ && engine_ && Engine::HasCurrent() && &Engine::Current() == engine_)
        engine_->RemoveHook(hook_);
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Draw() {
    renderer_->DrawFrame();
    SDL_RenderPresent(sdl_);
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    InputInjector::PointerDown(ToScreen(static_cast<float>(e.button.x),
                                                        static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                InputInjector::PointerMove(
                    ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    InputInjector::PointerUp(ToScreen(static_cast<float>(e.button.x),
                                                      static_cast<float>(e.button.y)));
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat)
                    InputInjector::KeyDown(KeyCode::Escape);
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE) InputInjector::KeyUp(KeyCode::Escape);
                break;
            case SDL_QUIT:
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
