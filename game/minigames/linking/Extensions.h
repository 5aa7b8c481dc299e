#pragma once
#include "engine/core/Math.h"

namespace Extensions {
// v with its y replaced.
inline engine::Vec3 WithY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
}  // namespace Extensions
