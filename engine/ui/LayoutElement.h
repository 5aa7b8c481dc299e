#pragma once
// Overrides the sizes a layout group reads from an object: any value of 0 or more replaces
// what the object's own content says (-1 leaves it). ignoreLayout takes it out of its parent's
// group entirely.
#include "engine/core/Component.h"

namespace engine::ui {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine::ui
