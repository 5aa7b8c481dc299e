#pragma once
// Clips what is under it to its rect: the pointer hits nothing of its children outside it.
// Needs a Graphic on the same object to be drawn; showMaskGraphic decides whether that is seen.
#include "engine/core/Component.h"

namespace engine::ui {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
