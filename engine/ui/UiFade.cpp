#include "engine/ui/UiFade.h"

namespace engine::ui {

// The getters and setters capture the raw pointer: they only run while the target lives.
Tween& Fade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To(
        group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration);
}

Tween& Fade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    return Tweens::To(
        graphic, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration);
}

}  // namespace engine::ui
