#pragma once
// Random points for the decoration effects, from the shared random source.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace screens_components {

// Uniform over the unit disc.
inline engine::Vec2 RandomInsideUnitCircle() {
    auto& rnd = engine::Random::Shared();
    const float angle = rnd.Range(0.0f, 2 * engine::kPi);
    const float radius = std::sqrt(rnd.Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace screens_components
