#pragma once
// The loader scene's loading bar. Its fill (0 to 1, starting at 0) grows in small steps over a
// given time; several growths may run side by side, and the fill never passes full.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class LoadingBarHandler : public engine::Behaviour {
public:
    // The filled image that shows the fill; may be absent.
    engine::Ref<engine::ui::Image> fillImage;

    float FillAmount() const { return _fill; }
    // Adds percent (a fraction of the bar) over seconds: percent / n every 1/60 s of real time,
    // n = seconds / 0.0167 to the nearest whole number (at once when n is 0).
    void SetProgressPercent(float percent, float seconds);
    // The same with percent = target - the current fill.
    void SetIncrementProgressPercent(float target, float seconds);

private:
    engine::Routine Grow(float step, int count);
    void Add(float amount);
    float _fill = 0;
};
