#pragma once
// Lets the pointer hit the graphics of the canvas on the same object (a root canvas or a sub-
// canvas with overrideSorting). Without an enabled raycaster a canvas shows but takes no input.
#include "engine/core/Component.h"

namespace engine::ui {

class GraphicRaycaster : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
