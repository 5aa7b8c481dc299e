#pragma once
// The shared utility library's own pool manager: the same pools and steps as the game's
// GPoolManager, with its own pools, found in the scene only. Instances always go to the scene
// root; every message is a warning; Despawn can wait in real time first.
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"
#include "game/core/pool/GPoolManager.h"

namespace QorvexLibs {

class GPoolManager : public MonoSingleton<GPoolManager> {
public:
    using Template = ::GPoolManager::Template;
    using ObjectPool = ::GPoolManager::ObjectPool;

    void Awake() override;

    engine::GameObject* Spawn(const Template& tmpl);
    void Despawn(engine::GameObject* instance);
    // Despawn after delayTime seconds of real time.
    void Despawn(engine::GameObject* instance, float delayTime);
    void DespawnAndReset(ObjectPool& pool, engine::GameObject* instance);
    void DespawnAll(const Template& tmpl);
    void DespawnEverything();
    // The handed-out instances of the template's first pool that are active in the scene;
    // none for a null template or one without a pool.
    std::optional<std::vector<engine::Ref<engine::GameObject>>> GetAllActiveBlock(
        const Template& tmpl);

    const std::vector<std::unique_ptr<ObjectPool>>& Pools() const { return m_Pools; }

private:
    engine::Routine DespawnLater(engine::Ref<engine::GameObject> instance, float delayTime);
    void DespawnSpawnedOf(ObjectPool& pool);
    ObjectPool* FirstPool(const Template& tmpl);

    std::vector<engine::Ref<engine::GameObject>> m_Buffer;
    std::vector<std::unique_ptr<ObjectPool>> m_Pools;
};

}  // namespace QorvexLibs
