#include "engine/physics/Joint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::~Joint() {
    if (PhysicsScene* s = PhysicsScene::IfAny()) s->Forget(*this);
}

void Joint::SetConnectedBody(Rigidbody* rb) {
    connected_ = rb;
    hasConnected_ = rb != nullptr;
    Changed();
}

void Joint::SetAnchor(Vec3 a) {
    anchor_ = a;
    Changed();
}

void Joint::SetConnectedAnchor(std::optional<Vec3> a) {
    connectedAnchor_ = a;
    Changed();
}

void Joint::SetEnableCollision(bool on) {
    enableCollision_ = on;
    Changed();
}

JointId Joint::jointId() const {
    PhysicsScene* s = PhysicsScene::IfAny();
    return s && s->epoch() == epoch_ && s->world().IsValid(joint_) ? joint_ : JointId{};
}

void Joint::OnEnable() {
    dirty_ = true;
    PhysicsScene::Get().SyncJoint(*this);
}

void Joint::OnDisable() {
    if (PhysicsScene* s = PhysicsScene::IfAny()) s->SyncJoint(*this);
}

void Joint::Changed() {
    dirty_ = true;
    if (PhysicsScene* s = PhysicsScene::IfAny(); s && enableCallRan()) s->SyncJoint(*this);
}

}  // namespace engine
