#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Canvas;
class GraphicRaycaster;
}  // namespace engine::ui

// A UI object that fills its parent and sorts on its own canvas, so a screen, a transition
// cover or a blocking panel draws over whatever sits below it in the same root.
engine::GameObject* CreateOverlayCanvas(const std::string& name, engine::Transform* parent,
                                        int sortingOrder);

// Raises a control above a dark lesson layer for as long as the lesson runs: a canvas of its own
// that sorts at `sortingOrder`, and a raycaster of its own, without which the layer under it
// would take the taps the lesson asks for. Both are handed back for DropLift.
void LiftAboveOverlay(engine::GameObject& control, int sortingOrder,
                      engine::Ref<engine::ui::Canvas>& canvas,
                      engine::Ref<engine::ui::GraphicRaycaster>& raycaster);
// Takes a lift's canvas and raycaster off the control again; either may be gone already.
void DropLift(engine::Ref<engine::ui::Canvas>& canvas,
              engine::Ref<engine::ui::GraphicRaycaster>& raycaster);
