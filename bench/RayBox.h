#pragma once
// The plain ray-box loop the pick benchmarks compare with: each box kept as its centre, its
// three axes and half sizes; the ray's offset and direction projected on each axis and clipped
// by its slab. No acceleration structure, no sync: the yardstick for a scene query.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace bench_support {

struct PlainBox {
    engine::Vec3 centre;
    engine::Vec3 axis[3];
    float half[3];
};

// A box at `centre` turned by `rotation`, with half sizes `half`.
inline PlainBox MakePlainBox(engine::Vec3 centre, engine::Quat rotation, engine::Vec3 half) {
    return {centre,
            {rotation * engine::Vec3{1, 0, 0}, rotation * engine::Vec3{0, 1, 0},
             rotation * engine::Vec3{0, 0, 1}},
            {half.x, half.y, half.z}};
}

// Distance along a unit ray to the nearest box, or infinity.
inline float NearestBox(const std::vector<PlainBox>& boxes, engine::Vec3 origin, engine::Vec3 dir) {
    float best = std::numeric_limits<float>::infinity();
    for (const PlainBox& b : boxes) {
        const engine::Vec3 p = b.centre - origin;
        float lo = 0, hi = best;
        for (int a = 0; a < 3; ++a) {
            const float e = engine::Vec3::Dot(b.axis[a], p), f = engine::Vec3::Dot(b.axis[a], dir);
            if (std::fabs(f) > 1e-9f) {
                float t0 = (e - b.half[a]) / f, t1 = (e + b.half[a]) / f;
                if (t0 > t1) std::swap(t0, t1);
                lo = std::max(lo, t0);
                hi = std::min(hi, t1);
                if (lo > hi) break;
            } else if (std::fabs(e) > b.half[a]) {
                lo = hi + 1;
                break;
            }
        }
        if (lo <= hi) best = lo;
    }
    return best;
}

}  // namespace bench_support
