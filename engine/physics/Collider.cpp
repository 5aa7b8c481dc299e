#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (PhysicsScene* s = PhysicsScene::IfAny()) s->Forget(*this);
}

void Collider::SetIsTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    if (PhysicsScene* s = PhysicsScene::IfAny()) s->UpdateTrigger(*this);
}

BodyId Collider::bodyId() const {
    PhysicsScene* s = PhysicsScene::IfAny();
    return s && s->epoch() == epoch_ ? body_ : BodyId{};
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!bodyId()) return nullptr;
    Rigidbody* rb = GetComponent<Rigidbody>();
    return rb && rb->bodyId() == body_ ? rb : nullptr;
}

void Collider::OnEnable() { PhysicsScene::Get().Refresh(gameObject()); }

void Collider::OnDisable() {
    if (PhysicsScene* s = PhysicsScene::IfAny()) s->Refresh(gameObject());
}

void Collider::ShapeChanged() {
    if (PhysicsScene* s = PhysicsScene::IfAny()) s->Reshape(*this);
}

ShapeDesc BoxCollider::Shape(Vec3 scale) const {
    Vec3 half = Vec3::Scale(size_, scale) * 0.5f;
    return ShapeDesc::Box({std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)},
                          Vec3::Scale(center_, scale));
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

ShapeDesc MeshCollider::Shape(Vec3 scale) const {
    std::vector<Vec3> v;
    v.reserve(vertices_.size());
    for (Vec3 p : vertices_) v.push_back(Vec3::Scale(p, scale));
    return convex_ ? ShapeDesc::Hull(std::move(v)) : ShapeDesc::Mesh(std::move(v), indices_);
}

GameObject* Collision::gameObject() const {
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    if (Rigidbody* rb = rigidbody.get()) return &rb->transform();
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

}  // namespace engine
