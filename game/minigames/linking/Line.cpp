#include "game/minigames/linking/Line.h"

#include <cmath>

#include "engine/core/GameObject.h"

void Line::Awake() { sprite_ = gameObject().GetComponent<engine::ui::Image>(); }

void Line::SetStart(engine::Vec2 v) {
    start_ = v;
    Place();
}

void Line::SetEnd(engine::Vec2 v) {
    end_ = v;
    Place();
}

void Line::SetWidth(float w) {
    width_ = w;
    auto& t = transform();
    const engine::Vec3 s = t.localScale();
    t.SetLocalScale({s.x, w, s.z});
}

void Line::SetColor(engine::Color c) {
    color_ = c;
    // A line made switched off has not woken yet: it finds its picture here then.
    if (!sprite_) sprite_ = gameObject().GetComponent<engine::ui::Image>();
    if (auto* image = sprite_.get()) image->color = c;
}

void Line::Initialise(engine::Vec2 start, engine::Vec2 end, float width, engine::Color color) {
    start_ = start;
    end_ = end;
    SetWidth(width);
    SetColor(color);
    Place();
}

void Line::Place() {
    auto& t = transform();
    const float dx = end_.x - start_.x, dy = end_.y - start_.y;
    t.SetLocalPosition({(start_.x + end_.x) / 2, (start_.y + end_.y) / 2, 0});
    t.SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180.0f / 3.14159265358979f});
    const engine::Vec3 s = t.localScale();
    t.SetLocalScale({std::hypot(dx, dy) / 2, width_, s.z});
}
