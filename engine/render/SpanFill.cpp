#include "engine/render/SpanFill.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

namespace engine {
namespace {

constexpr int64_t kSub = 16;  // sub-pixel steps per pixel

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// x / 255 rounded, for x in 0..255 x 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// s over d by alpha a (0..255), alpha included. Over a pixel that lets something through (a
// picture's clear background, or room left for what is drawn behind), the colour stays
// unweighted by its own alpha, so the pixel can itself be laid over something later.
inline uint32_t Mix(uint32_t d, uint32_t sr, uint32_t sg, uint32_t sb, uint32_t a) {
    if ((d >> 24) != 0xFF) {
        const uint32_t da = Div255((d >> 24) * (255 - a)), oa = a + da;
        if (oa == 0) return d;
        auto over = [&](uint32_t s, uint32_t dc) { return (s * a + dc * da + oa / 2) / oa; };
        return oa << 24 | over(sr, (d >> 16) & 0xFF) << 16 | over(sg, (d >> 8) & 0xFF) << 8 |
               over(sb, d & 0xFF);
    }
    const uint32_t na = 255 - a;
    const uint32_t r = Div255(sr * a + ((d >> 16) & 0xFF) * na),
                   g = Div255(sg * a + ((d >> 8) & 0xFF) * na),
                   b = Div255(sb * a + (d & 0xFF) * na), oa = a + Div255((d >> 24) * na);
    return oa << 24 | r << 16 | g << 8 | b;
}

// An edge from a to b, in sub-pixels. Inside is where dx (py - ay) - dy (px - ax) >= bias:
// an edge owns the pixel centres lying on it when it runs down (or right, when level), and
// its twin running the other way does not, so shared edges are filled exactly once.
struct Edge {
    int64_t ax, ay, dx, dy, bias;
    Edge(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
        : ax(x0), ay(y0), dx(x1 - x0), dy(y1 - y0), bias(dy > 0 || (dy == 0 && dx > 0) ? 0 : 1) {}
    int64_t At(int64_t px, int64_t py) const { return dx * (py - ay) - dy * (px - ax); }
};

// The picture's coordinates over the distance, and one over the distance, as planes over the
// sub-pixel position: d/dpx, d/dpy, constant.
struct TexelPlanes {
    double q[3], u[3], v[3];
    // Texel coordinates at a pixel.
    void At(int64_t x, int64_t y, float& tu, float& tv) const {
        const double px = static_cast<double>(x * kSub + kSub / 2),
                     py = static_cast<double>(y * kSub + kSub / 2);
        const double d = q[0] * px + q[1] * py + q[2];
        tu = static_cast<float>((u[0] * px + u[1] * py + u[2]) / d);
        tv = static_cast<float>((v[0] * px + v[1] * py + v[2]) / d);
    }
};

// Where a row's span starts in the picture and how it steps across.
struct RowTexels {
    float u = 0, v = 0, dudx = 0, dvdx = 0;
};

// One row of a triangle: pixels [lo, hi] of row y. Its texels are worked out only when asked
// for: most rows of a pile's lower faces lie wholly under nearer ones and paint nothing.
struct Row {
    int y, lo, hi;
    const TexelPlanes* planes;  // null without a picture

    // Exact at both ends of the row, straight between: a row of a face is short enough that
    // the difference stays far under a texel.
    RowTexels Texels() const {
        RowTexels t;
        if (!planes) return t;
        planes->At(lo, y, t.u, t.v);
        if (hi > lo) {
            float u1, v1;
            planes->At(hi, y, u1, v1);
            const float n = static_cast<float>(hi - lo);
            t.dudx = (u1 - t.u) / n, t.dvdx = (v1 - t.v) / n;
        }
        return t;
    }
};

// Calls row(Row) for every row of the triangle that has pixels on the picture (and, with
// `rows`, is flagged there). A row's span and texels come out the same whichever rows are
// asked for.
template <class Fn>
void Raster(int width, int height, const SpanVertex& va, const SpanVertex& vb, const SpanVertex& vc,
            const ConstPixels* pic, const uint64_t* rows, const int* rowsBefore, Fn&& row) {
    const SpanVertex* v[3] = {&va, &vb, &vc};
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(v[i]->x) || !std::isfinite(v[i]->y)) return;
        // Far outside any picture: nothing sensible to draw, and the sums below stay in range.
        if (std::fabs(v[i]->x) > 1e6f || std::fabs(v[i]->y) > 1e6f) return;
        X[i] = std::llround(v[i]->x * static_cast<float>(kSub));
        Y[i] = std::llround(v[i]->y * static_cast<float>(kSub));
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        area = -area;
    }
    const Edge e12(X[1], Y[1], X[2], Y[2]), e20(X[2], Y[2], X[0], Y[0]),
        e01(X[0], Y[0], X[1], Y[1]);
    const Edge* edges[3] = {&e12, &e20, &e01};  // opposite vertex 0, 1, 2

    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    // Rows and columns whose centres (16 k + 8) can lie inside.
    const int64_t y0 = std::max<int64_t>(0, -FloorDiv(-(minY - kSub / 2), kSub)),
                  y1 = std::min<int64_t>(height - 1, FloorDiv(maxY - kSub / 2, kSub));
    const int64_t x0 = std::max<int64_t>(0, -FloorDiv(-(minX - kSub / 2), kSub)),
                  x1 = std::min<int64_t>(width - 1, FloorDiv(maxX - kSub / 2, kSub));
    if (y0 > y1 || x0 > x1) return;
    if (rows && rowsBefore[y1 + 1] == rowsBefore[y0]) return;  // none of its rows is asked for

    // The picture's coordinates over the distance, and one over the distance, as planes over
    // the sub-pixel position (the barycentric weights are the edge functions over the area):
    // those vary linearly on the screen, the coordinates themselves do not.
    const double inv = 1.0 / static_cast<double>(area);
    TexelPlanes planes{};
    double *pq = planes.q, *pu = planes.u, *pv = planes.v;
    if (pic) {
        for (int i = 0; i < 3; ++i) {
            const Edge& e = *edges[i];
            const double q = 1.0 / std::max(1e-6, static_cast<double>(v[i]->z));
            const double tu = static_cast<double>(v[i]->u) * pic->width * q,
                         tv = static_cast<double>(v[i]->v) * pic->height * q;
            const double a = static_cast<double>(-e.dy), b = static_cast<double>(e.dx),
                         c = static_cast<double>(e.dy * e.ax - e.dx * e.ay);
            pq[0] += a * q, pq[1] += b * q, pq[2] += c * q;
            pu[0] += a * tu, pu[1] += b * tu, pu[2] += c * tu;
            pv[0] += a * tv, pv[1] += b * tv, pv[2] += c * tv;
        }
        for (int k = 0; k < 3; ++k) pq[k] *= inv, pu[k] *= inv, pv[k] *= inv;
    }

    // Each edge bounds a row's span at floor(k / d) (dy > 0: the last pixel; dy < 0: one
    // before the first), where k grows by 16 dx a row: stepped as quotient and remainder,
    // since a division per edge and row cost more than filling the row.
    struct Bound {
        bool level, upper;
        int64_t q, r, d, qs, rs;
    } bounds[3];
    const int64_t pyFirst = y0 * kSub + kSub / 2;
    for (int i = 0; i < 3; ++i) {
        const Edge& e = *edges[i];
        // dx (py - ay) - dy (16 x + 8 - ax) >= bias, solved for x.
        const int64_t k = e.dx * (pyFirst - e.ay) + e.dy * e.ax - e.bias - e.dy * (kSub / 2);
        Bound& b = bounds[i];
        b.level = e.dy == 0;
        b.upper = e.dy > 0;
        if (b.level) {
            b.q = k, b.r = 0, b.d = 1, b.qs = e.dx * kSub, b.rs = 0;  // inside while q >= 0
            continue;
        }
        b.d = (e.dy > 0 ? e.dy : -e.dy) * kSub;
        b.q = FloorDiv(k, b.d);
        b.r = k - b.q * b.d;
        const int64_t step = e.dx * kSub;
        b.qs = FloorDiv(step, b.d);
        b.rs = step - b.qs * b.d;
    }
    for (int64_t y = y0; y <= y1; ++y) {
        if (rows && !rows[y]) {
            // Rows not asked for: the bounds jump over them at once, to the same integers the
            // steps below reach (the remainder carries once for each whole divisor it gathers).
            int64_t next = y + 1;
            while (next <= y1 && !rows[next]) ++next;
            const int64_t n = next - y;
            for (Bound& b : bounds) {
                b.q += n * b.qs;
                if (b.level) continue;
                b.r += n * b.rs;
                const int64_t carries = b.r / b.d;
                b.q += carries;
                b.r -= carries * b.d;
            }
            y = next - 1;
            continue;
        }
        int64_t lo = x0, hi = x1;
        for (Bound& b : bounds) {
            if (b.level) {
                if (b.q < 0) lo = hi + 1;
                b.q += b.qs;
                continue;
            }
            if (b.upper)
                hi = std::min(hi, b.q);
            else
                lo = std::max(lo, -b.q);
            b.q += b.qs;
            b.r += b.rs;
            // Carried without a branch: whether it carries follows the edge's slope row by row,
            // which no predictor guesses.
            const int64_t carry = -static_cast<int64_t>(b.r >= b.d);
            b.r -= b.d & carry;
            b.q -= carry;
        }
        if (lo > hi) continue;
        row(Row{static_cast<int>(y), static_cast<int>(lo), static_cast<int>(hi),
                pic ? &planes : nullptr});
    }
}

// Paints pixels [from, to] of a row whose texel coordinates at `from` are (u, v), and leaves
// (u, v) at to + 1: a pixel's texel comes of one step a pixel from where its run starts.
void Paint(uint32_t* row, int from, int to, float& u, float& v, float dudx, float dvdx,
           const SpanStyle& style) {
    const ConstPixels& pic = style.picture;
    const int maxU = pic.width - 1, maxV = pic.height - 1;
    auto texel = [&](float fu, float fv) {
        return pic.pixels[std::clamp(static_cast<int>(fv), 0, maxV) * pic.pitch +
                          std::clamp(static_cast<int>(fu), 0, maxU)];
    };
    switch (style.paint) {
        case SpanPaint::Solid:
            std::fill(row + from, row + to + 1,
                      0xFF000000u | uint32_t{style.r} << 16 | uint32_t{style.g} << 8 | style.b);
            break;
        case SpanPaint::Blend:
            for (int x = from; x <= to; ++x)
                row[x] = Mix(row[x], style.r, style.g, style.b, style.a);
            break;
        case SpanPaint::Copy: {
            // Most rows stay inside the picture from end to end: no clamping there.
            const float n = static_cast<float>(to - from), u1 = u + n * dudx, v1 = v + n * dvdx;
            const float hu = static_cast<float>(pic.width) - 0.01f,
                        hv = static_cast<float>(pic.height) - 0.01f;
            if (std::min(u, u1) >= 0.01f && std::max(u, u1) <= hu && std::min(v, v1) >= 0.01f &&
                std::max(v, v1) <= hv) {
                for (int x = from; x <= to; ++x, u += dudx, v += dvdx)
                    row[x] = pic.pixels[static_cast<int>(v) * pic.pitch + static_cast<int>(u)];
            } else {
                for (int x = from; x <= to; ++x, u += dudx, v += dvdx) row[x] = texel(u, v);
            }
            break;
        }
        case SpanPaint::ModulateBlend:
            for (int x = from; x <= to; ++x, u += dudx, v += dvdx) {
                const uint32_t t = texel(u, v);
                const uint32_t ta = Div255((t >> 24) * style.a);
                if (ta == 0) continue;
                row[x] = Mix(row[x], Div255(((t >> 16) & 0xFF) * style.r),
                             Div255(((t >> 8) & 0xFF) * style.g), Div255((t & 0xFF) * style.b), ta);
            }
            break;
    }
}

bool Textured(const SpanStyle& style) {
    return style.paint == SpanPaint::Copy || style.paint == SpanPaint::ModulateBlend;
}

// The picture to map, or null; false when a textured style has no usable picture.
bool PictureOf(const SpanStyle& style, const ConstPixels*& pic) {
    pic = nullptr;
    if (!Textured(style)) return true;
    const ConstPixels& p = style.picture;
    if (!p.pixels || p.width <= 0 || p.height <= 0) return false;
    pic = &p;
    return true;
}

}  // namespace

void FillTriangle(const Pixels& out, const SpanVertex& a, const SpanVertex& b, const SpanVertex& c,
                  const SpanStyle& style) {
    const ConstPixels* pic = nullptr;
    if (!PictureOf(style, pic)) return;
    Raster(out.width, out.height, a, b, c, pic, nullptr, nullptr, [&](const Row& r) {
        RowTexels t = r.Texels();
        Paint(out.pixels + static_cast<ptrdiff_t>(r.y) * out.pitch, r.lo, r.hi, t.u, t.v, t.dudx,
              t.dvdx, style);
    });
}

namespace {

// Calls fn(from, to) for each part of [a, b] that none of the sorted, disjoint runs covers.
template <class Fn>
void ForFree(const std::vector<std::pair<int, int>>& runs, int a, int b, Fn&& fn) {
    for (const auto& [from, to] : runs) {
        if (to < a) continue;
        if (from > b) break;
        if (from > a) fn(a, from - 1);
        a = std::max(a, to + 1);
        if (a > b) return;
    }
    if (a <= b) fn(a, b);
}

}  // namespace

template <class Fn>
void SpanLayer::ForAsked(int y, Fn&& fill) const {
    const uint64_t all = ~uint64_t{0};
    uint64_t mask = rows_ ? rows_[y] : all;
    if (mask == all || owners_) {
        if (mask) fill(0, out_.width - 1);
        return;
    }
    while (mask) {
        const int first = std::countr_zero(mask);
        const int count = std::countr_one(mask >> first);
        const int from = first * block_, to = std::min(out_.width, (first + count) * block_) - 1;
        if (from > to) return;
        fill(from, to);
        if (first + count >= kColumnBlocks) return;
        mask &= all << (first + count);
    }
}

int SpanLayer::FirstAsked(int y, int from) const {
    if (!rows_ || owners_) return from;
    const int first = from / block_;
    const uint64_t mask = rows_[y] >> first;
    if (!mask) return out_.width;
    return std::max(from, (first + std::countr_zero(mask)) * block_);
}

void SpanLayer::PaintAsked(uint32_t* row, int y, int from, int to, float u, float v, float dudx,
                           float dvdx, const SpanStyle& style) const {
    // A pixel's texel steps from where its run starts: the run is filled from its first asked-for
    // pixel on, as that pixel may have started it, or joined it to pixels that did. Before
    // that, it is as it was.
    const int start = FirstAsked(y, from);
    if (start > to) return;
    if (Textured(style))
        for (int x = from; x < start; ++x) u += dudx, v += dvdx;
    Paint(row, start, to, u, v, dudx, dvdx, style);
}

void SpanLayer::Reset(const Pixels& out, bool seeThroughFaces, const std::vector<uint64_t>* rows) {
    out_ = out;
    block_ = ColumnBlock(out.width);
    const size_t height = static_cast<size_t>(std::max(0, out.height));
    taken_.resize(height);
    for (auto& runs : taken_) runs.clear();
    rows_ = rows && rows->size() == height ? rows->data() : nullptr;
    if (rows_) {
        rowsBefore_.resize(height + 1);
        rowsBefore_[0] = 0;
        for (size_t y = 0; y < height; ++y) rowsBefore_[y + 1] = rowsBefore_[y] + (rows_[y] != 0);
    }
    owners_ = seeThroughFaces;
    if (owners_) owner_.assign(static_cast<size_t>(out.width) * std::max(0, out.height), 0);
}

void SpanLayer::FillOpaque(const SpanVertex& a, const SpanVertex& b, const SpanVertex& c,
                           const SpanStyle& style, uint32_t face) {
    const ConstPixels* pic = nullptr;
    if (!PictureOf(style, pic)) return;
    Raster(out_.width, out_.height, a, b, c, pic, rows_, rowsBefore_.data(), [&](const Row& r) {
        auto& runs = taken_[static_cast<size_t>(r.y)];
        uint32_t* row = out_.pixels + static_cast<ptrdiff_t>(r.y) * out_.pitch;
        RowTexels t;
        bool known = false;
        auto gap = [&](int from, int to) {
            if (FirstAsked(r.y, from) <= to) {
                if (!known) t = r.Texels(), known = true;
                const float k = static_cast<float>(from - r.lo);
                PaintAsked(row, r.y, from, to, t.u + k * t.dudx, t.v + k * t.dvdx, t.dudx, t.dvdx,
                           style);
            }
            if (owners_)
                std::fill_n(owner_.begin() + static_cast<ptrdiff_t>(r.y) * out_.width + from,
                            to - from + 1, face);
        };
        // The runs that overlap or touch [lo, hi]: fill what lies between them, then make
        // them one run.
        // A row holds a few runs: counting those wholly before the span beats a search whose
        // every step is a guess.
        auto before = [&](const std::pair<int, int>& run) { return run.second < r.lo - 1; };
        auto first = runs.begin();
        if (runs.size() <= 8) {
            ptrdiff_t n = 0;
            for (const auto& run : runs) n += before(run);
            first += n;
        } else {
            first = std::partition_point(runs.begin(), runs.end(), before);
        }
        auto last = first;
        int cursor = r.lo;
        for (; last != runs.end() && last->first <= r.hi + 1; ++last) {
            if (last->first > cursor) gap(cursor, last->first - 1);
            cursor = std::max(cursor, last->second + 1);
        }
        if (cursor <= r.hi) gap(cursor, r.hi);
        if (last == first) {
            runs.insert(first, {r.lo, r.hi});
        } else {
            first->first = std::min(first->first, r.lo);
            first->second = std::max(r.hi, std::prev(last)->second);
            runs.erase(std::next(first), last);
        }
    });
}

void SpanLayer::FillBackground(uint32_t argb) {
    for (int y = 0; y < out_.height; ++y) {
        uint32_t* row = out_.pixels + static_cast<ptrdiff_t>(y) * out_.pitch;
        ForAsked(y, [&](int a, int b) {
            ForFree(taken_[static_cast<size_t>(y)], a, b,
                    [&](int from, int to) { std::fill(row + from, row + to + 1, argb); });
        });
    }
}

void SpanLayer::FillBackground(const uint32_t* picture) {
    for (int y = 0; y < out_.height; ++y) {
        const ptrdiff_t at = static_cast<ptrdiff_t>(y) * out_.pitch;
        uint32_t* row = out_.pixels + at;
        const uint32_t* source = picture + at;
        ForAsked(y, [&](int a, int b) {
            ForFree(taken_[static_cast<size_t>(y)], a, b, [&](int from, int to) {
                std::copy(source + from, source + to + 1, row + from);
            });
        });
    }
}

void SpanLayer::FillOver(const SpanVertex& a, const SpanVertex& b, const SpanVertex& c,
                         const SpanStyle& style, uint32_t face) {
    const ConstPixels* pic = nullptr;
    if (!PictureOf(style, pic)) return;
    Raster(out_.width, out_.height, a, b, c, pic, rows_, rowsBefore_.data(), [&](const Row& r) {
        uint32_t* row = out_.pixels + static_cast<ptrdiff_t>(r.y) * out_.pitch;
        if (FirstAsked(r.y, r.lo) > r.hi) return;
        const RowTexels t = r.Texels();
        if (!owners_) {
            PaintAsked(row, r.y, r.lo, r.hi, t.u, t.v, t.dudx, t.dvdx, style);
            return;
        }
        const uint32_t* owner = owner_.data() + static_cast<ptrdiff_t>(r.y) * out_.width;
        // Runs of pixels whose opaque face lies behind this one.
        for (int x = r.lo; x <= r.hi;) {
            if (owner[x] > face) {
                ++x;
                continue;
            }
            int end = x;
            while (end < r.hi && owner[end + 1] <= face) ++end;
            const float k = static_cast<float>(x - r.lo);
            float u = t.u + k * t.dudx, v = t.v + k * t.dvdx;
            Paint(row, x, end, u, v, t.dudx, t.dvdx, style);
            x = end + 1;
        }
    });
}

}  // namespace engine
