#pragma once
// The object pool of the scene: one ObjectPool per template, instances reused last in, first
// out. Callers take an instance with Spawn, place it themselves, and give it back with Despawn;
// the pool resets nothing but the active state and the parent.
//
// Instances are held by engine handles: one destroyed by someone else reads empty and is
// dropped from its pool, never handed out again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/base/Singleton.h"

class GPoolManager : public AFramework::SingletonMono<GPoolManager> {
public:
    // What a pool copies, told apart by identity: a loaded or coded object template, or a scene
    // object used as its own template.
    class Template {
    public:
        Template() = default;
        Template(std::nullptr_t) {}                                                       // NOLINT
        Template(std::shared_ptr<engine::Prefab> prefab) : prefab_(std::move(prefab)) {}  // NOLINT
        Template(engine::GameObject* original) : object_(original) {}                     // NOLINT

        explicit operator bool() const {
            return prefab_ ? static_cast<bool>(*prefab_) : static_cast<bool>(object_);
        }
        bool operator==(const Template& o) const;
        std::string name() const;
        // A new copy with no parent (switched off when made from a loaded or coded template),
        // or null when it cannot be made.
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

    // The pools of one manager, one per template in the order of first use, and the steps
    // every pool manager shares. Wrong calls answer null or false; the manager logs them.
    class PoolList {
    public:
        using Reset = std::function<void(ObjectPool&, engine::GameObject*)>;
        // Pools own their instances: a copied manager starts with none of them.
        PoolList() = default;
        PoolList(const PoolList&) {}
        PoolList& operator=(const PoolList&) { return *this; }
        // An instance, not yet activated or placed: from the template's first pool, or from a
        // new pool when there is none or its free instance was destroyed (the earlier pool
        // stays first). Null when the template cannot be copied: no empty pool is kept.
        engine::GameObject* Take(const Template& tmpl);
        // Take, then activate and parent under parent (none: the scene root) keeping the world
        // position; a null template is logged.
        engine::GameObject* Spawn(const Template& tmpl, engine::Transform* parent);
        // Every pool that has the instance handed out takes it back through reset; false when
        // none has it.
        bool Return(engine::GameObject* instance, const Reset& reset);
        // Every handed-out instance of every pool of the template; false when it has none.
        bool ReturnAll(const Template& tmpl, const Reset& reset);
        void ReturnEverything(const Reset& reset);
        // The first pool that has the instance handed out.
        ObjectPool* Holding(engine::GameObject* instance) const;

        std::vector<std::unique_ptr<ObjectPool>>& pools() { return pools_; }
        const std::vector<std::unique_ptr<ObjectPool>>& pools() const { return pools_; }

    private:
        void ReturnSpawnedOf(ObjectPool& pool, const Reset& reset);
        std::vector<engine::Ref<engine::GameObject>> buffer_;
        std::vector<std::unique_ptr<ObjectPool>> pools_;
    };

    void Awake() override;

    // An active instance under parent (none: the scene root), keeping its world position; null
    // for a null template.
    engine::GameObject* Spawn(const Template& tmpl, engine::Transform* parent = nullptr);
    // The same, left switched off: for a taker that places the instance before switching it
    // on, so nothing in it wakes twice.
    engine::GameObject* SpawnSwitchedOff(const Template& tmpl, engine::Transform* parent = nullptr);
    void Despawn(engine::GameObject* instance);
    void DespawnAndReset(ObjectPool& pool, engine::GameObject* instance);
    void DespawnAll(const Template& tmpl);
    void DespawnEverything();
    void DestroyPool(const Template& tmpl);

    // In creation order.
    const std::vector<std::unique_ptr<ObjectPool>>& Pools() const { return m_Pools.pools(); }

private:
    PoolList::Reset ResetHere();

    PoolList m_Pools;
};
