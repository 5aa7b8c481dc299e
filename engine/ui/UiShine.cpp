/*
 * Slides a clipped band over the object by tweening one number, the effect factor. Awake builds
 * the two child objects, SetEffectFactor turns the factor into a size and position from the rect's
 * present width, and Play tweens the factor through that same setter. The band is hidden at the
 * end of a sweep and on disable, so Play has to switch it on each time.
 */
#include "engine/ui/UiShine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

void UiShine::Awake() {
    GameObject* clip = GameObject::CreateUI("Shine", &transform());
    RectTransform* clipRect = clip->rectTransform();
    clipRect->anchorMin = {0, 0};
    clipRect->anchorMax = {1, 1};
    clipRect->SetSizeDelta({0, 0});
    clip->AddComponent<RectMask2D>();
    GameObject* bandObject = GameObject::CreateUI("Band", &clipRect->transform());
    RectTransform* bandRect = bandObject->rectTransform();
    // Anchored to the left edge with a centred pivot, so the anchored x is the distance from that
    // edge to the band's middle.
    bandRect->anchorMin = {0, 0};
    bandRect->anchorMax = {0, 1};
    bandRect->pivot = {0.5f, 0.5f};
    band_ = bandObject->AddComponent<Image>();
    band_->flatColour = true;
    band_->color = color;
    band_->raycastTarget = false;
    bandObject->SetActive(false);
    SetEffectFactor(0);
}

void UiShine::OnDisable() {
    sweep_.Kill();
    if (band_) band_->gameObject().SetActive(false);
}

void UiShine::SetEffectFactor(float factor) {
    effectFactor_ = factor;
    if (!band_) return;
    RectTransform* own = gameObject().rectTransform();
    RectTransform* bandRect = band_->gameObject().rectTransform();
    if (!own || !bandRect) return;
    const float w = own->rect().width;
    const float bandWidth = w * width;
    bandRect->SetSizeDelta({bandWidth, 0});
    // From one band's width left of the rect to one right of it.
    const float from = -bandWidth / 2, to = w + bandWidth / 2;
    // In a rect 200 wide with width 0.3 the band is 60 wide and its middle runs from -30 to 230;
    // factor 0.5 puts it at 100.
    bandRect->SetAnchoredPosition({from + (to - from) * factor, 0});
}

void UiShine::Play() {
    if (!band_) return;
    sweep_.Kill();
    band_->color = color;
    band_->gameObject().SetActive(true);
    SetEffectFactor(0);
    // This component is the tween's target: the sweep dies with it.
    sweep_ = Tweens::To(
                 this, [this] { return effectFactor_; }, [this](float f) { SetEffectFactor(f); },
                 1.0f, duration)
                 .Ease(Ease::Linear)
                 .Clock(TweenClock::Real)
                 .OnComplete([this] {
                     if (band_) band_->gameObject().SetActive(false);
                 });
}

}  // namespace engine::ui
