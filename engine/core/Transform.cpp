/*
 * Computes world poses from the parent chain, edits the hierarchy and records which transforms
 * moved. Setters turn world values into local ones and end in Touch, which lists the transform for
 * TakeMoved and drops cached world matrices. The parent pointer and the sibling lists describe the
 * same tree, so SetParent changes both. The moved list is static, shared by all transforms and
 * without locking.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform* Transform::parent() const { return gameObject().parent_; }

namespace {
// Beyond this many moved transforms between two looks the list stops growing: a scene that
// moves that much is looked at whole.
constexpr size_t kMovedKept = 4096;
}  // namespace

Transform::~Transform() {
    // The slot is nulled, not erased, so the indices that other transforms hold in moved_.at stay
    // right; TakeMoved skips the null.
    if (moved_.at >= 0) movedList_[static_cast<size_t>(moved_.at)] = nullptr;
}

void Transform::MarkMoved() {
    if (movedList_.size() >= kMovedKept) {
        movedOverflow_ = true;
        return;
    }
    moved_.at = static_cast<int32_t>(movedList_.size());
    movedList_.push_back(this);
}

bool Transform::TakeMoved(std::vector<Transform*>& out) {
    out.clear();
    for (Transform* t : movedList_) {
        if (!t) continue;
        // Unlisting lets the next Touch list this transform again.
        t->moved_.at = -1;
        out.push_back(t);
    }
    movedList_.clear();
    const bool whole = movedOverflow_;
    movedOverflow_ = false;
    return !whole;
}

Mat4 Transform::localToWorldMatrix() const {
    if (world_.valid) return world_.m;
    Mat4 local = LocalMatrix();
    Transform* p = parent();
    Mat4 m = p ? p->localToWorldMatrix() * local : local;
    // The recursive call above has already filled the parent's cache if it may keep one, so an
    // invalid parent here means a rect somewhere up the chain.
    if (!rect_ && (!p || p->world_.valid)) {
        world_.m = m;
        world_.valid = true;
    }
    return m;
}

// Stopping at a child without a valid matrix is enough: a child caches only under a cached parent,
// so nothing below it is cached either.
void Transform::ForgetWorld() {
    world_.valid = false;
    for (Transform* c : gameObject().children_)
        if (c->world_.valid) c->ForgetWorld();
}

Vec3 Transform::position() const { return localToWorldMatrix().MultiplyPoint({0, 0, 0}); }

Quat Transform::rotation() const {
    if (Transform* p = parent()) return p->rotation() * localRotation_;
    return localRotation_;
}

// Componentwise product up the chain, ignoring rotation: a local scale of 3 under a parent scaled
// by 2 gives 6.
Vec3 Transform::lossyScale() const {
    if (Transform* p = parent()) return Vec3::Scale(p->lossyScale(), localScale_);
    return localScale_;
}

void Transform::SetPosition(Vec3 world) {
    if (Transform* p = parent())
        PlaceAtLocal(p->InverseTransformPoint(world));
    else
        PlaceAtLocal(world);
}

void Transform::SetRotation(Quat world) {
    if (Transform* p = parent())
        SetLocalRotation((p->rotation().Inverse() * world).Normalized());
    else
        SetLocalRotation(world);
}

std::vector<Transform*>& Transform::SiblingList(Transform& t) {
    GameObject& go = t.gameObject();
    if (Transform* p = t.parent()) return p->gameObject().children_;
    return go.scene().roots_;
}

int Transform::childCount() const { return static_cast<int>(gameObject().children_.size()); }

Transform* Transform::GetChild(int i) const {
    auto& c = gameObject().children_;
    return i >= 0 && i < static_cast<int>(c.size()) ? c[i] : nullptr;
}

int Transform::GetSiblingIndex() const {
    auto& v = SiblingList(const_cast<Transform&>(*this));
    auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& v = SiblingList(*this);
    auto it = std::find(v.begin(), v.end(), this);
    if (it == v.end()) return;
    v.erase(it);
    // Clamped after the erase, so the index counts positions without this transform: moving A to 2
    // in [A, B, C] leaves [B, C] and gives [B, C, A]. Too large an index means last.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
    ++hierarchyVersion_;
    Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList(*this).size())); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& go = gameObject();
    if (newParent == parent()) return;
    for (Transform* p = newParent; p; p = p->parent())
        if (p == this) return;  // would make a cycle
    bool wasActive = go.activeInHierarchy();
    // The world pose must be read before the parent changes, since it is computed through the
    // current parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();

    // In the list once: found and cut out, rather than every element tested and moved (a pool
    // holds hundreds of children and gives out the oldest first).
    auto& oldList = SiblingList(*this);
    if (auto it = std::find(oldList.begin(), oldList.end(), this); it != oldList.end())
        oldList.erase(it);
    if (world_.valid) ForgetWorld();  // kept against the old parent
    go.parent_ = newParent;
    if (newParent && &newParent->gameObject().scene() != &go.scene())
        go.scene().MoveTree(go, newParent->gameObject().scene());
    // With parent_ already switched, SiblingList now yields the new parent's children, or the
    // scene's roots for a null parent.
    SiblingList(*this).push_back(this);
    ++hierarchyVersion_;

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 3 becomes 2; under a zero parent scale the
        // world value is used undivided.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    Touch();
    bool nowActive = go.activeInHierarchy();
    if (wasActive != nowActive) go.PropagateActivation(nowActive);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    // Using <= lets a trailing slash run one more round with an empty name: "A/" finds A, then
    // looks for a child of A named "", and gives null if there is none.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->gameObject().children_)
            if (c->gameObject().name() == part && !c->gameObject().IsDestroyRequested()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

}  // namespace engine
