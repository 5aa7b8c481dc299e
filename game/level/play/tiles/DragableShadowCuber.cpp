/*
 * Takes shadow cubes from the pool and gives them one common shape. The first successful spawn
 * records that cube's local position, rotation and scale, and UpdateProperties later writes the
 * record onto a cube. Spawning does not apply the shape itself, so UpdateProperties has to be
 * called as a separate step.
 */
#include "game/level/play/tiles/DragableShadowCuber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "game/level/content/ObjectLoader.h"

namespace {
// Per engine: a new engine spawns its first shadow cube afresh.
struct Origin {
    engine::Vec3 position{};
    engine::Vec3 scale{1, 1, 1};
    engine::Quat rotate{};
    bool isFirstSpawn = true;
};
Origin& O() { return engine::PerEngine<Origin>(); }
}  // namespace

engine::Vec3& DragableShadowCuber::originPosition = O().position;
engine::Vec3& DragableShadowCuber::originScale = O().scale;
engine::Quat& DragableShadowCuber::originRotate = O().rotate;
bool& DragableShadowCuber::isFirstSpawn = O().isFirstSpawn;

DragableShadowCuber* DragableShadowCuber::SpawnNewOne() {
    if (!ObjectLoader::I()) return nullptr;
    // The loader does not carry the shadow-cube template yet: tiles cast their own shadows.
    engine::Log::Info("DragableShadowCuber - object loader has no shadow-cube template yet");
    return nullptr;
}

DragableShadowCuber* DragableShadowCuber::SpawnFrom(const GPoolManager::Template& tmpl) {
    if (!tmpl) return nullptr;
    engine::GameObject* go = GPoolManager::I()->Spawn(tmpl);
    if (!go) return nullptr;
    auto* cube = go->GetComponent<DragableShadowCuber>();
    // Checked before the shape is recorded, so a template without the component can't use up the
    // first spawn. The object is already out of the pool here and has to be handed back.
    if (!cube) {
        engine::Log::Error("DragableShadowCuber - template ", tmpl.name(), " has no cube");
        GPoolManager::I()->Despawn(go);
        return nullptr;
    }
    // Later spawns skip this, because a reused cube may still carry values from its last use.
    if (isFirstSpawn) {
        originPosition = go->transform().localPosition();
        originRotate = go->transform().localRotation();
        originScale = go->transform().localScale();
        isFirstSpawn = false;
    }
    go->SetActive(true);
    return cube;
}

// The values are local, so the cube's final place and size depend on its parent.
void DragableShadowCuber::UpdateProperties() {
    transform().SetLocalPosition(originPosition);
    transform().SetLocalScale(originScale);
    transform().SetLocalRotation(originRotate);
}
