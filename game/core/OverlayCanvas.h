#pragma once

#include <string>

#include "engine/core/GameObject.h"

// A UI object that fills its parent and sorts on its own canvas, so a screen, a transition
// cover or a blocking panel draws over whatever sits below it in the same root.
engine::GameObject* CreateOverlayCanvas(const std::string& name, engine::Transform* parent,
                                        int sortingOrder);
