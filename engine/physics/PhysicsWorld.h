#pragma once
// A rigid-body world behind handles. Step() advances exactly one fixed step; the frame loop
// owns the accumulator. Same calls in the same order give the same results, bit for bit.
// Errors (bad descriptions, stale ids) are logged with the "Physics - " prefix and return an
// empty id, false, or a neutral value.
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- bodies ---
    BodyId CreateBody(const BodyDesc& desc);  // empty id if the description is invalid
    void DestroyBody(BodyId id);              // removes its joints first; stale id: no-op
    bool IsValid(BodyId id) const;
    size_t BodyCount() const;

    // Structural changes; false (and nothing changes) if the result would be invalid.
    bool SetShape(BodyId id, const ShapeDesc& shape);
    // SetShape, then SetPose, as one: what the new shape touches at the old pose is not looked
    // for again when it lies inside what the old one reached and was just woken.
    bool SetShapeAndPose(BodyId id, const ShapeDesc& shape, Vec3 position, Quat rotation);
    bool SetMass(BodyId id, float mass);
    bool SetKinematic(BodyId id, bool kinematic);
    void SetTrigger(BodyId id, bool trigger);
    bool SetLayer(BodyId id, int layer);
    int GetLayer(BodyId id) const;  // -1 for a stale id

    void SetUseGravity(BodyId id, bool on);
    void SetDrag(BodyId id, float linear, float angular);
    void SetFreeze(BodyId id, AxisLock position, AxisLock rotation);
    void SetFriction(BodyId id, float friction);
    void SetRestitution(BodyId id, float restitution);
    void SetUserData(BodyId id, uint64_t data);
    uint64_t GetUserData(BodyId id) const;  // 0 for a stale id

    // Teleports; the body's bounds follow at once, so a query right after sees the new place.
    void SetPose(BodyId id, Vec3 position, Quat rotation);
    Pose GetPose(BodyId id) const;  // identity for a stale id

    void SetVelocity(BodyId id, Vec3 v);  // frozen axes stay zero
    Vec3 GetVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, Vec3 radiansPerSecond);
    Vec3 GetAngularVelocity(BodyId id) const;
    void AddForce(BodyId id, Vec3 v, ForceMode mode = ForceMode::Force);

    // A sleeping body holds still and is left out of the solver until woken: by WakeUp, a
    // velocity or force, a teleport, a joint, a body near it going away or jumping, or a body in
    // motion touching it. Sleep needs no neighbour to agree, so one end of a heap can sleep
    // while the other moves.
    void Sleep(BodyId id);
    void WakeUp(BodyId id);
    bool IsSleeping(BodyId id) const;
    // Bodies awake and dynamic (what a step moves).
    size_t AwakeCount() const;

    // --- joints ---
    JointId CreateJoint(const JointDesc& desc);  // empty id if a body is stale or both match
    void DestroyJoint(JointId id);
    bool IsValid(JointId id) const;

    // --- world ---
    void SetGravity(Vec3 g);
    Vec3 GetGravity() const;
    // Layers collide unless switched off here; symmetric. Takes effect for existing bodies too.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    void Step(float fixedDelta);
    void SetSettle(const SettleSettings& settings);
    SettleSettings GetSettle() const;
    // Solver passes a step (Bullet's default is 10); fewer is cheaper, stacks get softer.
    void SetSolverIterations(int iterations);
    int GetSolverIterations() const;

    // --- queries (layer masks select the layers a query sees) ---
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      LayerMask mask = kAllLayers,
                                      bool includeTriggers = false) const;
    // Every body on the ray (its nearest hit each), nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                       LayerMask mask = kAllLayers,
                                       bool includeTriggers = false) const;
    // Distance is where the sphere's centre stops; on edges and corners the sweep may overshoot
    // the exact contact by a few hundredths.
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                         float maxDistance, LayerMask mask = kAllLayers,
                                         bool includeTriggers = false) const;
    // Bodies overlapping the sphere, in slot order.
    std::vector<BodyId> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                      bool includeTriggers = false) const;
    // The same into `out` (cleared first), for callers that ask often and keep their list.
    void OverlapSphere(Vec3 center, float radius, std::vector<BodyId>& out,
                       LayerMask mask = kAllLayers, bool includeTriggers = false) const;

    // --- contacts ---
    // Pairs that began, went on or ended touching, per step since the last call, in step order
    // and within a step by slot indices. A destroyed body's pairs end without an Exit.
    std::vector<ContactPair> TakeContactEvents();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
