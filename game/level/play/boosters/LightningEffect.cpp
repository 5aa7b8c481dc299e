#include "game/level/play/boosters/LightningEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/play/tiles/DragableObject.h"

std::shared_ptr<engine::Prefab> LightningEffect::MakeTemplate() {
    return std::make_shared<engine::Prefab>("LightningEffect", [](engine::GameObject& root) {
        auto* particles = root.AddComponent<engine::ParticleSystem>();
        particles->main.loop = false;
        particles->main.playOnAwake = false;
        particles->main.duration = 0.2f;
        particles->main.startLifetime = 0.4f;
        root.AddComponent<LightningEffect>();
    });
}

void LightningEffect::Awake() { partSys = GetComponent<engine::ParticleSystem>(); }

void LightningEffect::SetTarget(DragableObject* tile) {
    engine::Log::Info("in lightning set target");
    target = tile;
    if (tile) transform().SetPosition(tile->transform().position());
    if (partSys) {
        partSys->Play();
        _playing = true;
    }
}

void LightningEffect::Update() {
    if (_playing && partSys && !partSys->IsAlive()) {
        _playing = false;
        OnParticleSystemStopped();
    }
}

void LightningEffect::OnParticleSystemStopped() {
    // A strike already hidden (its level cleared) is not handed back twice.
    if (!gameObject().activeInHierarchy()) return;
    if (partSys && partSys->isPlaying()) {
        partSys->Stop();
        partSys->Clear();
    }
    if (GPoolManager* pool = GPoolManager::I()) pool->Despawn(&gameObject());
}
