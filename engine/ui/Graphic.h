#pragma once
// The base of everything a canvas draws. The drawn colour is color times tint(); selectables
// set the tint for their transitions, so the game's own colour stays as it set it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

class Canvas;

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    // Only raycast targets can be hit by the pointer; an invisible one (alpha 0) still blocks.
    bool raycastTarget = true;

    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* canvas() const;
    // Whether the screen point falls inside this graphic's rect (in any rotation or scale).
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    Color tint_ = Color::White();
};

}  // namespace engine::ui
