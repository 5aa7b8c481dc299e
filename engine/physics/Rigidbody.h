#pragma once
// A rigid body: makes the object's collider move under physics (or, kinematic, move only when
// told). Without a collider it has no body in the world; its settings wait for one. Settings
// made while the object is inactive apply when it becomes active; a body taken out of the world
// (deactivation, no collider left) loses its velocity.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;

enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(
        ~static_cast<uint32_t>(a) & static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    // A copy takes the settings and velocities; it gets a body of its own when it wakes.
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Must be above zero; other values are refused with a log line.
    void SetMass(float m);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool on);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);
    // Off: the body still moves but touches nothing, and sends no contact callbacks.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool on);

    // World space, units per second; zero for a kinematic body.
    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    // World space, radians per second.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 w);

    // Does nothing to a kinematic body or one not in the world.
    void AddForce(Vec3 v, ForceMode mode = ForceMode::Force);
    // Moves the body (and its transform) at the next fixed step; meant for kinematic bodies.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    // Out of the world, Sleep makes the body join it asleep (a velocity given meanwhile wakes
    // it), and WakeUp takes that back.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Empty while not in the world.
    BodyId bodyId() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    AxisLock FrozenPosition() const;
    AxisLock FrozenRotation() const;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool detectCollisions_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vec3 velocity_{};  // waits here while there is no body
    Vec3 angularVelocity_{};
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;

    bool joinAsleep_ = false;
    BodyId body_;
    uint64_t epoch_ = 0;
    Collider* collider_ = nullptr;  // the collider carrying the body, while there is one
};

}  // namespace engine
