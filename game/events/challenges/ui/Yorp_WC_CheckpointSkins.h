#pragma once
// Two skins of the weekly checkpoint views: a pulsing aura around the active checkpoint, and a
// press effect on a checkpoint's body that swells it and shakes its lock when let go.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ParticleSystem;
}

class Yorp_WC_CheckpointAura : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _additiveImage;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::GameObject> _particleSystemObject;

    // The aura swells to 1.2 and back in 1 s each way, without end, while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle _sequence;
};

class Yorp_WC_CheckpointMain : public engine::Behaviour,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler {
public:
    std::vector<engine::Ref<engine::GameObject>> allObjects;
    engine::Ref<engine::GameObject> lockGO;

    // Pressed: a click and a light haptic, every object swells to 1.1.
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    // Let go: a shown lock shakes, and every object goes back to its size.
    void OnPointerUp(engine::ui::PointerEventData& e) override;

private:
    void ScaleAll(float to);
    std::vector<engine::TweenHandle> _allTweenerCores;
};
