#pragma once
// The frame of three bars and a tinted background round the board that fills with the length of
// the chain.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class EffectMatchDotController : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> lineLeft;
    engine::Ref<engine::ui::Image> lineRight;
    engine::Ref<engine::ui::Image> lineBottom;
    engine::Ref<engine::ui::Image> background;
    // The chain length that fills the frame.
    int max = 9;

    void OnEnable() override;
    void drawLine(int countDot, bool isBomb);
    void setColor(engine::Color color);
};
