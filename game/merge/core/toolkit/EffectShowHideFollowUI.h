#pragma once
// Shows a particle effect only while one of some panels is the top panel of the interface
// stack and none of some graphics is enabled; looked at on every tenth frame only. Main thread
// only.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace MergeGame {

class EffectShowHideFollowUI : public engine::Behaviour {
public:
    // Whether the panel is the top panel of the interface stack (the UI controller's IsOnTop).
    using IsOnTop = std::function<bool(const engine::Component& panel)>;

    // Set up with the scene.
    std::vector<engine::Ref<engine::Component>> _ignorePanels;
    std::vector<engine::Ref<engine::ui::Graphic>> _awareUiElemenents;
    engine::Ref<engine::ParticleSystem> _paricleSystem;
    IsOnTop _uiController;

    void Update() override;
};

}  // namespace MergeGame
