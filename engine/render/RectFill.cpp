#include "engine/render/RectFill.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// x / 255 truncated, for x in 0..255 x 255, without a division.
inline uint32_t Div255Down(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Four pixels at a time: sixteen channels widened to 16 bits, scaled, narrowed back.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Words16 = uint16_t __attribute__((vector_size(32)));

}  // namespace

PixelRect SdlFillPixels(float x, float y, float w, float h, float scaleX, float scaleY) {
    return {static_cast<int>(x * scaleX), static_cast<int>(y * scaleY),
            std::max(static_cast<int>(w * scaleX), 1), std::max(static_cast<int>(h * scaleY), 1)};
}

void BlendFillRect(const Pixels& out, PixelRect rect, PixelRect clip, uint8_t r, uint8_t g,
                   uint8_t b, uint8_t a) {
    const int x0 = std::max({rect.x, clip.x, 0}), y0 = std::max({rect.y, clip.y, 0});
    const int x1 = std::min({rect.x + rect.w, clip.x + clip.w, out.width}),
              y1 = std::min({rect.y + rect.h, clip.y + clip.h, out.height});
    if (x0 >= x1 || y0 >= y1 || !out.pixels) return;
    const uint32_t keep = 255u - a;
    // What the colour adds to each byte of a pixel, in memory order (little-endian ARGB words).
    const uint8_t add[4] = {static_cast<uint8_t>(Div255Down(uint32_t{b} * a)),
                            static_cast<uint8_t>(Div255Down(uint32_t{g} * a)),
                            static_cast<uint8_t>(Div255Down(uint32_t{r} * a)), a};
    Words16 addWide, keepWide;
    for (int i = 0; i < 16; ++i) {
        addWide[i] = add[i % 4];
        keepWide[i] = static_cast<uint16_t>(keep);
    }
    const uint32_t addWord =
        uint32_t{add[3]} << 24 | uint32_t{add[2]} << 16 | uint32_t{add[1]} << 8 | add[0];
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = out.pixels + static_cast<ptrdiff_t>(y) * out.pitch;
        int x = x0;
        for (; x + 4 <= x1; x += 4) {
            Bytes16 px;
            std::memcpy(&px, row + x, sizeof px);
            Words16 v = __builtin_convertvector(px, Words16) * keepWide;
            v = ((v + 1 + (v >> 8)) >> 8) + addWide;  // never above 255: keep + a = 255
            px = __builtin_convertvector(v, Bytes16);
            std::memcpy(row + x, &px, sizeof px);
        }
        for (; x < x1; ++x) {
            const uint32_t p = row[x];
            uint32_t o = 0;
            for (int shift = 0; shift < 32; shift += 8)
                o |= Div255Down(((p >> shift) & 0xFF) * keep) << shift;
            row[x] = o + addWord;
        }
    }
}

}  // namespace engine
