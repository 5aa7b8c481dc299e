#pragma once
// Joints: link the Rigidbody on this object to a connected Rigidbody, or to the world when none
// is set. The joint exists in the world while this object's body and the connected one (when
// set) are there; it is rebuilt when either body is rebuilt, starting at rest from where they
// then stand unless the connected anchor is given.
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;

class Joint : public Component {
public:
    ~Joint() override;

    // Null: joined to the world. Once set, a connected body that leaves the world (or is
    // destroyed) leaves the joint out until set again.
    Rigidbody* connectedBody() const { return connected_.get(); }
    void SetConnectedBody(Rigidbody* rb);
    // On this body, in its local space.
    Vec3 anchor() const { return anchor_; }
    void SetAnchor(Vec3 a);
    // On the connected body (its local space) or in world space without one; unset: where the
    // anchor is when the joint is built.
    std::optional<Vec3> connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(std::optional<Vec3> a);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    // Empty while the joint is not in the world.
    JointId jointId() const;

    void OnEnable() override;
    void OnDisable() override;

    void RemapCopiedReferences(const CopyMap& copies) override { copies.Remap(connected_); }

protected:
    explicit Joint(JointType type) : type_(type) {}
    // A copy joins the same bodies (or their copies), built anew when it wakes.
    Joint(const Joint& o)
        : Component(o),
          type_(o.type_),
          connected_(o.connected_),
          hasConnected_(o.hasConnected_),
          anchor_(o.anchor_),
          connectedAnchor_(o.connectedAnchor_),
          enableCollision_(o.enableCollision_) {}
    // Adds what the kind of joint sets to the description.
    virtual void Describe(JointDesc& /*desc*/) const {}
    void Changed();

private:
    friend class PhysicsScene;
    JointType type_;
    Ref<Rigidbody> connected_;
    bool hasConnected_ = false;
    Vec3 anchor_{};
    std::optional<Vec3> connectedAnchor_;
    bool enableCollision_ = false;

    JointId joint_;
    BodyId builtA_, builtB_;
    uint64_t epoch_ = 0;
    bool dirty_ = true;
};

class FixedJoint : public Joint {
public:
    FixedJoint() : Joint(JointType::Fixed) {}
};

class HingeJoint : public Joint {
public:
    HingeJoint() : Joint(JointType::Hinge) {}
    // In this body's local space.
    Vec3 axis() const { return axis_; }
    void SetAxis(Vec3 a) {
        axis_ = a;
        Changed();
    }

protected:
    void Describe(JointDesc& d) const override { d.axis = axis_; }

private:
    Vec3 axis_{1, 0, 0};
};

// Pulls the anchors together with a damped spring; rotation stays free. The physics library
// keeps a spring stable by capping its stiffness at about 1 / (16 dt^2) times the smaller mass
// (about 156 for a mass of 1 at the 0.02 s step): a stiffer spring stretches as if it were that
// soft. Use a hinge or fixed joint where a link must not stretch.
class SpringJoint : public Joint {
public:
    SpringJoint() : Joint(JointType::Spring) {}
    float spring() const { return spring_; }
    void SetSpring(float s) {
        spring_ = s;
        Changed();
    }
    float damper() const { return damper_; }
    void SetDamper(float d) {
        damper_ = d;
        Changed();
    }

protected:
    void Describe(JointDesc& d) const override {
        d.spring = spring_;
        d.damper = damper_;
    }

private:
    float spring_ = 10;
    float damper_ = 0.2f;
};

}  // namespace engine
