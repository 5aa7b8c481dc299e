#pragma once
// Scene physics: one physics world per engine (made on first use, gone with the engine), the
// fixed step that drives it, and the queries game code casts against.
//
// Each fixed step, after FixedUpdate: colliders whose transform (or a parent's) was moved by
// hand are put where they now stand, pending MovePosition/MoveRotation apply, the world steps by
// Time::fixedDeltaTime(), dynamic bodies write their poses back to their transforms, and then
// collision and trigger callbacks go out (see ICollisionHandler in Collider.h). Every query first
// pushes hand moves too, so a body moved by hand is hit where it now stands.
//
// Queries hit triggers unless SetQueriesHitTriggers(false); Raycast and SphereCast skip the
// "Ignore Raycast" layer unless the mask asks for it.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct Ray;
class Component;
class Collider;
class Rigidbody;
class Joint;
class GameObject;
class Transform;

// Every layer but "Ignore Raycast" (2).
constexpr LayerMask kDefaultRaycastLayers = ~(1u << 2);
constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

class Physics {
public:
    static Vec3 gravity();
    static void SetGravity(Vec3 g);
    // When false the fixed step leaves the world alone; Simulate steps it by hand.
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    // One step of the given length, with the same syncing and callbacks as the fixed step.
    static void Simulate(float step);
    // Pushes transforms moved by hand to the world now (queries and steps do it themselves).
    static void SyncTransforms();

    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                        LayerMask mask = kDefaultRaycastLayers);
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                        float maxDistance = kInfiniteDistance,
                        LayerMask mask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfiniteDistance,
                        LayerMask mask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                        LayerMask mask = kDefaultRaycastLayers);
    // Every collider on the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                              float maxDistance = kInfiniteDistance,
                                              LayerMask mask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                              LayerMask mask = kDefaultRaycastLayers);
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfiniteDistance,
                           LayerMask mask = kDefaultRaycastLayers);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit,
                           float maxDistance = kInfiniteDistance,
                           LayerMask mask = kDefaultRaycastLayers);
    // Colliders overlapping the sphere, in the order their bodies joined the world.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                    LayerMask mask = kAllLayers);
    // Fills at most results.size() entries; returns how many it filled.
    static int OverlapSphereNonAlloc(Vec3 center, float radius, std::span<Ref<Collider>> results,
                                     LayerMask mask = kAllLayers);

    // Symmetric; existing bodies follow at once.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Layer names of this engine; "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4
    // and "UI" 5 are there from the start. An empty name clears a layer's name.
    static void SetLayerName(int layer, std::string name);

    // The world of the current engine, for tools and tests.
    static PhysicsWorld& world();
};

// Engine internals: the glue between components and the world of one engine. Components call
// it from their lifecycle; game code uses Physics and the components.
class PhysicsScene {
public:
    // The scene of the current engine, made on first use.
    static PhysicsScene& Get();
    // The scene if one exists (teardown paths must not make one).
    static PhysicsScene* IfAny();
    ~PhysicsScene();

    // Rebuilds the bodies of an object after a collider or rigid body came, went, was enabled
    // or disabled: with a live Rigidbody its first live collider carries the body, otherwise
    // every live collider is a static body of its own.
    void Refresh(GameObject& go);
    // From destructors: drops what this component holds, touching nothing else on its object.
    void Forget(Collider& c);
    void Forget(Rigidbody& rb);
    void Forget(Joint& j);
    // After a collider's shape or trigger flag changed.
    void Reshape(Collider& c);
    void UpdateTrigger(Collider& c);
    // Builds, rebuilds or removes a joint to match its component and the bodies now present.
    void SyncJoint(Joint& j);

    void SyncTransforms();
    // Bodies whose stand a sync compared with their transforms, since the scene began: a sync
    // looks only at the bodies on or below transforms that changed (tests read it).
    uint64_t standsChecked() const { return standsChecked_; }
    void Simulate(float step);
    uint64_t epoch() const { return epoch_; }
    PhysicsWorld& world() { return world_; }

    // Fills collider and rigid body of a world hit; false if the body has no collider here.
    bool Resolve(RaycastHit& hit) const;
    Collider* ColliderOf(BodyId id) const;
    // The bodies a sphere overlaps, in a list of this scene's kept from call to call (valid
    // until the next call): the query made for every tile of a board allocates nothing.
    const std::vector<BodyId>& OverlapSphere(Vec3 center, float radius, LayerMask mask);

    std::array<std::string, kLayerCount> layerNames;
    bool autoSimulation = true;
    bool queriesHitTriggers = true;

private:
    PhysicsScene();
    struct Entry {
        BodyId id;
        Collider* collider = nullptr;
        Rigidbody* rigidbody = nullptr;  // null for a static collider
        uint64_t stamp = 0;              // transform chain versions as last synced
        Vec3 scale{1, 1, 1};             // world scale the shape was built with
        int layer = 0;
        // Whether no other body sits on an object below this one's, as worked out at the
        // hierarchy version and count of bodies built given (either changing asks again).
        bool alone = false;
        uint64_t aloneHierarchy = ~uint64_t{0};
        uint64_t aloneBuilds = ~uint64_t{0};
    };
    Entry* Find(BodyId id);
    const Entry* Find(BodyId id) const;
    void Build(Collider& c, Rigidbody* rb);
    void Remove(Collider& c);
    void SyncJoints();
    void SyncEntry(Entry& e);
    // The bodies on objects at or below a moved transform, added to movedEntries_.
    void CollectMoved(Transform& t);
    // True when no body but e's own sits on or below its transform.
    bool Alone(Entry& e);
    void ApplyMoves();
    void WriteBack();
    void DispatchContacts();
    bool Trigger(const Collider& c, const Rigidbody* rb) const;
    // What a component is to physics, by its dynamic type (remembered: dynamic_cast on every
    // activation was a large share of enabling pooled objects).
    enum class Kind : uint8_t { Other, Collider, Rigidbody };
    Kind KindOf(const Component& c);
    Rigidbody* LiveRigidbody(const GameObject& go);

    PhysicsWorld world_;
    std::vector<Entry> entries_;  // by body slot index
    std::vector<Ref<Joint>> joints_;
    std::vector<std::pair<const void*, Kind>> kinds_;  // by type_info, as first seen
    // The same by the type_info's address, one type a slot: the walks over moved objects ask
    // for every component of each, a handful of types in turn.
    std::array<std::pair<const void*, Kind>, 64> kindSlots_{};
    uint64_t epoch_;
    int hook_ = 0;
    // The layer change count the last sync saw (a change of any layer looks at every body), and
    // whether any collider sits under a UI rect (then moves of UI rects count).
    uint64_t syncedLayers_ = ~uint64_t{0};
    bool underRects_ = false;
    uint64_t standsChecked_ = 0;
    uint64_t builds_ = 0;  // bodies built since the scene began
    std::vector<Transform*> moved_;
    // WriteBack's lists: moved before the write, changed by it, put back on the moved list; and
    // the bodies whose stamps were current before that.
    std::vector<Transform*> before_, written_, relist_;
    std::vector<uint32_t> current_;
    std::vector<uint32_t> movedEntries_;
    std::vector<Transform*> walk_;
    std::vector<BodyId> overlapFound_;
};

}  // namespace engine
