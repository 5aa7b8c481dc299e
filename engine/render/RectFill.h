#pragma once
// A flat colour blended over a rectangle of a 32-bit ARGB picture to the very pixels SDL's
// software renderer gives it (SDL_RenderFillRectF under SDL_BLENDMODE_BLEND). SDL blends a pixel
// at a time with a division per channel, so a full-screen dim behind a popup cost a tenth of a
// frame; here a row's bytes go through in bulk, with the same truncating arithmetic.
#include <cstdint>

#include "engine/render/SpanFill.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The pixels SDL's software renderer fills for a rectangle given in logical units drawn at a
// scale: the corner and the size are scaled, then truncated towards zero apart, and the size is
// at least a pixel.
PixelRect SdlFillPixels(float x, float y, float w, float h, float scaleX, float scaleY);

// Blends (r, g, b) at alpha a over the part of `rect` inside `clip` and the picture, as SDL
// does: every channel (alpha too) becomes v (255 - a) / 255 + c, where c is the colour's
// channel times a over 255 (a for alpha), each division truncated.
void BlendFillRect(const Pixels& out, PixelRect rect, PixelRect clip, uint8_t r, uint8_t g,
                   uint8_t b, uint8_t a);

}  // namespace engine
