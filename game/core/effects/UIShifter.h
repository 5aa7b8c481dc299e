#pragma once
// Moves UI elements down to clear the notch: by 100 units when the screen's safe area is
// shorter than the screen, else by 20; once, when it first runs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class UIShifter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> uiNeedShift;

    void Start() override;
};
