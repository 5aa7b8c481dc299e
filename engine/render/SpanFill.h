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
// With `rows` (one mask a row of `out`: bit k asks for the columns of block k, ColumnBlock wide),
// only the asked-for pixels are filled and the others keep theirs: each comes out as a fill of
// the whole picture would leave it, so a picture whose changes lie in a few places is brought
// up to date by filling those. A run of a face's pixels takes its texels from where it starts,
// so a run is filled to its end from its first asked-for pixel on. With see-through faces a row
// with any block asked for is filled whole.
constexpr int kColumnBlocks = 64;
inline int ColumnBlock(int width) {
    return width > kColumnBlocks ? (width + kColumnBlocks - 1) / kColumnBlocks : 1;
}

class SpanLayer {
public:
    void Reset(const Pixels& out, bool seeThroughFaces,
               const std::vector<uint64_t>* rows = nullptr);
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
    const uint64_t* rows_ = nullptr;  // null: every pixel
    std::vector<int> rowsBefore_;     // rows with a block asked for above each row, and in all
    int block_ = 1;                   // ColumnBlock(out_.width)

    // The first pixel of row y from `from` on that is asked for (the width when none is).
    int FirstAsked(int y, int from) const;
    // Paints what of [from, to] of row y (its texels at `from` are (u, v)) must be filled.
    void PaintAsked(uint32_t* row, int y, int from, int to, float u, float v, float dudx,
                    float dvdx, const SpanStyle& style) const;
    // Calls fill(from, to) for each run of asked-for pixels of row y.
    template <class Fn>
    void ForAsked(int y, Fn&& fill) const;
};

}  // namespace engine
