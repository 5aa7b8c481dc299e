#include "engine/render/RectFill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {

// SDL's software renderer over a picture of its own, and a copy of that picture for our fill.
class RectFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    }
    void TearDown() override {
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void Open(int w, int h) {
        Close();
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(sdl);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        ours.assign(static_cast<size_t>(w) * h, 0);
    }
    void Close() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        sdl = nullptr, surface = nullptr;
    }
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                           y * surface->pitch);
    }
    // The same content in both pictures.
    void Lay(const std::vector<uint32_t>& words) {
        ours = words;
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(Row(y), words.data() + static_cast<size_t>(y) * surface->w,
                        static_cast<size_t>(surface->w) * 4);
    }
    void FillBoth(SDL_FRect logical, SDL_Color c) {
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl, &logical);
        SDL_RenderFlush(sdl);
        float sx = 1, sy = 1;
        SDL_RenderGetScale(sdl, &sx, &sy);
        BlendFillRect({ours.data(), surface->w, surface->h, surface->w},
                      SdlFillPixels(logical.x, logical.y, logical.w, logical.h, sx, sy),
                      {0, 0, surface->w, surface->h}, c.r, c.g, c.b, c.a);
    }
    // Pixels where the two pictures differ, with the first of them described.
    size_t Differing(std::string& first) const {
        size_t n = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const uint32_t want = Row(y)[x],
                               got = ours[static_cast<size_t>(y) * surface->w + x];
                if (want == got) continue;
                if (n++ == 0) {
                    char line[96];
                    std::snprintf(line, sizeof line, "(%d, %d): SDL %08x, ours %08x", x, y, want,
                                  got);
                    first = line;
                }
            }
        return n;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::vector<uint32_t> ours;
};

std::vector<uint32_t> Noise(size_t n, uint32_t seed) {
    std::vector<uint32_t> out(n);
    for (uint32_t& w : out) {
        seed = seed * 1664525u + 1013904223u;
        w = seed;
    }
    return out;
}

}  // namespace

// Every byte value under every alpha, for colours whose channels sit at both ends and between:
// the arithmetic of each channel, alpha's own included, is SDL's.
TEST_F(RectFillTest, BlendsEveryChannelValueUnderEveryAlphaAsSdlDoes) {
    Open(256, 4);
    std::vector<uint32_t> under(256 * 4);
    for (uint32_t x = 0; x < 256; ++x)
        for (uint32_t y = 0; y < 4; ++y) {
            const uint32_t v = (x + 64 * y) & 0xFF;  // each row starts elsewhere in the range
            under[y * 256 + x] = v << 24 | (255 - v) << 16 | (v ^ 0x5A) << 8 | v;
        }
    const SDL_Color colours[] = {
        {0, 0, 0, 0}, {255, 255, 255, 0}, {200, 30, 91, 0}, {1, 254, 128, 0}};
    size_t wrong = 0;
    std::string first;
    for (const SDL_Color colour : colours)
        for (int a = 0; a < 256; ++a) {
            Lay(under);
            SDL_Color c = colour;
            c.a = static_cast<uint8_t>(a);
            FillBoth({0, 0, 256, 4}, c);
            std::string where;
            if (const size_t n = Differing(where)) {
                if (!wrong)
                    first = "colour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                            std::to_string(c.b) + " alpha " + std::to_string(a) + " " + where;
                wrong += n;
            }
        }
    EXPECT_EQ(wrong, 0u) << first;
}

// Where the fill lands: corners and sizes off the pixel grid, at the scale a headless picture is
// drawn at and at uneven ones, partly or wholly off the picture, thinner than a pixel.
TEST_F(RectFillTest, CoversThePixelsSdlCovers) {
    const struct {
        const char* what;
        float scaleX, scaleY;
        SDL_FRect rect;
    } cases[] = {
        {"whole picture, unscaled", 1, 1, {0, 0, 61, 47}},
        {"whole screen at half size", 0.5f, 0.5f, {0, 0, 122, 94}},
        {"inside, off the grid", 0.5f, 0.5f, {13.3f, 7.9f, 41.7f, 20.2f}},
        {"uneven scales", 0.75f, 1.3f, {5.5f, 3.25f, 30.1f, 17.7f}},
        {"off the left and top", 0.5f, 0.5f, {-9.7f, -5.2f, 40.4f, 33.3f}},
        {"off the right and bottom", 1, 1, {50.6f, 40.2f, 30, 30}},
        {"wholly off to the left", 1, 1, {-40, 5, 30, 10}},
        {"wholly below", 0.5f, 0.5f, {10, 200, 30, 10}},
        {"thinner than a pixel", 0.5f, 0.5f, {20.2f, 3, 0.4f, 60}},
        {"of no height", 1, 1, {3, 9.5f, 20, 0}},
        {"a single pixel", 1, 1, {60, 46, 1, 1}},
        {"odd width at an odd start", 1, 1, {1, 1, 7, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(61, 47);
        SDL_RenderSetScale(sdl, c.scaleX, c.scaleY);
        Lay(Noise(61 * 47, 99));
        for (const SDL_Color colour : {SDL_Color{0, 0, 0, 179}, SDL_Color{240, 120, 10, 77}}) {
            FillBoth(c.rect, colour);
            std::string first;
            EXPECT_EQ(Differing(first), 0u) << first;
        }
    }
}
