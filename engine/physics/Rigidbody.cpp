/*
 * Keeps a body's settings in the component and passes them on to the physics world while a body
 * exists there. The setters for mass, drag, gravity and constraints store the value first and then
 * forward it, so a component without a body still holds what it was told. Velocities differ: they
 * live in the world while there is a body and in the fields otherwise. Whether there is a body is
 * decided by bodyId(), which compares the stored epoch with the scene's.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {
// The world this body lives in, or null while it is not in one.
PhysicsWorld* WorldOf(const Rigidbody& rb) {
    PhysicsScene* s = PhysicsScene::IfAny();
    return s && rb.bodyId() ? &s->world() : nullptr;
}
// All bits of flag must be set: FreezePositionX tested against FreezePosition gives 2 & 14 = 2,
// not 14, so false.
bool Has(RigidbodyConstraints c, RigidbodyConstraints flag) { return (c & flag) == flag; }
}  // namespace

// Velocities are read through the getters, so a source with a body hands over its live values
// rather than its fields. The body handle, epoch, collider, pending moves and joinAsleep_ start
// from their defaults, which keeps two components from sharing one body.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      kinematic_(o.kinematic_),
      detectCollisions_(o.detectCollisions_),
      constraints_(o.constraints_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    if (PhysicsScene* s = PhysicsScene::IfAny()) s->Forget(*this);
}

// A handle counts only under the epoch it was stored with. body_ may still hold an old value
// afterwards, so go through this or WorldOf before using it.
BodyId Rigidbody::bodyId() const {
    PhysicsScene* s = PhysicsScene::IfAny();
    return s && s->epoch() == epoch_ ? body_ : BodyId{};
}

void Rigidbody::OnEnable() { PhysicsScene::Get().Refresh(gameObject()); }

void Rigidbody::OnDisable() {
    if (PhysicsScene* s = PhysicsScene::IfAny()) s->Refresh(gameObject());
}

AxisLock Rigidbody::FrozenPosition() const {
    return {Has(constraints_, RigidbodyConstraints::FreezePositionX),
            Has(constraints_, RigidbodyConstraints::FreezePositionY),
            Has(constraints_, RigidbodyConstraints::FreezePositionZ)};
}

AxisLock Rigidbody::FrozenRotation() const {
    return {Has(constraints_, RigidbodyConstraints::FreezeRotationX),
            Has(constraints_, RigidbodyConstraints::FreezeRotationY),
            Has(constraints_, RigidbodyConstraints::FreezeRotationZ)};
}

void Rigidbody::SetMass(float m) {
    // Written as !(m > 0) so that NaN, which fails every ordering test, is refused too.
    if (!(m > 0) || !std::isfinite(m)) {
        Log::Error("Physics - ", gameObject().name(), ": mass ", m, " must be above zero");
        return;
    }
    mass_ = m;
    if (PhysicsWorld* w = WorldOf(*this)) w->SetMass(body_, m);
}

void Rigidbody::SetDrag(float d) {
    // With 0 as the first argument, std::max returns 0 for NaN as well as for negative values.
    drag_ = std::max(0.0f, d);
    if (PhysicsWorld* w = WorldOf(*this)) w->SetDrag(body_, drag_, angularDrag_);
}

void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = std::max(0.0f, d);
    if (PhysicsWorld* w = WorldOf(*this)) w->SetDrag(body_, drag_, angularDrag_);
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    if (PhysicsWorld* w = WorldOf(*this)) w->SetUseGravity(body_, on);
}

void Rigidbody::SetIsKinematic(bool on) {
    // Past this line the old value is surely !on, which the rollback below relies on.
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (PhysicsWorld* w = WorldOf(*this)) {
        if (!w->SetKinematic(body_, on)) kinematic_ = !on;  // the world refused and logged why
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    // Drops bits outside FreezeAll: 3 & 126 stores 2.
    constraints_ = c & RigidbodyConstraints::FreezeAll;
    if (PhysicsWorld* w = WorldOf(*this)) w->SetFreeze(body_, FrozenPosition(), FrozenRotation());
}

void Rigidbody::SetDetectCollisions(bool on) {
    detectCollisions_ = on;
    // collider_ is dereferenced only after bodyId() has shown that a body exists.
    if (PhysicsScene* s = PhysicsScene::IfAny(); s && bodyId()) s->UpdateTrigger(*collider_);
}

Vec3 Rigidbody::velocity() const {
    if (PhysicsWorld* w = WorldOf(*this)) return w->GetVelocity(body_);
    // A velocity stored while kinematic is hidden, not lost: it shows again if the flag is cleared
    // before the body joins.
    return kinematic_ ? Vec3{} : velocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
    if (PhysicsWorld* w = WorldOf(*this))
        w->SetVelocity(body_, v);
    else
        velocity_ = v;
}

Vec3 Rigidbody::angularVelocity() const {
    if (PhysicsWorld* w = WorldOf(*this)) return w->GetAngularVelocity(body_);
    return kinematic_ ? Vec3{} : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 v) {
    if (PhysicsWorld* w = WorldOf(*this))
        w->SetAngularVelocity(body_, v);
    else
        angularVelocity_ = v;
}

void Rigidbody::AddForce(Vec3 v, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf(*this)) w->AddForce(body_, v, mode);
}

// Only recorded, even with a body; a later call replaces a target still waiting.
void Rigidbody::MovePosition(Vec3 position) { movePosition_ = position; }
void Rigidbody::MoveRotation(Quat rotation) { moveRotation_ = rotation.Normalized(); }

void Rigidbody::Sleep() {
    if (PhysicsWorld* w = WorldOf(*this))
        w->Sleep(body_);
    else
        joinAsleep_ = true;
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* w = WorldOf(*this))
        w->WakeUp(body_);
    else
        joinAsleep_ = false;
}

// False without a body, even if Sleep() has asked for it to join asleep.
bool Rigidbody::IsSleeping() const {
    PhysicsWorld* w = WorldOf(*this);
    return w && w->IsSleeping(body_);
}

}  // namespace engine
