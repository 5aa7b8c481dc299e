/*
 * Turns a level's layout description into a list of cells arranged in layers. GetMaps picks a
 * builder by type: pyramids and rectangles are computed from the layer, row and column values,
 * while the picture shapes repeat a fixed footprint through Stack. Both ways work towards a cell
 * count that divides by 3, the grids by dropping up to two cells near the middle of the bottom
 * layer, the footprints by adding up to two above the top one. An unknown type, or a grid without
 * its needed sizes, ends in DefaultMaps. The footprint tables are shared between calls and never
 * changed.
 */
#include "game/level/content/MahjongMapCreator.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/Text.h"

const float MahjongMapCreator::_1D3 = 1.0f / 3.0f;
const float MahjongMapCreator::_2D3 = 2.0f / 3.0f;

namespace {

using Cell = MahjongMapCreator::Cell;
using Cells = MahjongMapCreator::Cells;
using MetaData = MahjongMapCreator::MetaData;

// The text form of a description value: strings as they are, numbers in decimal.
std::string TextOf(const MetaData& m, const char* key) {
    auto it = m.find(key);
    // An absent key and an explicit null both read as empty text, so callers need not tell them
    // apart.
    if (it == m.end() || it->second.is_null()) return {};
    const nlohmann::json& v = it->second;
    if (v.is_string()) return v.get<std::string>();
    // Brings numbers to the same form as strings, so a layer given as 4 or as "4" reads alike in
    // IntOf.
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    // Other values keep their JSON spelling, such as 2.5 or true. That is no integer, so IntOf
    // gives none for them.
    return v.dump();
}

// An integer value; none when absent, empty, or not a decimal integer (which the shapes treat
// like an absent value).
std::optional<int> IntOf(const MetaData& m, const char* key) {
    const std::string text = TextOf(m, key);
    if (text.empty()) return std::nullopt;
    int n = 0;
    if (!engine::Text::ParseInt(text, n)) return std::nullopt;
    // Zero and negative numbers are passed on as they are. A layer of 0 therefore gives an empty
    // map, not the default one, because the layer loops never run.
    return n;
}

// The middle coordinate is the layer index, 0 at the bottom; x and z place the cell within its
// layer and may be fractions.
Cell At(float x, int y, float z) { return Cell(x, y, z, 0, true); }

// Records a bottom-layer cell as optional (at most two) when the test holds.
void Offer(std::vector<size_t>& optional, const Cells& cells, int layer, bool test) {
    // Must be called straight after the cell is pushed, since it records the index of the last
    // one. Two entries are enough because a remainder by 3 is at most 2.
    if (layer == 0 && optional.size() < 2 && test) optional.push_back(cells.size() - 1);
}

// Brings the count to a multiple of 3 by dropping optional middle cells, when there are enough.
void Trim(Cells& cells, const std::vector<size_t>& optional) {
    const size_t r = cells.size() % 3;
    // With fewer optional cells than the remainder asks for, the list stays as it is; dropping
    // only some of them would not reach a multiple of 3 either.
    if (r == 0 || optional.size() < r) return;
    // The indices were recorded in rising order, so the higher one goes first. Erasing the lower
    // one first would shift the cells behind it and make the second index point one cell too far.
    if (r == 2) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(optional[1]));
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(optional[0]));
}

// One line of a footprint: a point at each x, all at the same z.
struct Row {
    float z;
    std::vector<float> xs;
};
// A point without a layer of its own; Stack places it one layer above the last full one.
struct Extra {
    float x;
    float z;
};
// A footprint whose point count is not a multiple of 3 names the cells that complete it.
struct Footprint {
    // Shapes whose point count already divides by 3 pass only their rows and leave the extras
    // empty.
    Footprint(std::vector<Row> r, std::optional<Extra> ea = {}, std::optional<Extra> eb = {},
              std::optional<Extra> ec = {})
        : rows(std::move(r)), a(ea), b(eb), c(ec) {}
    std::vector<Row> rows;
    // The first is used alone when one cell is lacking, the other two together when two are
    // lacking. They never all appear in one map, so the same point may be named twice.
    std::optional<Extra> a, b, c;
};

// Lays the same footprint once per layer, without shrinking or shifting it, then tops the pile up
// to a multiple of 3. Cells come out layer by layer from the bottom, in the order of the rows in
// the table.
Cells Stack(const Footprint& fp, const MetaData& m) {
    // A missing layer value means a single layer here, whereas the grid shapes fall back to the
    // default map.
    const int count = IntOf(m, "layer").value_or(1);
    Cells cells;
    for (int i = 0; i < count; ++i)
        for (const Row& row : fp.rows)
            for (float x : row.xs) cells.push_back(At(x, i, row.z));
    const size_t r = cells.size() % 3;
    // The remainder depends on the number of layers as well as on the shape. The heart has 32
    // points: one layer leaves 2 over and takes one extra (33), two layers make 64, leave 1 over
    // and take the pair (66), and three make 96 and take none.
    if (r == 2 && fp.a) {
        // The full layers are numbered 0 to count - 1, so index count is the first free one on
        // top.
        cells.push_back(At(fp.a->x, count, fp.a->z));
    } else if (r == 1 && fp.b && fp.c) {
        cells.push_back(At(fp.b->x, count, fp.b->z));
        cells.push_back(At(fp.c->x, count, fp.c->z));
    }
    return cells;
}

// Short names for the tables below. They copy members defined earlier in this same file, which are
// therefore initialised before them.
const float T1 = MahjongMapCreator::_1D3;
const float T2 = MahjongMapCreator::_2D3;

// Has 24 points, so no number of layers needs extras. Like the other tables it is built on the
// first call and then handed out by reference.
const Footprint& Star() {
    static const Footprint f{{{5, {3}},
                              {4, {2, 3, 4}},
                              {3, {0, 1, 2, 3, 4, 5, 6}},
                              {2, {1, 2, 3, 4, 5}},
                              {1, {0, 1, 2, 4, 5, 6}},
                              {0, {0, 6}}}};
    return f;
}
// Has 32 points. The extras repeat points of rows 3 and 4, so they lie directly above cells of the
// top layer, evenly about the middle at x 3.5.
const Footprint& Heart() {
    static const Footprint f{{{6, {1.5f, 5.5f}},
                              {5, {0.5f, 1.5f, 2.5f, 4.5f, 5.5f, 6.5f}},
                              {4, {0, 1, 2, 3, 4, 5, 6, 7}},
                              {3, {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}},
                              {2, {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}},
                              {1, {2.5f, 3.5f, 4.5f}},
                              {0, {3.5f}}},
                             Extra{3.5f, 3},
                             Extra{3, 4},
                             Extra{4, 4}};
    return f;
}
// Has 33 points. The thirds give the upper rows an even slope: z falls by two thirds from 7 to 5
// in three steps while x moves out by 1 each time.
const Footprint& House() {
    static const Footprint f{{{7, {3.5f}},
                              {6 + T1, {2.5f, 4.5f}},
                              {5 + T2, {1.5f, 5.5f}},
                              {5, {0.5f, 6.5f}},
                              {4, {0, 1, 2, 3, 4, 5, 6, 7}},
                              {3, {0.5f, 6.5f}},
                              {2, {0.5f, 2.5f, 3.5f, 4.5f, 6.5f}},
                              {1, {0.5f, 2.5f, 4.5f, 6.5f}},
                              {0, {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}}}};
    return f;
}
// Has 30 points. Rows need neither falling nor unique z values: 1.5 appears twice here, with other
// rows between.
const Footprint& Flower() {
    static const Footprint f{{{7, {2.5f, 3.5f}},
                              {6.5f, {1.5f, 4.5f}},
                              {6, {0.5f, 3, 5.5f}},
                              {5.5f, {2, 4}},
                              {5, {0, 1, 3, 5, 6}},
                              {4.5f, {2, 4}},
                              {4, {0.5f, 3, 5.5f}},
                              {3.5f, {1.5f, 4.5f}},
                              {3, {2.5f, 3.5f}},
                              {2, {3}},
                              {1.5f, {1}},
                              {1.25f, {2}},
                              {1.5f, {4}},
                              {1.8f, {5}},
                              {1, {3}},
                              {0, {3}}}};
    return f;
}
// Has 42 points: seven upper rows of 2 and four full rows of 7.
const Footprint& Gift() {
    static const Footprint f{{{6 + T1, {1, 5}},
                              {6, {2, 4}},
                              {5 + T2, {0, 6}},
                              {5, {2.5f, 3.5f}},
                              {4 + T2, {0.5f, 5.5f}},
                              {4 + T1, {1.5f, 4.5f}},
                              {4, {2.5f, 3.5f}},
                              {3, {0, 1, 2, 3, 4, 5, 6}},
                              {2, {0, 1, 2, 3, 4, 5, 6}},
                              {1, {0, 1, 2, 3, 4, 5, 6}},
                              {0, {0, 1, 2, 3, 4, 5, 6}}}};
    return f;
}
// Has 38 points, so one layer gets one extra (39) and two layers get the pair (76 to 78). All
// three extras lie over the row at z 0.
const Footprint& ChristmasTree() {
    static const Footprint f{{{8, {3.7f}},
                              {7, {3.2f, 4.2f}},
                              {6, {2.2f, 3.2f, 4.2f, 5.2f}},
                              {5, {2.8f, 3.8f, 4.8f}},
                              {4, {1.2f, 2.2f, 3.2f, 4.2f, 5.2f, 6.2f}},
                              {3, {2.2f, 3.2f, 4.2f, 5.2f}},
                              {2, {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}},
                              {1, {0, 1, 2, 3, 4, 5, 6, 7}},
                              {0, {2.65f, 3.65f, 4.65f}}},
                             Extra{3.65f, 0},
                             Extra{2.65f, 0},
                             Extra{4.65f, 0}};
    return f;
}
// Has 30 points and mirrors about row 3; a change to a row above it needs the same change below to
// keep that.
const Footprint& SnowFlake() {
    static const Footprint f{{{6, {1.5f, 3.5f, 5.5f}},
                              {5, {0.5f, 1.5f, 3.5f, 5.5f, 6.5f}},
                              {4, {2.5f, 3.5f, 4.5f}},
                              {3, {0, 1, 2, 3, 4, 5, 6, 7}},
                              {2, {2.5f, 3.5f, 4.5f}},
                              {1, {0.5f, 1.5f, 3.5f, 5.5f, 6.5f}},
                              {0, {1.5f, 3.5f, 5.5f}}}};
    return f;
}
// Has 39 points, counting the single one at z -1. The lowest z of a map is thus not always 0.
const Footprint& Bell() {
    static const Footprint f{{{6, {3, 4}},
                              {5, {2.5f, 3.5f, 4.5f}},
                              {4, {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}},
                              {3, {1, 2, 3, 4, 5, 6}},
                              {2, {1, 2, 3, 4, 5, 6}},
                              {1, {0, 1, 2, 3, 4, 5, 6, 7}},
                              {0, {0, 1, 2, 3, 4, 5, 6, 7}},
                              {-1, {3.5f}}}};
    return f;
}
// Has 49 points, so the order of need is reversed: one layer leaves 1 over and takes the pair
// (51), two layers make 98 and take one extra (99).
const Footprint& Stocking() {
    static const Footprint f{{{8, {1, 2, 3, 4, 5, 6, 7}},
                              {7, {1, 2, 3, 4, 5, 6, 7}},
                              {6, {2, 3, 4, 5, 6}},
                              {5, {2, 3, 4, 5, 6}},
                              {4, {2, 3, 4, 5, 6}},
                              {3, {2, 3, 4, 5, 6}},
                              {2, {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}},
                              {1, {1, 2, 3, 4, 5}},
                              {0, {0.5f, 1.5f, 2.5f, 3.5f, 4.5f}}},
                             Extra{5.5f, 2},
                             Extra{5.5f, 2},
                             Extra{6, 3}};
    return f;
}
// Has 35 points: one layer takes one extra (36), two layers take the pair (70 to 72).
const Footprint& CandyCane() {
    static const Footprint f{{{8, {2, 3, 4, 5}},
                              {7, {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}},
                              {6, {0, 1, 2, 5, 6, 7}},
                              {5, {4.5f, 5.5f, 6.5f}},
                              {4, {4, 5, 6}},
                              {3, {3.5f, 4.5f, 5.5f}},
                              {2, {3, 4, 5}},
                              {1, {2.5f, 3.5f, 4.5f}},
                              {0, {2, 3, 4}}},
                             Extra{3, 0},
                             Extra{2, 0},
                             Extra{4, 0}};
    return f;
}
// Has 48 points; adding or removing one would call for extras as well.
const Footprint& Reindeer() {
    static const Footprint f{{{8, {0, 2, 5, 7}},
                              {7, {0.5f, 1.5f, 2.5f, 4.5f, 5.5f, 6.5f}},
                              {6, {2.5f, 4.5f}},
                              {5, {1, 2, 3, 4, 5, 6}},
                              {4, {0, 1, 3, 4, 6, 7}},
                              {3, {1, 3, 4, 6}},
                              {2, {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}},
                              {1, {0, 1, 2, 3, 4, 5, 6, 7}},
                              {0, {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}}}};
    return f;
}
// Has 24 points in two groups: three rows around z 3.5 that cross the whole width, then the rows
// from 7 down to 0, whose right-hand point moves out to x 5 and back in by thirds.
const Footprint& CupidBow() {
    static const Footprint f{{{4.5f, {0}},
                              {3.5f, {0, 1, 3, 4, 6, 7}},
                              {2.5f, {0}},
                              {7, {2, 3}},
                              {6, {2, 3 + T2}},
                              {5, {2, 4 + T1}},
                              {4, {2, 5}},
                              {3, {2, 5}},
                              {2, {2, 4 + T1}},
                              {1, {2, 3 + T2}},
                              {0, {2, 3}}}};
    return f;
}
// Has 24 points; the rows at half steps, 4.5 and 0.5, round off the curve.
const Footprint& Ring() {
    static const Footprint f{{{7, {2.5f, 3.5f, 4.5f}},
                              {6, {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}},
                              {5, {3, 4}},
                              {4.5f, {2, 5}},
                              {4, {1, 6}},
                              {3, {0.5f, 6.5f}},
                              {2, {0.5f, 6.5f}},
                              {1, {1, 6}},
                              {0.5f, {2, 5}},
                              {0, {3, 4}}}};
    return f;
}
// Has 30 points, 21 of them in the four widest rows.
const Footprint& HeartKey() {
    static const Footprint f{{{7, {1.5f, 4.5f}},
                              {6, {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f}},
                              {5, {0, 1, 2, 3, 4, 5, 6}},
                              {4, {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f}},
                              {3, {2, 3, 4}},
                              {2, {3}},
                              {1.5f, {4}},
                              {1, {3}},
                              {0, {3, 4, 5}}}};
    return f;
}

}  // namespace

// Types are compared as exact, case-sensitive text. Several names share one builder, so a change
// to a heart, house, flower or gift shape also alters its valentine namesake.
Cells MahjongMapCreator::GetMaps(const MetaData& metaData) {
    const std::string type = TextOf(metaData, "type");
    if (type.empty()) return DefaultMaps();
    if (type == "pyramid" || type == "pyramid1") return GetPyramidMaps1(metaData);
    if (type == "pyramid2") return GetPyramidMaps2(metaData);
    if (type == "rectangle") return GetRectangleMap(metaData);
    if (type == "star") return GetStarMap(metaData);
    if (type == "heart" || type == "valentine_heart") return GetHeartMap(metaData);
    if (type == "house" || type == "valentine_house") return GetHouse(metaData);
    if (type == "flower" || type == "valentine_flower") return GetFlower(metaData);
    if (type == "gift" || type == "valentine_gift_box") return GetGiftMap(metaData);
    if (type == "christmas_tree") return GetChristmasTreeMap(metaData);
    if (type == "christmas_snow_flake") return GetChristmasSnowFlakeMap(metaData);
    if (type == "christmas_bell") return GetChristmasBellMap(metaData);
    if (type == "christmas_stocking") return GetChristmasStockingMap(metaData);
    if (type == "christmas_candy_cane") return GetChristmasCandyCaneMap(metaData);
    if (type == "christmas_reindeer") return GetChristmasReindeerMap(metaData);
    if (type == "valentine_cupid_bow") return GetCupidBow(metaData);
    if (type == "valentine_ring") return GetRing(metaData);
    if (type == "valentine_heart_key") return GetValentineHeartKey(metaData);
    return DefaultMaps();
}

Cells MahjongMapCreator::DefaultMaps() {
    // Both sizes must be given here as integers: GetPyramidMaps2 calls back to this method when
    // either is missing, and the two would then recurse without end. The result has 21 columns
    // over all layers times 7 rows, 147 cells, so nothing is trimmed.
    return GetPyramidMaps2({{"type", "pyramid2"}, {"layer", 6}, {"row", 7}});
}

// Builds square layers that shrink by one cell per side on the way up. Three layers give 9 + 4 + 1
// = 14 cells.
Cells MahjongMapCreator::GetPyramidMaps1(const MetaData& metaData) {
    const auto layers = IntOf(metaData, "layer");
    if (!layers) return DefaultMaps();
    const int L = *layers;
    const int half = L / 2;
    Cells cells;
    std::vector<size_t> optional;
    for (int i = 0; i < L; ++i) {
        const int n = L - i;
        // Centres each layer on 0, so every layer is shifted by half a cell against the one below:
        // with 3 layers the first x is -1, then -0.5, then 0.
        const float off = -static_cast<float>(n - 1) / 2.0f;
        for (int b = 0; b < n; ++b)
            for (int k = 0; k < n; ++k) {
                cells.push_back(At(off + static_cast<float>(k), i, off + static_cast<float>(b)));
                // Accepts the middle cell and its four neighbours, and the first two met are kept.
                // With 3 layers these are indices 1 and 3; 14 leaves 2 over, so both go and 12
                // remain.
                Offer(optional, cells, i, std::abs(k - half) + std::abs(b - half) <= 1);
            }
    }
    Trim(cells, optional);
    return cells;
}

// Narrows only in x: each layer loses one column but keeps all its rows, so the top is a ridge and
// not a point.
Cells MahjongMapCreator::GetPyramidMaps2(const MetaData& metaData) {
    const auto layers = IntOf(metaData, "layer");
    const auto rows = IntOf(metaData, "row");
    if (!layers || !rows) return DefaultMaps();
    const int L = *layers;
    const int R = *rows;
    const int half = R / 2;
    const float exactHalf = static_cast<float>(L) / 2.0f;
    Cells cells;
    std::vector<size_t> optional;
    for (int i = 0; i < L; ++i) {
        const int n = L - i;
        for (int j = 0; j < R; ++j)
            for (int k = 0; k < n; ++k) {
                cells.push_back(At(static_cast<float>(k) - static_cast<float>(n - 1) / 2.0f, i,
                                   static_cast<float>(j) - static_cast<float>(R - 1) / 2.0f));
                // The column distance is taken from the exact half, which lies between two columns
                // when the layer count is odd; with 5 layers only columns 2 and 3 of the middle
                // row pass. With 4 layers and 7 rows there are 70 cells, and dropping index 10
                // leaves 69.
                Offer(optional, cells, i,
                      std::fabs(static_cast<float>(k) - exactHalf) +
                              static_cast<float>(std::abs(j - half)) <=
                          1.0f);
            }
    }
    Trim(cells, optional);
    return cells;
}

// Every layer is the same full grid, centred on 0, so cells stand exactly above one another.
Cells MahjongMapCreator::GetRectangleMap(const MetaData& metaData) {
    const auto layers = IntOf(metaData, "layer");
    if (!layers) return DefaultMaps();
    const int L = *layers;
    // Only the layer value is required; rows and columns default to 8 each.
    const int R = IntOf(metaData, "row").value_or(8);
    const int C = IntOf(metaData, "column").value_or(8);
    const int halfR = R / 2;
    const int halfC = C / 2;
    Cells cells;
    std::vector<size_t> optional;
    for (int i = 0; i < L; ++i)
        for (int b = 0; b < R; ++b)
            for (int k = 0; k < C; ++k) {
                cells.push_back(At(static_cast<float>(k) - static_cast<float>(C - 1) / 2.0f, i,
                                   static_cast<float>(b) - static_cast<float>(R - 1) / 2.0f));
                // One 8 by 8 layer has 64 cells and offers indices 28 and 35; one is left over, so
                // only 28 is dropped. Two layers make 128 and lose both.
                Offer(optional, cells, i, std::abs(k - halfC) + std::abs(b - halfR) <= 1);
            }
    Trim(cells, optional);
    return cells;
}

// The picture shapes read nothing but the layer value; a row or column in the description has no
// effect on them.
Cells MahjongMapCreator::GetStarMap(const MetaData& m) { return Stack(Star(), m); }
Cells MahjongMapCreator::GetHeartMap(const MetaData& m) { return Stack(Heart(), m); }
Cells MahjongMapCreator::GetHouse(const MetaData& m) { return Stack(House(), m); }
Cells MahjongMapCreator::GetFlower(const MetaData& m) { return Stack(Flower(), m); }
Cells MahjongMapCreator::GetGiftMap(const MetaData& m) { return Stack(Gift(), m); }
Cells MahjongMapCreator::GetChristmasTreeMap(const MetaData& m) {
    return Stack(ChristmasTree(), m);
}
Cells MahjongMapCreator::GetChristmasSnowFlakeMap(const MetaData& m) {
    return Stack(SnowFlake(), m);
}
Cells MahjongMapCreator::GetChristmasBellMap(const MetaData& m) { return Stack(Bell(), m); }
Cells MahjongMapCreator::GetChristmasStockingMap(const MetaData& m) { return Stack(Stocking(), m); }
Cells MahjongMapCreator::GetChristmasCandyCaneMap(const MetaData& m) {
    return Stack(CandyCane(), m);
}
Cells MahjongMapCreator::GetChristmasReindeerMap(const MetaData& m) { return Stack(Reindeer(), m); }
Cells MahjongMapCreator::GetCupidBow(const MetaData& m) { return Stack(CupidBow(), m); }
Cells MahjongMapCreator::GetRing(const MetaData& m) { return Stack(Ring(), m); }
Cells MahjongMapCreator::GetValentineHeartKey(const MetaData& m) { return Stack(HeartKey(), m); }

// Works from the type and layer values alone and builds no cells, so the result is not the length
// of the list from GetMaps.
int MahjongMapCreator::GetObjectCountOnMap(const MetaData& metaData) {
    const std::string type = TextOf(metaData, "type");
    const auto layers = IntOf(metaData, "layer");
    // Without a type or a readable layer the count is a flat 20, as it is for the grid shapes
    // whatever their size.
    if (type.empty() || !layers) return 20;
    if (type == "pyramid" || type == "pyramid1" || type == "pyramid2" || type == "rectangle")
        return 20;
    // Integer division from left to right rounds down to a multiple of 3: one layer gives 20 / 3 *
    // 3 = 18, two give 39, three give 60. Reordering the factors would lose the rounding.
    return *layers * 20 / 3 * 3;
}
