#pragma once
// Tween shortcuts for UI alpha. The group or graphic is the tween's target (killed with
// Tweens::Kill(it), dropped when it is destroyed). A graphic's fade changes only its alpha, so
// a colour tween on it may run at the same time.
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

Tween& Fade(CanvasGroup& group, float to, float duration);
Tween& Fade(Graphic& graphic, float to, float duration);

}  // namespace engine::ui
