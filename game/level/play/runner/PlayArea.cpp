#include "game/level/play/runner/PlayArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

PlayArea PlayArea::Seen(const engine::Camera& camera, float leftX, float rightX, float bottomY,
                        float topY, float height) {
    const float depth = camera.transform().position().y - height;
    const engine::Vec3 low = camera.ScreenToWorldPoint({leftX, bottomY, depth});
    const engine::Vec3 high = camera.ScreenToWorldPoint({rightX, topY, depth});
    return {std::min(low.x, high.x), std::max(low.x, high.x), std::min(low.z, high.z),
            std::max(low.z, high.z)};
}

engine::Vec3 PlayArea::Clamp(engine::Vec3 p, float margin) const {
    const auto fit = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f;
    };
    return {fit(p.x, left + margin, right - margin), p.y, fit(p.z, bottom + margin, top - margin)};
}

float WallThickness(float outside, float minimum) { return std::max(minimum, 2 * outside); }
