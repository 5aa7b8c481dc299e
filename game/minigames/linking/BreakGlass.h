#pragma once
// A pane that shatters: a shattered copy (one of the templates, picked at random) takes its place
// with its shards given the shard look and mass, a sound plays, and the pane goes back to the
// pool. The velocity and impulse settings are kept for the editor; they change nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

class BreakGlass : public engine::Behaviour, public engine::ui::IPointerDownHandler {
public:
    std::vector<engine::Prefab> BrokenGlassGO;
    engine::Ref<engine::GameObject> BrokenGlassInstance;
    bool BreakSound = true;
    engine::Prefab SoundEmitter;
    float SoundEmitterLifetime = 2;
    float ShardsLifetime = 3;
    float ShardMass = 0.5f;
    // The texture the shards' renderers take.
    std::string ShardMaterial;
    bool BreakByVelocity = true;
    float BreakVelocity = 2;
    bool BreakByImpulse = false;
    float BreakImpulse = 2;
    bool BreakByClick = false;
    float SlowdownCoefficient = 0.6f;

    void BreakIt();
    void OnPointerDown(engine::ui::PointerEventData& e) override;
};
