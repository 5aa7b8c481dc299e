/*
 * Builds the looping shine from tweens and takes it down again. PlayAnimation stops any earlier
 * run and resets the x before building, so calling it twice restarts the shine instead of stacking
 * two.
 */
#include "game/events/mission_pass/ui/BlinkEffect.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/events/mission_pass/MissionPassServices.h"

using engine::Tweens;

void BlinkEffect::ResetPosition() {
    if (!_rectTransformLight) return;
    _rectTransformLight->SetAnchoredPosition(
        {_startXPosition, _rectTransformLight->anchoredPosition.y});
}

void BlinkEffect::PlayAnimation() {
    StopAnimation();
    ResetPosition();
    if (!_rectTransformLight || !_imageLight) return;
    MissionPassUtilities::SetAlpha(*_imageLight, 0);
    // The steps hold the shine by reference: a destroyed shine leaves them doing nothing.
    engine::Ref<engine::ui::Image> image = _imageLight;
    engine::Ref<engine::RectTransform> light = _rectTransformLight;
    auto alpha = [image] { return image ? image->color.a : 0.0f; };
    auto setAlpha = [image](float a) {
        if (image) image->color.a = a;
    };
    auto& s = Tweens::Sequence();
    s.Insert(0, Tweens::AnchorX(*light, _endXPosition, 1.5f).Ease(engine::Ease::Linear));
    s.Insert(0, Tweens::To(image, alpha, setAlpha, 0.4f, 0.3f).Ease(engine::Ease::Linear));
    // Starts at 1.2 s and lasts 0.3 s, so the fade ends together with the 1.5 s slide.
    s.Insert(1.2f, Tweens::To(image, alpha, setAlpha, 0.0f, 0.3f).Ease(engine::Ease::Linear));
    s.AppendInterval(3.0f);
    const float startX = _startXPosition;
    // Runs after the rest, when the shine is already transparent, so the jump back to the start is
    // not seen.
    s.AppendCallback([light, startX] {
        if (light) light->SetAnchoredPosition({startX, light->anchoredPosition.y});
    });
    _sequence = s.Loops(-1, engine::LoopType::Restart);
}

// The shine keeps the position and opacity it had; PlayAnimation resets them.
void BlinkEffect::StopAnimation() {
    _sequence.Kill();
    _sequence = {};
    if (_rectTransformLight) Tweens::Kill(_rectTransformLight.get());
    if (_imageLight) Tweens::Kill(_imageLight.get());
}
