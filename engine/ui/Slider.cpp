/*
 * Keeps one value inside a range and mirrors it in the anchors of two rects. Code and pointer
 * input both end in Set, which clamps, stores, moves the rects and then tells the listeners. A
 * press or drag is first turned into a 0 to 1 position along the track, so the same path serves
 * all four directions.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    // The bounds may come in either order, while std::clamp needs the lower one first.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // Compared after clamping, so dragging on past an end does not notify again.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its place in the range has moved: at 0.5,
    // raising max from 1 to 2 takes the normalized value from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (min_ == max_) return 0;
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(min_, max_, Clamp01(n))); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (fillRect) {
        Vec2 amin{0, 0}, amax{1, 1};
        float& lo = vertical ? amin.y : amin.x;
        float& hi = vertical ? amax.y : amax.x;
        if (reverse)
            lo = 1 - n;
        else
            hi = n;
        fillRect->anchorMin = amin;
        fillRect->anchorMax = amax;
    }
    if (handleRect) {
        Vec2 amin{0, 0}, amax{1, 1};
        // Both anchors meet at one point along the track: for n = 0.25 that is 0.25, or 0.75 when
        // reversed.
        float at = reverse ? 1 - n : n;
        (vertical ? amin.y : amin.x) = at;
        (vertical ? amax.y : amax.x) = at;
        handleRect->anchorMin = amin;
        handleRect->anchorMax = amax;
    }
}

void Slider::UpdateDrag(Vec2 screen) {
    // The area the handle (or fill) moves in, else the slider itself.
    RectTransform* area = nullptr;
    if (handleRect && handleRect->parent())
        area = dynamic_cast<RectTransform*>(handleRect->parent());
    if (!area && fillRect && fillRect->parent())
        area = dynamic_cast<RectTransform*>(fillRect->parent());
    if (!area) area = gameObject().rectTransform();
    if (!area) return;
    Vec2 u = RectTransformUtility::ScreenPointToNormalized(*area, screen);
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float t = Clamp01(vertical ? u.y : u.x);
    // Undoes the mirroring of UpdateVisuals: right to left over 0 to 10, a press at 0.2 gives 0.8
    // and so the value 8.
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine::ui
