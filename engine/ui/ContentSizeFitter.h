#pragma once
// Sizes its own rect to its content's min or preferred size on each axis (for example a list's
// content to the height its vertical layout group needs).
#include "engine/core/Component.h"

namespace engine::ui {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
