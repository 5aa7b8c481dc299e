/*
 * Records each graphic's colour and its grey in Awake, then copies one of the two lists back
 * through Apply. With no colours recorded, Apply returns before it touches the material.
 */
#include "game/events/mission_pass/ui/GrayScaleButton.h"

#include "engine/ui/Material.h"

void GrayScaleButton::Awake() {
    if (_imageButton) _imageButton->UseOwnMaterial();
    originColor.clear();
    grayScaleColor.clear();
    for (const auto& graphic : _maskableGraphics) {
        // A missing graphic still takes a place, so the colour lists stay aligned with
        // _maskableGraphics.
        const engine::Color c = graphic ? graphic->color : engine::Color::White();
        originColor.push_back(c);
        grayScaleColor.push_back(ConvertToGrayScale(c));
    }
}

engine::Color GrayScaleButton::ConvertToGrayScale(engine::Color color) {
    // Pure red (1, 0, 0) becomes 0.299 in all three channels.
    const float l = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {l, l, l, color.a};
}

void GrayScaleButton::Apply(const std::vector<engine::Color>& colors, float effect) {
    if (colors.empty()) return;
    for (size_t i = 0; i < _maskableGraphics.size() && i < colors.size(); ++i)
        if (_maskableGraphics[i]) _maskableGraphics[i]->color = colors[i];
    if (_imageButton && _imageButton->material)
        _imageButton->material->SetFloat(EffectAmount, effect);
}

void GrayScaleButton::SetGrayScale() { Apply(grayScaleColor, 1.0f); }
void GrayScaleButton::SetNormal() { Apply(originColor, 0.0f); }
