#pragma once
// The object pool of the scene: one ObjectPool per template, instances reused last in, first
// out. Callers take an instance with Spawn, place it themselves, and give it back with Despawn;
// the pool resets nothing but the active state and the parent.
//
// Instances are held by engine handles: one destroyed by someone else reads empty and is
// dropped from its pool, never handed out again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

class GPoolManager : public AFramework::SingletonMono<GPoolManager> {
public:
    // What a pool copies, told apart by identity: a loaded or coded object template, or a scene
    // object used as its own template.
    class Template {
    public:
        Template() = default;
        Template(std::nullptr_t) {}  // NOLINT
        Template(std::shared_ptr<engine::Prefab> prefab) : prefab_(std::move(prefab)) {}  // NOLINT
        Template(engine::GameObject* original) : object_(original) {}  // NOLINT

        explicit operator bool() const { return prefab_ ? static_cast<bool>(*prefab_) : static_cast<bool>(object_); }
        bool operator==(const Template& o) const;
        std::string name() const;
        // A new copy with no parent, or null when it cannot be made.
        engine::GameObject* Instantiate() const;

    private:
        std::shared_ptr<engine::Prefab> prefab_;
        engine::Ref<engine::GameObject> object_;
    };

    class ObjectPool {
    public:
        explicit ObjectPool(Template t) : _template(std::move(t)) {}
        const Template& template_() const { return _template; }

        // A free instance, or a new one when none is free; appended to the spawned list. A free
        // instance that was destroyed meanwhile is dropped and null is returned.
        engine::GameObject* Get();
        engine::GameObject* Create() const;
        // Off the spawned list (first occurrence) and onto the free stack.
        void Push(engine::GameObject* instance);
        bool Check(engine::GameObject* instance) const;
        // Clears buffer and copies the live spawned instances into it, in hand-out order;
        // entries destroyed by their holders are dropped from the spawned list on the way.
        std::vector<engine::Ref<engine::GameObject>>& GetSpawned(
            std::vector<engine::Ref<engine::GameObject>>& buffer);
        // Destroys every free and handed-out instance and empties both collections.
        void DestroyPool();

        size_t FreeCount() const { return _objectPool.size(); }
        size_t SpawnedCount() const { return _spawned.size(); }

    private:
        Template _template;
        std::vector<engine::Ref<engine::GameObject>> _objectPool;  // back is the top
        std::vector<engine::Ref<engine::GameObject>> _spawned;
    };

    void Awake() override;

    // An active instance under parent (none: the scene root), keeping its world position; null
    // for a null template.
    engine::GameObject* Spawn(const Template& tmpl, engine::Transform* parent = nullptr);
    void Despawn(engine::GameObject* instance);
    void DespawnAndReset(ObjectPool& pool, engine::GameObject* instance);
    void DespawnAll(const Template& tmpl);
    void DespawnEverything();
    void DestroyPool(const Template& tmpl);

    // In creation order.
    const std::vector<std::unique_ptr<ObjectPool>>& Pools() const { return m_Pools; }

private:
    void DespawnSpawnedOf(ObjectPool& pool);

    std::vector<engine::Ref<engine::GameObject>> m_Buffer;
    std::vector<std::unique_ptr<ObjectPool>> m_Pools;
};
