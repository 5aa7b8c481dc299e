#include "game/minigames/linking/MathOkel.h"

#include <cmath>

#include "engine/core/Log.h"

float MathOkel::GetRad(engine::Vec2 mouse, engine::Vec2 ball) {
    const float a = std::atan2(std::fabs(mouse.y - ball.y), std::fabs(mouse.x - ball.x)) * 180.0f /
                    3.14159265358979f;
    const bool right = mouse.x >= ball.x, left = mouse.x <= ball.x;
    const bool above = mouse.y >= ball.y, below = mouse.y <= ball.y;
    if (right && above) return a;
    if (right && below) return -a;
    if (left && below) return a + 180.0f;
    if (left && above) return 180.0f - a;
    engine::Log::Info("MathOkel - no quadrant for ", a);
    return a;
}

float MathOkel::GetDistance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
