#pragma once
// Draws the loaded scenes into an SDL renderer (the window's, or an offscreen picture's): first
// every MeshRenderer seen by Camera::main(), faces sorted far to near with flat Lambert light,
// then the UI canvases on top, in canvas order (sortingOrder, then hierarchy order). The target
// covers the engine's Screen: screen points (bottom-left origin, y up) map onto it whatever its
// pixel size. Pictures come from PNG files under the resources root; text uses a TrueType font.
// Every field it reads is also in DrawnState.cpp's fingerprint, so a change redraws the window.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class Renderer {
public:
    // Does not take ownership of the SDL renderer, which must outlive this object. `pixels` is
    // the picture a software renderer draws into, when the caller made it (headless): see-through
    // flat colours are then blended into it by our own fill, to the same pixels.
    explicit Renderer(SDL_Renderer* target, SDL_Surface* pixels = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the main camera's background (black without one) and draws one frame.
    void DrawFrame();

    // Light travelling along this world direction; a face turned fully towards it gets
    // ambient + diffuse (capped at full colour), one turned away gets ambient.
    Vec3 lightDirection{0.25f, -1, 0.35f};
    float ambient = 0.45f;
    float diffuse = 0.7f;

    // What the last frame drew, for the benchmark and for tests.
    int facesDrawn() const;
    int graphicsDrawn() const;

    // The DejaVu font of the system (fonts-dejavu-core), or "" when none is installed.
    static std::string DefaultFontPath();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
