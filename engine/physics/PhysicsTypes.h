#pragma once
// Value types of the physics world: handles, body and joint descriptions, query results.
// Nothing here depends on the physics library, so any code may include it.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// A body handle: slot index plus generation. Generation 0 never names a body, so a
// default-constructed id is empty; an id outlives its body harmlessly (it reads as stale).
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const BodyId&) const = default;
};

struct JointId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const JointId&) const = default;
};

// Bit n selects layer n. Converts to and from its bits, so masks combine as plain integers.
// The name lookups use the layer names of the current engine (see Physics::SetLayerName).
struct LayerMask {
    uint32_t value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    constexpr operator uint32_t() const { return value; }

    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // Empty text for a layer without a name or outside 0..31.
    static std::string LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr int kLayerCount = 32;

enum class ShapeType { Box, TriangleMesh, ConvexHull };

// A collider shape in the body's local space. Triangle meshes may only be static or kinematic.
struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    Vec3 center{};                       // offset of the shape from the body origin
    std::vector<Vec3> vertices;          // mesh and hull
    std::vector<uint32_t> indices;       // mesh: three per triangle

    static ShapeDesc Box(Vec3 halfExtents, Vec3 center = {}) {
        ShapeDesc s;
        s.halfExtents = halfExtents;
        s.center = center;
        return s;
    }
    static ShapeDesc Mesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
        ShapeDesc s;
        s.type = ShapeType::TriangleMesh;
        s.vertices = std::move(vertices);
        s.indices = std::move(indices);
        return s;
    }
    static ShapeDesc Hull(std::vector<Vec3> vertices) {
        ShapeDesc s;
        s.type = ShapeType::ConvexHull;
        s.vertices = std::move(vertices);
        return s;
    }
};

// Which world axes are locked.
struct AxisLock {
    bool x = false, y = false, z = false;
    static constexpr AxisLock All() { return {true, true, true}; }
    bool operator==(const AxisLock&) const = default;
};

struct BodyDesc {
    ShapeDesc shape;
    Vec3 position{};
    Quat rotation{};
    float mass = 0;          // 0 = static (unless kinematic); the mass centre is the body origin
    bool kinematic = false;  // moved only by SetPose; pushes dynamic bodies, is not pushed
    bool trigger = false;    // found by contacts and opted-in queries, never pushes or is pushed
    int layer = 0;           // 0..31
    bool useGravity = true;
    // Drag scales velocity by 1 / (1 + drag * dt) at the start of every step.
    float linearDrag = 0;
    float angularDrag = 0.05f;
    AxisLock freezePosition;
    AxisLock freezeRotation;
    float friction = 0.6f;
    float restitution = 0;
    uint64_t userData = 0;
    // A dynamic body joins the world asleep, as if put to sleep at once: a solid one never forms
    // the broadphase pairs with still bodies that its sleep would drop again.
    bool asleep = false;
};

// When a dynamic body counts as settled: below both speeds for `time` seconds it is put to
// sleep on its own, whatever its neighbours do; a time of 0 leaves sleep to whole islands.
// A body wakes a sleeping one it touches only while faster than a wake speed (never below the
// settle speeds): set higher, the tremble of a body coming to rest in a heap does not spread
// from neighbour to neighbour through the whole heap.
struct SettleSettings {
    float linearSpeed = 0.1f;   // units per second
    float angularSpeed = 0.1f;  // radians per second
    float time = 1.0f;
    float wakeLinearSpeed = 0;
    float wakeAngularSpeed = 0;
};

struct Pose {
    Vec3 position{};
    Quat rotation{};
};

enum class ForceMode {
    Force,           // mass * distance / s^2, over the next step
    Acceleration,    // distance / s^2, over the next step, whatever the mass
    Impulse,         // mass * distance / s, at once
    VelocityChange,  // distance / s, at once, whatever the mass
};

enum class JointType {
    Fixed,   // keeps the pose of B relative to A
    Hinge,   // one rotation axis free
    Spring,  // anchors pulled together by a damped spring, rotation free
    Point,   // anchors kept together, rotation free
};

struct JointDesc {
    JointType type = JointType::Fixed;
    BodyId bodyA;
    BodyId bodyB;        // empty: joined to the world
    Vec3 anchor{};       // on A, in A's local space
    Vec3 axis{1, 0, 0};  // hinge axis, in A's local space
    // Where the anchor attaches on B (B's local space, or world space without B). Unset: the
    // point where the anchor is now, so the joint starts at rest.
    std::optional<Vec3> connectedAnchor;
    float spring = 100;            // spring joint stiffness, force per unit of stretch
    float damper = 1;              // spring joint damping, force per unit of stretch speed
    bool enableCollision = false;  // whether A and B still collide with each other
};

class Collider;
class Rigidbody;
class Transform;

// The world fills body, point, normal and distance; the scene queries (Physics) also name the
// collider and its rigid body, which read empty once those are destroyed.
struct RaycastHit {
    BodyId body;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;

    RaycastHit() = default;
    RaycastHit(BodyId b, Vec3 p, Vec3 n, float d) : body(b), point(p), normal(n), distance(d) {}
    // The rigid body's transform when there is one, else the collider's; null for neither.
    Transform* transform() const;
};

enum class ContactPhase { Enter, Stay, Exit };

// One touching pair after a step; a is the body with the lower slot index.
struct ContactPair {
    BodyId a;
    BodyId b;
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;  // either body is a trigger
};

}  // namespace engine
