#pragma once
// Fills triangles straight into a 32-bit ARGB picture, span by span. SDL's software renderer
// tests every pixel of a triangle's bounds and divides twice per pixel to find the texel, which
// made it most of a frame's cost; here each row's span is found once and filled in a tight loop.
// Edges follow the top-left rule in 1/16 pixel steps, so triangles sharing an edge meet with
// neither a gap nor a pixel drawn twice. Pixel centres sit at half pixels.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// A picture in memory: pitch in pixels; 0xAARRGGBB words.
struct Pixels {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};
struct ConstPixels {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

struct SpanVertex {
    float x, y;   // pixels, top-left origin
    float u, v;   // 0..1 across the picture
    float z = 1;  // distance along the view (> 0), so the picture keeps its perspective
};

enum class SpanPaint {
    Solid,          // the colour, over whatever was there
    Blend,          // the colour, mixed over by its alpha
    Copy,           // the picture's texel, as it is
    ModulateBlend,  // the texel times the colour, mixed over by the product of alphas
};

struct SpanStyle {
    SpanPaint paint = SpanPaint::Solid;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    ConstPixels picture;  // for Copy and ModulateBlend
};

// Paints one triangle over what is there.
void FillTriangle(const Pixels& out, const SpanVertex& a, const SpanVertex& b, const SpanVertex& c,
                  const SpanStyle& style);

// Draws a list of faces that a painter would draw far to near, with each pixel painted once:
// the opaque faces go near to far, each filling only the pixels no nearer one took (kept per
// row as runs, so a pile's buried faces cost their rows, not their pixels); the see-through
// ones then go far to near, over the pixels whose opaque owner lies behind them. The picture
// comes out as the painter's. Faces are numbered in the painter's order, from 1.
// With `rows` (one flag a row of `out`), only the flagged rows are filled and the others keep
// their pixels: each row comes out as a fill of every row would leave it, so a picture whose
// changes lie in a few rows is brought up to date by filling those.
class SpanLayer {
public:
    void Reset(const Pixels& out, bool seeThroughFaces, const std::vector<uint8_t>* rows = nullptr);
    // Opaque faces, in falling numbers (near to far).
    void FillOpaque(const SpanVertex& a, const SpanVertex& b, const SpanVertex& c,
                    const SpanStyle& style, uint32_t face);
    // See-through faces, after every opaque one, in rising numbers (far to near).
    void FillOver(const SpanVertex& a, const SpanVertex& b, const SpanVertex& c,
                  const SpanStyle& style, uint32_t face);
    // Between the opaque and the see-through faces: every pixel no opaque face took.
    void FillBackground(uint32_t argb);
    // The same from a picture of the same size and pitch.
    void FillBackground(const uint32_t* picture);

private:
    Pixels out_;
    std::vector<std::vector<std::pair<int, int>>> taken_;  // per row, sorted disjoint [from, to]
    std::vector<uint32_t> owner_;  // per pixel, the opaque face seen there (0: none); only
                                   // kept when see-through faces follow
    bool owners_ = false;
    const uint8_t* rows_ = nullptr;  // null: every row
    std::vector<int> rowsBefore_;    // flagged rows above each row, and in all at the end
};

}  // namespace engine
