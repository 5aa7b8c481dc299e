#include "engine/render/Coverage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// A pixel's worth of room for the rasteriser's rounding on either side of an edge.
constexpr float kMargin = 1.0f;

}  // namespace

void Coverage::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    cols_ = (width_ + kBlock - 1) / kBlock;
    rows_ = (height_ + kBlock - 1) / kBlock;
    covered_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0);
}

bool Coverage::Hidden(const Vec2 corners[4]) const {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (int k = 1; k < 4; ++k) {
        x0 = std::min(x0, corners[k].x), x1 = std::max(x1, corners[k].x);
        y0 = std::min(y0, corners[k].y), y1 = std::max(y1, corners[k].y);
    }
    if (!(x1 >= x0) || !(y1 >= y0)) return false;  // not a number: draw it
    x0 = std::max(0.0f, x0 - kMargin), y0 = std::max(0.0f, y0 - kMargin);
    x1 = std::min(static_cast<float>(width_), x1 + kMargin);
    y1 = std::min(static_cast<float>(height_), y1 + kMargin);
    if (x0 >= x1 || y0 >= y1) return true;  // off the picture
    const int c0 = static_cast<int>(x0) / kBlock, r0 = static_cast<int>(y0) / kBlock;
    const int c1 = std::min(cols_ - 1, static_cast<int>(x1) / kBlock),
              r1 = std::min(rows_ - 1, static_cast<int>(y1) / kBlock);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!covered_[static_cast<size_t>(r) * cols_ + c]) return false;
    return true;
}

void Coverage::Cover(const Vec2 corners[4]) {
    // Each edge as a unit normal pointing inwards and its offset: inside where n.p >= d.
    float area = 0;
    for (int k = 0; k < 4; ++k) {
        const Vec2 a = corners[k], b = corners[(k + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    if (!(std::fabs(area) > 1.0f)) return;
    const float turn = area > 0 ? 1.0f : -1.0f;
    Vec2 n[4];
    float d[4];
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (int k = 0; k < 4; ++k) {
        const Vec2 a = corners[k], b = corners[(k + 1) % 4];
        const Vec2 e = b - a;
        const float len = std::sqrt(e.x * e.x + e.y * e.y);
        if (len <= 0) return;
        n[k] = Vec2{-e.y, e.x} * (turn / len);
        d[k] = n[k].x * a.x + n[k].y * a.y + kMargin;
        x0 = std::min(x0, a.x), x1 = std::max(x1, a.x);
        y0 = std::min(y0, a.y), y1 = std::max(y1, a.y);
    }
    // Per row of grid points, the span of x inside every edge; a block is covered when the
    // spans of its top and bottom rows both hold its left and right sides.
    const int r0 = std::max(0, static_cast<int>(std::ceil(y0 / kBlock)));
    const int r1 = std::min(rows_, static_cast<int>(std::floor(y1 / kBlock)));
    auto span = [&](float py, float& lo, float& hi) {
        lo = x0, hi = x1;
        for (int k = 0; k < 4; ++k) {
            const float rest = d[k] - n[k].y * py;  // n.x * px >= rest
            if (n[k].x > 1e-6f)
                lo = std::max(lo, rest / n[k].x);
            else if (n[k].x < -1e-6f)
                hi = std::min(hi, rest / n[k].x);
            else if (rest > 0)
                hi = lo - 1;  // an edge along the row that leaves it outside
        }
    };
    float lo = 0, hi = 0;
    if (r0 <= r1) span(static_cast<float>(r0 * kBlock), lo, hi);
    for (int r = r0; r < r1; ++r) {
        float lo2 = 0, hi2 = 0;
        span(static_cast<float>((r + 1) * kBlock), lo2, hi2);
        const float left = std::max(lo, lo2), right = std::min(hi, hi2);
        lo = lo2, hi = hi2;
        if (!(right > left)) continue;
        const int c0 = std::max(0, static_cast<int>(std::ceil(left / kBlock)));
        const int c1 = std::min(cols_, static_cast<int>(std::floor(right / kBlock)));
        if (c1 > c0)
            std::fill_n(covered_.begin() + static_cast<ptrdiff_t>(r) * cols_ + c0, c1 - c0, 1);
    }
}

}  // namespace engine
