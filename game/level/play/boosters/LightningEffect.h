#pragma once
// The pooled lightning strike played on each tile that Thunder or Mini Lighting strikes. It goes
// back to the pool by itself once its particles have died.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
class Prefab;
}  // namespace engine
class DragableObject;

class LightningEffect : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // The strike's template: a short, non-looping particle burst carrying this component.
    static std::shared_ptr<engine::Prefab> MakeTemplate();

    // Moves the effect onto the tile and plays it.
    void SetTarget(DragableObject* tile);

    DragableObject* Target() const { return target.get(); }

private:
    // The engine reports no particle stop, so the effect watches its particles die.
    void OnParticleSystemStopped();

    engine::Ref<engine::ParticleSystem> partSys;
    engine::Ref<DragableObject> target;
    bool _playing = false;
};
