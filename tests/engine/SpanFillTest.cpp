#include "engine/render/SpanFill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kW = 64, kH = 48;

struct Picture {
    std::vector<uint32_t> words;
    int width, height;
    Picture(int w, int h, uint32_t fill = 0xFF000000u)
        : words(size_t(w) * h, fill), width(w), height(h) {}
    Pixels view() { return {words.data(), width, height, width}; }
    ConstPixels read() const { return {words.data(), width, height, width}; }
    uint32_t at(int x, int y) const { return words[size_t(y) * width + x]; }
};

// Whether a point lies inside a convex polygon (either winding), edges included.
bool Inside(const std::vector<SpanVertex>& poly, float x, float y) {
    int sign = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const SpanVertex& a = poly[i];
        const SpanVertex& b = poly[(i + 1) % poly.size()];
        const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        if (cross == 0) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

}  // namespace

// A quad as two triangles that share its diagonal, at fractions of a pixel and turned: every
// pixel whose centre is well inside is painted exactly once (a half-strength blend shows a
// pixel painted twice as brighter, one missed as black), none well outside is.
TEST(SpanFillTest, TrianglesSharingAnEdgePaintEachPixelOnce) {
    const struct {
        const char* name;
        std::vector<SpanVertex> quad;
    } cases[] = {
        {"upright on whole pixels", {{4, 4, 0, 0}, {40, 4, 1, 0}, {40, 30, 1, 1}, {4, 30, 0, 1}}},
        {"upright off the pixel grid",
         {{4.3f, 4.7f, 0, 0}, {40.6f, 4.7f, 1, 0}, {40.6f, 30.2f, 1, 1}, {4.3f, 30.2f, 0, 1}}},
        {"turned", {{20, 2, 0, 0}, {50, 18, 1, 0}, {34, 44, 1, 1}, {4, 28, 0, 1}}},
        {"turned the other way round",
         {{4, 28, 0, 1}, {34, 44, 1, 1}, {50, 18, 1, 0}, {20, 2, 0, 0}}},
        {"diagonal through pixel centres",
         {{4.5f, 4.5f, 0, 0}, {36.5f, 4.5f, 1, 0}, {36.5f, 36.5f, 1, 1}, {4.5f, 36.5f, 0, 1}}},
        {"thin sliver", {{2, 10, 0, 0}, {60, 12.5f, 1, 0}, {60, 13.5f, 1, 1}, {2, 11, 0, 1}}},
        {"partly off the picture",
         {{-10.5f, -6, 0, 0}, {30, -6, 1, 0}, {30, 20.5f, 1, 1}, {-10.5f, 20.5f, 0, 1}}},
    };
    const SpanStyle half{SpanPaint::Blend, 255, 255, 255, 128, {}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture pic(kW, kH);
        FillTriangle(pic.view(), c.quad[0], c.quad[1], c.quad[2], half);
        FillTriangle(pic.view(), c.quad[0], c.quad[2], c.quad[3], half);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float cx = x + 0.5f, cy = y + 0.5f;
                // A pixel centre within 0.1 of an edge may go either way.
                bool in = true, out = true;
                for (float dx : {-0.1f, 0.1f})
                    for (float dy : {-0.1f, 0.1f}) {
                        const bool i = Inside(c.quad, cx + dx, cy + dy);
                        in = in && i;
                        out = out && !i;
                    }
                const int red = (pic.at(x, y) >> 16) & 0xFF;
                if (in && red != 128) ++wrong;
                if (out && red != 0) ++wrong;
                if (red != 0 && red != 128) ++wrong;  // painted twice
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A picture of four coloured quarters on a square whose top edge is far from the viewer and
// whose bottom edge is near: the quarters meet where the square's middle falls on the screen,
// which perspective pulls up towards the far edge, not at the screen's halfway row.
TEST(SpanFillTest, PictureKeepsItsPerspective) {
    Picture quarters(2, 2);
    quarters.words = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
    // The far edge at distance 3, the near one at 1: projected, the middle (distance 1.5 in
    // depth terms: 1 / lerp(1/3, 1, 0.5)) lands a quarter of the way down, at y = 4 + 40 / 4.
    const float zFar = 3, zNear = 1;
    const SpanVertex tl{16, 4, 0, 0, zFar}, tr{48, 4, 1, 0, zFar}, br{60, 44, 1, 1, zNear},
        bl{4, 44, 0, 1, zNear};
    const SpanStyle copy{SpanPaint::Copy, 255, 255, 255, 255, quarters.read()};
    Picture pic(kW, kH);
    FillTriangle(pic.view(), tl, tr, br, copy);
    FillTriangle(pic.view(), tl, br, bl, copy);
    // Where the top quarters end, down the middle column of each half.
    for (int x : {24, 40}) {
        SCOPED_TRACE(x);
        int firstBottom = -1;
        for (int y = 5; y < 44 && firstBottom < 0; ++y)
            if (pic.at(x, y) == quarters.words[x < 32 ? 2 : 3]) firstBottom = y;
        EXPECT_NEAR(firstBottom, 14, 1);
    }
    EXPECT_EQ(pic.at(20, 8), quarters.words[0]);
    EXPECT_EQ(pic.at(44, 8), quarters.words[1]);
    EXPECT_EQ(pic.at(10, 40), quarters.words[2]);
    EXPECT_EQ(pic.at(54, 40), quarters.words[3]);
}

// The layer draws opaque faces near to far, each pixel once, and see-through ones after: the
// picture must be the one a painter gets drawing every face far to near.
TEST(SpanFillTest, LayerPaintsWhatAPainterPaints) {
    Picture texture(8, 8);
    for (int i = 0; i < 64; ++i) texture.words[size_t(i)] = 0x80000000u | uint32_t(i * 0x030507);
    struct Tri {
        SpanVertex a, b, c;
        SpanStyle style;
    };
    const struct {
        const char* name;
        int faces;
        int seeThroughEvery;  // 0: none
    } cases[] = {{"opaque only", 60, 0}, {"with see-through faces", 60, 4}, {"one face", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> at(-8, 72), size(3, 30), uv(0, 1);
        std::vector<Tri> faces;  // far to near
        for (int i = 0; i < c.faces; ++i) {
            const float x = at(rng), y = at(rng), s = size(rng);
            Tri t{{x, y, uv(rng), uv(rng)},
                  {x + s, y + size(rng) * 0.3f, uv(rng), uv(rng)},
                  {x + size(rng) * 0.5f, y + s, uv(rng), uv(rng)},
                  {}};
            const bool seeThrough = c.seeThroughEvery && i % c.seeThroughEvery == 0;
            const uint8_t shade = static_cast<uint8_t>(40 + 3 * i);
            switch (i % 3) {
                case 0:
                    t.style = {seeThrough ? SpanPaint::Blend : SpanPaint::Solid, shade, 90, 200,
                               static_cast<uint8_t>(seeThrough ? 100 : 255),     {}};
                    break;
                case 1:
                    t.style = {seeThrough ? SpanPaint::ModulateBlend : SpanPaint::Copy,
                               200,
                               180,
                               160,
                               255,
                               texture.read()};
                    break;
                default: t.style = {SpanPaint::Solid, 10, shade, 30, 255, {}}; break;
            }
            faces.push_back(t);
        }
        const uint32_t background = 0xFF102030u;
        Picture painter(kW, kH, background), layered(kW, kH, 0xDEADBEEFu);
        for (const Tri& t : faces) FillTriangle(painter.view(), t.a, t.b, t.c, t.style);
        auto opaque = [](const SpanStyle& s) {
            return s.paint == SpanPaint::Solid || s.paint == SpanPaint::Copy;
        };
        SpanLayer layer;
        layer.Reset(layered.view(), c.seeThroughEvery != 0);
        for (size_t i = faces.size(); i-- > 0;)
            if (opaque(faces[i].style))
                layer.FillOpaque(faces[i].a, faces[i].b, faces[i].c, faces[i].style,
                                 static_cast<uint32_t>(i + 1));
        layer.FillBackground(background);
        for (size_t i = 0; i < faces.size(); ++i)
            if (!opaque(faces[i].style))
                layer.FillOver(faces[i].a, faces[i].b, faces[i].c, faces[i].style,
                               static_cast<uint32_t>(i + 1));
        int differ = 0;
        for (size_t i = 0; i < painter.words.size(); ++i)
            differ += painter.words[i] != layered.words[i];
        EXPECT_EQ(differ, 0);
    }
}

namespace {

struct Quad {
    SpanVertex v[4];
    SpanStyle style;
    bool opaque() const {
        return style.paint == SpanPaint::Solid || style.paint == SpanPaint::Copy;
    }
};

// Every quad (far to near) into the picture as the layer fills it, or only the pixels `rows`
// asks for.
void FillLayer(Picture& pic, const std::vector<Quad>& quads, uint32_t background,
               const std::vector<uint64_t>* rows = nullptr) {
    bool seeThrough = false;
    for (const Quad& q : quads) seeThrough = seeThrough || !q.opaque();
    SpanLayer layer;
    layer.Reset(pic.view(), seeThrough, rows);
    for (size_t i = quads.size(); i-- > 0;)
        if (quads[i].opaque())
            for (int k : {1, 2})
                layer.FillOpaque(quads[i].v[0], quads[i].v[k], quads[i].v[k + 1], quads[i].style,
                                 static_cast<uint32_t>(i + 1));
    layer.FillBackground(background);
    for (size_t i = 0; i < quads.size(); ++i)
        if (!quads[i].opaque())
            for (int k : {1, 2})
                layer.FillOver(quads[i].v[0], quads[i].v[k], quads[i].v[k + 1], quads[i].style,
                               static_cast<uint32_t>(i + 1));
}

// Asks for the blocks of the pixels a quad may paint: its corners' rows and columns and one more
// on each side.
void Ask(std::vector<uint64_t>& rows, const Quad& q, int width) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const SpanVertex& v : q.v)
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y),
        y1 = std::max(y1, v.y);
    const int block = ColumnBlock(width), height = static_cast<int>(rows.size());
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1),
              right = std::min(width - 1, static_cast<int>(std::ceil(x1)) + 1);
    for (int y = std::max(0, static_cast<int>(std::floor(y0)) - 1);
         y <= std::min(height - 1, static_cast<int>(std::ceil(y1)) + 1); ++y)
        for (int b = left / block; b <= right / block; ++b) rows[size_t(y)] |= uint64_t{1} << b;
}

}  // namespace

// A kept picture brought up to date by filling only the blocks that moved quads covered before
// and cover now comes out as a fill of the whole picture. Behind the small quads lies a big one
// with a picture of noise in perspective, whose runs start where the quads in front end: a
// pixel's texel steps from where its run starts, so a moved quad changes the texels of the
// rest of that run, outside the blocks asked for, by a rounding now and then (a few pixels in
// these scenes).
TEST(SpanFillTest, FillingTheAskedForBlocksMatchesAWholeFill) {
    constexpr int kWide = 300, kTall = 72;
    Picture noise(4001, 37);
    std::mt19937 rng(11);
    for (uint32_t& w : noise.words) w = 0xFF000000u | (rng() & 0xFFFFFFu);
    const SpanStyle copy{SpanPaint::Copy, 255, 255, 255, 255, noise.read()};
    std::uniform_real_distribution<float> across(-10, kWide), down(-10, kTall), size(6, 30),
        step(-4, 4);
    auto quad = [&](SpanStyle style) {
        const float x = across(rng), y = down(rng), w = size(rng), h = size(rng);
        return Quad{{{x, y, 0, 0},
                     {x + w, y + step(rng), 1, 0},
                     {x + w + step(rng), y + h, 1, 1},
                     {x + step(rng), y + h + step(rng), 0, 1}},
                    style};
    };
    const struct {
        const char* name;
        bool seeThrough;
    } cases[] = {{"opaque quads", false}, {"with a see-through quad", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int differ = 0;
        for (int scene = 0; scene < 30; ++scene) {
            // Far to near: the noise over the whole picture, then quads in front of it.
            std::vector<Quad> quads;
            quads.push_back({{{-3, -2, 0, 0, 4},
                              {kWide + 5.0f, -1, 1, 0, 3.5f},
                              {kWide + 2.0f, kTall + 3.0f, 1, 1, 1},
                              {-2, kTall + 1.0f, 0, 1, 1.3f}},
                             copy});
            for (int i = 0; i < 12; ++i)
                quads.push_back(quad(
                    i % 3 ? SpanStyle{SpanPaint::Solid, uint8_t(20 * i), 90, 40, 255, {}} : copy));
            if (c.seeThrough) quads.push_back(quad({SpanPaint::Blend, 250, 250, 250, 90, {}}));
            const uint32_t background = 0xFF203040u;
            Picture kept(kWide, kTall, 0xDEADBEEFu);
            FillLayer(kept, quads, background);
            for (int move = 0; move < 8; ++move) {
                Quad& moved = quads[1 + rng() % (quads.size() - 1)];
                std::vector<uint64_t> rows(kTall, 0);
                Ask(rows, moved, kWide);
                const float dx = step(rng) * (move % 2 ? 0.1f : 2), dy = step(rng) * 0.5f;
                for (SpanVertex& v : moved.v) v.x += dx, v.y += dy;
                Ask(rows, moved, kWide);
                FillLayer(kept, quads, background, &rows);
                Picture whole(kWide, kTall, 0xDEADBEEFu);
                FillLayer(whole, quads, background);
                for (size_t i = 0; i < whole.words.size(); ++i)
                    differ += whole.words[i] != kept.words[i];
            }
        }
        EXPECT_EQ(differ, 0);
    }
}
