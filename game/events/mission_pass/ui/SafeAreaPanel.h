#pragma once
// Keeps a pass screen's panel inside the device's safe area: when it starts, the panel's anchors
// are set to the safe area as fractions of the nearest canvas above it. A device without insets
// leaves the panel as it was laid out.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace MetaLayer::SupportLib {

class SafeAreaPanel : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_panel;
    engine::Ref<engine::ui::Canvas> canvas;

    void Start() override;
};

}  // namespace MetaLayer::SupportLib
