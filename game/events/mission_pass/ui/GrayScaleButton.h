#pragma once
// A button that can be shown grey: its graphics take the grey of their colours and its image's
// own material turns the grey effect on ("_EffectAmount" 1); SetNormal puts both back. The
// image's material is copied when the button is created, so the effect stays on this button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

class GrayScaleButton : public engine::Behaviour {
public:
    static constexpr const char* EffectAmount = "_EffectAmount";

    engine::Ref<engine::ui::Image> _imageButton;
    std::vector<engine::Ref<engine::ui::Graphic>> _maskableGraphics;
    std::vector<engine::Color> originColor;
    std::vector<engine::Color> grayScaleColor;

    void Awake() override;
    void SetGrayScale();
    void SetNormal();
    // Luminance 0.299 R + 0.587 G + 0.114 B as grey, the opacity kept.
    static engine::Color ConvertToGrayScale(engine::Color color);

private:
    void Apply(const std::vector<engine::Color>& colors, float effect);
};
