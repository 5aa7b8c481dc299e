#include "game/level/play/tiles/DragableShadowCuber.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/level/content/ObjectLoader.h"

engine::Vec3 DragableShadowCuber::originPosition{};
engine::Vec3 DragableShadowCuber::originScale{1, 1, 1};
engine::Quat DragableShadowCuber::originRotate{};
bool DragableShadowCuber::isFirstSpawn = true;

namespace {
const bool kResetRegistered = [] {
    engine::Engine::RegisterReset([] {
        DragableShadowCuber::originPosition = {};
        DragableShadowCuber::originScale = {1, 1, 1};
        DragableShadowCuber::originRotate = {};
        DragableShadowCuber::isFirstSpawn = true;
    });
    return true;
}();
}  // namespace

DragableShadowCuber* DragableShadowCuber::SpawnNewOne() {
    (void)kResetRegistered;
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
    if (!cube) {
        engine::Log::Error("DragableShadowCuber - template ", tmpl.name(), " has no cube");
        GPoolManager::I()->Despawn(go);
        return nullptr;
    }
    if (isFirstSpawn) {
        originPosition = go->transform().localPosition();
        originRotate = go->transform().localRotation();
        originScale = go->transform().localScale();
        isFirstSpawn = false;
    }
    go->SetActive(true);
    return cube;
}

void DragableShadowCuber::UpdateProperties() {
    transform().SetLocalPosition(originPosition);
    transform().SetLocalScale(originScale);
    transform().SetLocalRotation(originRotate);
}
