#pragma once
// A shine: a bright band that sweeps once across its object's rect, clipped to it. Awake puts a
// clipping child that fills the rect (drawn over the object's other children) with the band in
// it; the band waits hidden until Play, which sweeps effectFactor from 0 (the band just left of
// the rect) to 1 (just right of it) on real time, then hides it again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace engine::ui {

class UiShine : public Behaviour {
public:
    float duration = 0.6f;
    // The band's width as a share of the rect's width.
    float width = 0.3f;
    Color color{1, 1, 1, 0.5f};

    void Awake() override;
    void OnDisable() override;

    // Plays the sweep once from the start (a sweep under way starts again).
    void Play();
    bool isPlaying() const { return sweep_.IsActive(); }
    float effectFactor() const { return effectFactor_; }
    // Places the band: 0 just left of the rect, 1 just right of it.
    void SetEffectFactor(float factor);
    Image* band() const { return band_.get(); }

private:
    Ref<Image> band_;
    TweenHandle sweep_;
    float effectFactor_ = 0;
};

}  // namespace engine::ui
