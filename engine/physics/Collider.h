#pragma once
// Colliders: the shape of an object in the physics world. A collider on an object without a
// Rigidbody is a static body; with one it is the shape of that rigid body. A body has one shape,
// so only the object's first enabled collider joins a rigid body (further ones are left out of
// the world); colliders on children do not join a parent's rigid body, they are bodies of their
// own. The object's world scale applies to the shape and its centre, its layer to the body.
// Disabling the collider or deactivating the object takes the body out; enabling puts it back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;
class GameObject;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void SetIsTrigger(bool on);
    // The rigid body this collider is the shape of, or null.
    Rigidbody* attachedRigidbody() const;
    // Empty while the collider is not in the world.
    BodyId bodyId() const;

    // The shape in the body's space for the given world scale.
    virtual ShapeDesc Shape(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // A copy is the same shape; it gets a body of its own when it wakes.
    Collider(const Collider& o) : Component(o), trigger_(o.trigger_) {}
    void ShapeChanged();

private:
    friend class PhysicsScene;
    bool trigger_ = false;
    BodyId body_;
    uint64_t epoch_ = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 c) {
        center_ = c;
        ShapeChanged();
    }
    Vec3 size() const { return size_; }
    // Each axis must be above zero for the body to be built.
    void SetSize(Vec3 s) {
        size_ = s;
        ShapeChanged();
    }
    ShapeDesc Shape(Vec3 scale) const override;

private:
    Vec3 center_{};
    Vec3 size_{1, 1, 1};
};

// A triangle mesh; a dynamic rigid body needs it convex (its convex hull is used then).
class MeshCollider : public Collider {
public:
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    bool convex() const { return convex_; }
    void SetConvex(bool on) {
        convex_ = on;
        ShapeChanged();
    }
    ShapeDesc Shape(Vec3 scale) const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
    bool convex_ = false;
};

// What a collision callback is told about the other side.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // empty when the other side is static
    GameObject* gameObject() const;
    Transform* transform() const;
};

// Behaviours that want contact callbacks implement this next to Behaviour. Called after the
// fixed step in which two bodies began or stopped touching, for both objects (also while the
// behaviour is disabled, so it can enable itself). A trigger on either side makes it a trigger
// contact. Bodies that go away end their contacts without an exit.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
