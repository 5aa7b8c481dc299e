#pragma once
// The part of the board a player can see and reach: what the board camera shows between the top
// bar and the holder, across the safe area, in world x (across) and z (up the screen). A tile
// resting inside it is in sight and clear of the bars drawn over the board; the walls' inner
// faces are put on its edges.
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

struct PlayArea {
    float left = 0, right = 0, bottom = 0, top = 0;

    // The height at which the area is measured: the top of a heap of tiles against a wall (a
    // poured heap stands up to about 2 high there). The camera looks down in perspective, so a
    // higher face shows further out; measuring there keeps every layer below in sight.
    static constexpr float kMeasureHeight = 2.0f;

    // The world rectangle the camera shows at `height` between the screen columns leftX, rightX
    // and the rows bottomY, topY (pixels from the screen's bottom-left corner).
    static PlayArea Seen(const engine::Camera& camera, float leftX, float rightX, float bottomY,
                         float topY, float height = kMeasureHeight);

    // The point lies inside, `margin` in from every edge (x and z only).
    bool Contains(engine::Vec3 p, float margin = 0) const {
        return p.x >= left + margin && p.x <= right - margin && p.z >= bottom + margin &&
               p.z <= top - margin;
    }
    // The point brought inside, `margin` in from every edge (a narrower area gives its middle).
    engine::Vec3 Clamp(engine::Vec3 p, float margin = 0) const;
    float CenterX() const { return (left + right) * 0.5f; }
    float CenterZ() const { return (bottom + top) * 0.5f; }
};

// The thickness of a wall centred `outside` units beyond an edge of the area (negative: inside
// it) whose inner face lies on that edge: twice the distance, never below `minimum` (a wall
// centred inside the area keeps the thin wall, its face then inside the area).
float WallThickness(float outside, float minimum = 1.0f);
