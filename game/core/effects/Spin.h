#pragma once
// Endless turning about the axis facing the viewer. A rotation tween to a whole turn away ends
// where it began and so never moves; this one is driven by the angle turned instead.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Effects {

// Turns `t` by `degrees` (negative: clockwise) every `secondsPerTurn`, at an even pace, from its
// present angle, again and again. The tween is keyed on `t`, so Tweens::Kill(&t) stops it.
engine::Tween& SpinForever(engine::Transform& t, float degrees, float secondsPerTurn);

}  // namespace Effects
