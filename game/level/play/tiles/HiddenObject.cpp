/*
 * Covers a tile with a slightly larger shell and removes it in stages once the tile has landed.
 * InitWithOwner fixes the shell to the tile, ActionBeforeDropToHolder turns the tile beneath it,
 * and ActionAfterDropToHolder plays the burst and hides the shell. Despawn then detaches the cover
 * and returns it to the pool. The renderer's enabled flag carries the covered state between these
 * steps.
 */
#include "game/level/play/tiles/HiddenObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/tiles/DragableObject.h"

namespace {
// Particles() finds the child by this name; if the two differed, the burst would be skipped
// silently.
constexpr const char* kParticlesName = "UnlockParticles";
}

std::shared_ptr<engine::Prefab> HiddenObject::MakeTemplate() {
    return std::make_shared<engine::Prefab>("HiddenObject", [](engine::GameObject& root) {
        auto* shell = root.AddComponent<engine::MeshRenderer>();
        shell->size = TilePackTemplates::kModelSize;
        shell->color = {0.55f, 0.42f, 0.72f, 1};
        shell->texture = "Sprites/UI/mystery_tile";
        auto* particles = engine::GameObject::Create(kParticlesName, &root.transform())
                              ->AddComponent<engine::ParticleSystem>();
        particles->main.loop = false;
        // The burst has to wait for ActionAfterDropToHolder rather than start when the cover
        // appears.
        particles->main.playOnAwake = false;
        particles->main.duration = 0.3f;
        particles->main.startLifetime = 0.5f;
        root.AddComponent<HiddenObject>();
    });
}

engine::MeshRenderer* HiddenObject::Renderer() const {
    return GetComponent<engine::MeshRenderer>();
}

engine::ParticleSystem* HiddenObject::Particles() const {
    engine::Transform* t = transform().Find(kParticlesName);
    return t ? t->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

// Turns false 0.3 seconds into ActionAfterDropToHolder, while the cover is still attached to the
// tile.
bool HiddenObject::IsCovering() const {
    engine::MeshRenderer* r = Renderer();
    return gameObject().activeInHierarchy() && r && r->enabled();
}

bool HiddenObject::InitWithOwner(DragableObject* _owner, DragableObject* /*_secondOwner*/) {
    owner = _owner;
    // Runs even when the owner is null, since the refusal comes after it.
    if (IsFirstSpawn) OnFirstSpawn();
    if (!_owner) return false;
    transform().SetParent(&_owner->transform(), false);
    // A side of 1 becomes 1.02, about 0.01 beyond the tile at each end, which keeps the two
    // surfaces from coinciding.
    transform().SetLocalScale({1.02f, 1.03f, 1.02f});
    transform().SetLocalPosition({0, 0.0013f, -0.0013f});
    // Turned as the tile's look is, so the question mark shows the way up the faces do.
    transform().SetLocalEulerAngles(TilePackTemplates::kRestingAngles);
    gameObject().SetActive(true);
    // A reused cover comes back with its renderer off from the last reveal.
    if (engine::MeshRenderer* r = Renderer()) r->SetEnabled(true);
    return true;
}

engine::Routine HiddenObject::ActionBeforeDropToHolder(bool /*callFromOwner*/, bool /*isHint*/) {
    // The tile turns face up under its cover on the way to the holder.
    if (DragableObject* tile = owner.get())
        engine::Tweens::RotateTo(tile->transform(), {0, 180, 0}, 0.2f);
    // Matches the length of the turn, so the routine ends with the tile face up; without an owner
    // it still waits.
    co_await engine::Wait::Seconds(0.2f);
}

engine::Routine HiddenObject::ActionAfterDropToHolder(bool /*callFromOwner*/) {
    engine::Log::Info("HiddenObject play sound Play_CollectObject ");
    AudioSystem::playEffect("Play_CollectObject", 0.8f);
    if (engine::ParticleSystem* p = Particles()) p->Play();
    // The shell vanishes behind the running burst, and the further 0.2 seconds bring the routine
    // to 0.5 in all.
    co_await engine::Wait::Seconds(0.3f);
    if (engine::MeshRenderer* r = Renderer()) r->SetEnabled(false);
    co_await engine::Wait::Seconds(0.2f);
}

void HiddenObject::Despawn() {
    if (engine::ParticleSystem* p = Particles()) p->Stop();
    // Detached first, so the pooled cover no longer follows the tile or shares its fate.
    transform().SetParent(nullptr, true);
    gameObject().SetActive(false);
    if (GPoolManager* pool = GPoolManager::I()) pool->Despawn(&gameObject());
}
