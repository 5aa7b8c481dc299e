#pragma once
// One segment of a chain, drawn as a stretched picture: placed at the middle of its ends,
// turned to their direction, half its length wide (the picture is two units long) and `width`
// high.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class Line : public engine::Behaviour {
public:
    void Awake() override;

    engine::Vec2 start() const { return start_; }
    engine::Vec2 end() const { return end_; }
    float width() const { return width_; }
    engine::Color color() const { return color_; }
    void SetStart(engine::Vec2 v);
    void SetEnd(engine::Vec2 v);
    void SetWidth(float w);
    void SetColor(engine::Color c);
    void Initialise(engine::Vec2 start, engine::Vec2 end, float width, engine::Color color);

private:
    void Place();

    engine::Vec2 start_{};
    engine::Vec2 end_{};
    float width_ = 1;
    engine::Color color_ = engine::Color::White();
    engine::Ref<engine::ui::Image> sprite_;
};
