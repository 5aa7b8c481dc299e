#pragma once
// Stretches a background, keeping its proportions, so that it covers its canvas (with 2 %
// to spare); once, when it first runs.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Canvas;
}

class AutoScaleBackground : public engine::Behaviour {
public:
    engine::ui::Canvas* Canvas() const { return canvas.get(); }
    void SetCanvas(engine::ui::Canvas* c) { canvas = c; }

    void Start() override;
    void UpdateBGSize();

private:
    engine::Ref<engine::ui::Canvas> canvas;
};
