#pragma once
// Angles and distances on the board plane.
#include "engine/core/Math.h"

class MathOkel {
public:
    // The angle in degrees from the dot to the pointer: 0 to the right, 90 above, 180 to the
    // left, -90 below.
    static float GetRad(engine::Vec2 mouse, engine::Vec2 ball);
    static float GetDistance(engine::Vec2 a, engine::Vec2 b);
};
