#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr const char* kTag = "Physics - ";

std::unique_ptr<PhysicsScene>& Slot() {
    static std::unique_ptr<PhysicsScene> scene;
    return scene;
}
uint64_t g_epochs = 0;

// A hash of the versions of a transform and its parents: changes whenever any of them moves,
// is reparented or rescaled.
uint64_t ChainStamp(const Transform& t, bool* underRect = nullptr) {
    uint64_t h = 1469598103934665603ull;
    for (const Transform* p = &t; p; p = p->parent()) {
        if (underRect && p->gameObject().rectTransform()) *underRect = true;
        h ^= static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
        h *= 1099511628211ull;
        h ^= p->version();
        h *= 1099511628211ull;
    }
    return h;
}

bool IsDynamic(const Rigidbody* rb) { return rb && !rb->isKinematic(); }

// A collider counts once its own OnEnable ran and until its OnDisable.
bool Live(const Component& c) {
    return c.enableCallRan() && !c.IsDestroyRequested() && c.gameObject().activeInHierarchy();
}

template <class F>
void Guarded(const Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(kTag, what, " of ", c.gameObject().name(), " threw: ", e.what());
    } catch (...) {
        Log::Error(kTag, what, " of ", c.gameObject().name(), " threw");
    }
}

}  // namespace

// --- the scene ---

PhysicsScene& PhysicsScene::Get() {
    auto& s = Slot();
    if (!s) {
        static bool registered = false;
        if (!registered) {
            registered = true;
            Engine::RegisterReset([] { Slot().reset(); });
        }
        s.reset(new PhysicsScene());
    }
    return *s;
}

PhysicsScene* PhysicsScene::IfAny() { return Slot().get(); }

PhysicsScene::PhysicsScene() : epoch_(++g_epochs) {
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
    if (Engine::HasCurrent()) {
        uint64_t epoch = epoch_;
        hook_ = Engine::Current().AddHook(FramePhase::FixedStep, [epoch] {
            PhysicsScene* s = IfAny();
            if (s && s->epoch_ == epoch && s->autoSimulation) s->Simulate(Time::fixedDeltaTime());
        });
    }
}

PhysicsScene::~PhysicsScene() {
    // Components that outlive the scene (an engine torn down around them) must not reach back.
    for (Entry& e : entries_) {
        if (!e.id) continue;
        e.collider->body_ = {};
        if (e.rigidbody) {
            e.rigidbody->body_ = {};
            e.rigidbody->collider_ = nullptr;
        }
    }
}

PhysicsScene::Entry* PhysicsScene::Find(BodyId id) {
    if (!id || id.index >= entries_.size() || !(entries_[id.index].id == id)) return nullptr;
    return &entries_[id.index];
}

const PhysicsScene::Entry* PhysicsScene::Find(BodyId id) const {
    return const_cast<PhysicsScene*>(this)->Find(id);
}

Collider* PhysicsScene::ColliderOf(BodyId id) const {
    const Entry* e = Find(id);
    return e ? e->collider : nullptr;
}

const std::vector<BodyId>& PhysicsScene::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    world_.OverlapSphere(center, radius, overlapFound_, mask, queriesHitTriggers);
    return overlapFound_;
}

bool PhysicsScene::Trigger(const Collider& c, const Rigidbody* rb) const {
    return c.isTrigger() || (rb && !rb->detectCollisions());
}

void PhysicsScene::Build(Collider& c, Rigidbody* rb) {
    GameObject& go = c.gameObject();
    Transform& t = c.transform();
    Vec3 scale = t.lossyScale();
    BodyDesc d;
    d.shape = c.Shape(scale);
    // A mesh collider before its mesh is given waits quietly for SetMesh.
    if (d.shape.type != ShapeType::Box && d.shape.vertices.empty()) return;
    d.position = t.position();
    d.rotation = t.rotation();
    d.layer = go.layer();
    if (d.layer < 0 || d.layer >= kLayerCount) {
        Log::Error(kTag, go.name(), ": layer ", d.layer, " is outside 0..31; using 0");
        d.layer = 0;
    }
    d.trigger = Trigger(c, rb);
    if (rb) {
        d.mass = rb->mass();
        d.kinematic = rb->isKinematic();
        d.useGravity = rb->useGravity();
        d.linearDrag = rb->drag();
        d.angularDrag = rb->angularDrag();
        d.freezePosition = rb->FrozenPosition();
        d.freezeRotation = rb->FrozenRotation();
        d.asleep = rb->joinAsleep_;
    }
    BodyId id = world_.CreateBody(d);
    if (!id) {
        Log::Error(kTag, go.name(), ": its collider could not join the world");
        return;
    }
    if (entries_.size() <= id.index) entries_.resize(id.index + 1);
    entries_[id.index] = {id, &c, rb, ChainStamp(t, &underRects_), scale, go.layer()};
    ++builds_;
    if (underRects_) Transform::WatchRects(true);
    c.body_ = id;
    c.epoch_ = epoch_;
    if (rb) {
        rb->joinAsleep_ = false;
        rb->body_ = id;
        rb->epoch_ = epoch_;
        rb->collider_ = &c;
        if (IsDynamic(rb)) {
            world_.SetVelocity(id, rb->velocity_);
            world_.SetAngularVelocity(id, rb->angularVelocity_);
        }
    }
}

void PhysicsScene::Remove(Collider& c) {
    Entry* e = Find(c.body_);
    c.body_ = {};
    if (!e) return;
    if (Rigidbody* rb = e->rigidbody) {
        rb->body_ = {};
        rb->collider_ = nullptr;
        rb->velocity_ = {};
        rb->angularVelocity_ = {};
    }
    BodyId id = e->id;
    *e = Entry{};
    world_.DestroyBody(id);
}

PhysicsScene::Kind PhysicsScene::KindOf(const Component& c) {
    const void* type = &typeid(c);
    // type_info objects are at least pointer-aligned: the bits above those pick the slot.
    auto& slot = kindSlots_[(reinterpret_cast<uintptr_t>(type) >> 3) % kindSlots_.size()];
    if (slot.first == type) return slot.second;
    Kind k = Kind::Other;
    auto known = std::find_if(kinds_.begin(), kinds_.end(),
                              [&](const auto& entry) { return entry.first == type; });
    if (known != kinds_.end()) {
        k = known->second;
    } else {
        k = dynamic_cast<const Collider*>(&c)    ? Kind::Collider
            : dynamic_cast<const Rigidbody*>(&c) ? Kind::Rigidbody
                                                 : Kind::Other;
        kinds_.emplace_back(type, k);
    }
    slot = {type, k};
    return k;
}

Rigidbody* PhysicsScene::LiveRigidbody(const GameObject& go) {
    for (auto& comp : go.components())
        if (KindOf(*comp) == Kind::Rigidbody) {
            auto* r = static_cast<Rigidbody*>(comp.get());
            if (r->isActiveAndEnabled()) return r;
        }
    return nullptr;
}

void PhysicsScene::Refresh(GameObject& go) {
    Rigidbody* rb = nullptr;  // the first live one
    bool carried = false;     // a collider already carries rb's body
    // Snapshot: building a body calls no game code, but keep the walk independent of it anyway.
    // Objects carry one or two colliders, so the snapshot lives on the stack.
    constexpr size_t kInline = 8;
    Collider* inlineColliders[kInline];
    std::vector<Collider*> moreColliders;
    size_t count = 0;
    for (auto& comp : go.components()) {
        Kind kind = KindOf(*comp);
        if (kind == Kind::Rigidbody) {
            auto* r = static_cast<Rigidbody*>(comp.get());
            if (!rb && r->isActiveAndEnabled()) rb = r;
            continue;
        }
        if (kind != Kind::Collider) continue;
        auto* c = static_cast<Collider*>(comp.get());
        if (count < kInline)
            inlineColliders[count] = c;
        else
            moreColliders.push_back(c);
        ++count;
    }
    // Everything that changes goes out before anything is built: when the body moves from one
    // collider to another, taking it off the old one must not clear the new one's hold.
    enum Want : uint8_t { None, Static, Body };
    Want inlineWants[kInline];
    std::vector<Want> moreWants;
    for (size_t i = 0; i < count; ++i) {
        Collider* c = i < kInline ? inlineColliders[i] : moreColliders[i - kInline];
        Want want = None, have = None;
        if (Live(*c)) {
            if (!rb) {
                want = Static;
            } else if (!carried) {
                want = Body;
                carried = true;
            }
        }
        const Entry* e = Find(c->body_);
        if (e) have = e->rigidbody ? Body : Static;
        bool same = want == have && (want != Body || e->rigidbody == rb);
        if (!same && have != None) Remove(*c);
        Want build = same ? None : want;
        if (i < kInline)
            inlineWants[i] = build;
        else
            moreWants.push_back(build);
    }
    for (size_t i = 0; i < count; ++i) {
        Want build = i < kInline ? inlineWants[i] : moreWants[i - kInline];
        if (build == None) continue;
        Collider* c = i < kInline ? inlineColliders[i] : moreColliders[i - kInline];
        Build(*c, build == Body ? rb : nullptr);
    }
    // Joints on this object or connected to its body follow at once.
    if (joints_.empty()) return;
    auto joints = joints_;
    for (auto& j : joints)
        if (j) SyncJoint(*j);
}

void PhysicsScene::Forget(Collider& c) {
    if (c.epoch_ == epoch_) Remove(c);
    c.body_ = {};
}

void PhysicsScene::Forget(Rigidbody& rb) {
    if (rb.epoch_ == epoch_ && rb.collider_) {
        // Its collider stays; it becomes static again once its object is refreshed.
        Remove(*rb.collider_);
    }
    rb.body_ = {};
    rb.collider_ = nullptr;
}

void PhysicsScene::Forget(Joint& j) {
    if (j.epoch_ == epoch_ && j.joint_) world_.DestroyJoint(j.joint_);
    j.joint_ = {};
    std::erase_if(joints_, [&](const Ref<Joint>& r) { return !r || r.get() == &j; });
}

void PhysicsScene::Reshape(Collider& c) {
    Entry* e = Find(c.body_);
    if (!e) {
        // It may have been left out for want of a valid shape.
        if (Live(c)) Refresh(c.gameObject());
        return;
    }
    e->scale = c.transform().lossyScale();
    if (!world_.SetShape(e->id, c.Shape(e->scale)))
        Log::Error(kTag, c.gameObject().name(), ": the new collider shape was refused");
}

void PhysicsScene::UpdateTrigger(Collider& c) {
    if (Entry* e = Find(c.body_)) world_.SetTrigger(e->id, Trigger(c, e->rigidbody));
}

void PhysicsScene::SyncJoint(Joint& j) {
    bool live = Live(j);
    if (live && std::none_of(joints_.begin(), joints_.end(),
                             [&](const Ref<Joint>& r) { return r.get() == &j; }))
        joints_.emplace_back(&j);
    BodyId a, b;
    if (live) {
        if (Rigidbody* r = LiveRigidbody(j.gameObject())) a = r->bodyId();
        if (j.hasConnected_) b = j.connected_ ? j.connected_->bodyId() : BodyId{};
    }
    bool want = a && (!j.hasConnected_ || b);
    bool valid = j.epoch_ == epoch_ && world_.IsValid(j.joint_);
    if (want && valid && !j.dirty_ && j.builtA_ == a && j.builtB_ == b) return;
    if (valid) world_.DestroyJoint(j.joint_);
    j.joint_ = {};
    if (!want) return;
    // A joint starts at rest from where the bodies stand now, hand moves included.
    SyncTransforms();
    JointDesc d;
    d.type = j.type_;
    d.bodyA = a;
    d.bodyB = b;
    d.anchor = j.anchor_;
    d.connectedAnchor = j.connectedAnchor_;
    d.enableCollision = j.enableCollision_;
    j.Describe(d);
    j.joint_ = world_.CreateJoint(d);
    j.epoch_ = epoch_;
    j.builtA_ = a;
    j.builtB_ = b;
    j.dirty_ = false;
}

void PhysicsScene::SyncJoints() {
    auto list = joints_;
    for (auto& j : list)
        if (j) SyncJoint(*j);
    std::erase_if(joints_, [](const Ref<Joint>& r) { return !r || !Live(*r); });
}

void PhysicsScene::SyncEntry(Entry& e) {
    ++standsChecked_;
    Collider& c = *e.collider;
    int layer = c.gameObject().layer();
    if (layer != e.layer) {
        e.layer = layer;
        if (layer >= 0 && layer < kLayerCount)
            world_.SetLayer(e.id, layer);
        else
            Log::Error(kTag, c.gameObject().name(), ": layer ", layer, " is outside 0..31");
    }
    Transform& t = c.transform();
    uint64_t stamp = ChainStamp(t, &underRects_);
    if (stamp == e.stamp) return;
    e.stamp = stamp;
    Vec3 scale = t.lossyScale();
    if (!(scale == e.scale)) {
        e.scale = scale;
        if (world_.SetShapeAndPose(e.id, c.Shape(scale), t.position(), t.rotation())) return;
    }
    world_.SetPose(e.id, t.position(), t.rotation());
}

void PhysicsScene::CollectMoved(Transform& moved) {
    walk_.clear();
    walk_.push_back(&moved);
    while (!walk_.empty()) {
        Transform* t = walk_.back();
        walk_.pop_back();
        GameObject& go = t->gameObject();
        for (auto& comp : go.components()) {
            if (KindOf(*comp) != Kind::Collider) continue;
            auto* c = static_cast<Collider*>(comp.get());
            if (c->epoch_ != epoch_) continue;
            const Entry* e = Find(c->body_);
            if (e && e->collider == c) movedEntries_.push_back(c->body_.index);
        }
        for (int i = 0, n = t->childCount(); i < n; ++i) {
            Transform* child = t->GetChild(i);
            // No body sits under a UI rect unless underRects_ says so.
            if (underRects_ || !child->gameObject().rectTransform()) walk_.push_back(child);
        }
    }
}

bool PhysicsScene::Alone(Entry& e) {
    const uint64_t hierarchy = Transform::hierarchyVersion();
    if (e.aloneHierarchy == hierarchy && e.aloneBuilds == builds_) return e.alone;
    e.aloneHierarchy = hierarchy;
    e.aloneBuilds = builds_;
    // Every object below counts, UI rects too: rare under a body, and never wrong.
    bool alone = true;
    walk_.clear();
    for (Transform* c : e.collider->gameObject().children()) walk_.push_back(c);
    while (alone && !walk_.empty()) {
        Transform* t = walk_.back();
        walk_.pop_back();
        for (auto& comp : t->gameObject().components()) {
            if (KindOf(*comp) != Kind::Collider) continue;
            auto* c = static_cast<Collider*>(comp.get());
            const Entry* other = c->epoch_ == epoch_ ? Find(c->body_) : nullptr;
            if (other && other->collider == c) alone = false;
        }
        for (Transform* c : t->gameObject().children()) walk_.push_back(c);
    }
    e.alone = alone;
    return alone;
}

void PhysicsScene::SyncTransforms() {
    // Bodies placed since the last sync were built where their transforms stood; only bodies on
    // or below a transform changed since are looked at, in slot order (the order the world is
    // told of moves keeps every step the same).
    const bool listed = Transform::TakeMoved(moved_);
    const bool layers = GameObject::layerChanges() != syncedLayers_;
    syncedLayers_ = GameObject::layerChanges();
    if (!listed || layers) {
        underRects_ = false;
        for (Entry& e : entries_)
            if (e.id) SyncEntry(e);
        Transform::WatchRects(underRects_);
        return;
    }
    if (moved_.empty()) return;
    movedEntries_.clear();
    for (Transform* t : moved_) CollectMoved(*t);
    std::sort(movedEntries_.begin(), movedEntries_.end());
    movedEntries_.erase(std::unique(movedEntries_.begin(), movedEntries_.end()),
                        movedEntries_.end());
    for (uint32_t i : movedEntries_) SyncEntry(entries_[i]);
    Transform::WatchRects(underRects_);
}

void PhysicsScene::ApplyMoves() {
    for (Entry& e : entries_) {
        Rigidbody* rb = e.id ? e.rigidbody : nullptr;
        if (!rb || (!rb->movePosition_ && !rb->moveRotation_)) continue;
        Pose p = world_.GetPose(e.id);
        if (rb->movePosition_) p.position = *rb->movePosition_;
        if (rb->moveRotation_) p.rotation = *rb->moveRotation_;
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
        world_.SetPose(e.id, p.position, p.rotation);
        Transform& t = rb->transform();
        t.SetPosition(p.position);
        t.SetRotation(p.rotation);
        e.stamp = ChainStamp(t);
    }
}

void PhysicsScene::WriteBack() {
    // What moved before the write (by hand, or by ApplyMoves) is taken off the list here and
    // put back below, so that the list is left holding only what the sync must look at.
    const bool keptBefore = Transform::TakeMoved(before_);
    relist_.assign(before_.begin(), before_.end());
    for (Entry& e : entries_) {
        if (!e.id || !IsDynamic(e.rigidbody) || world_.IsSleeping(e.id)) continue;
        Pose p = world_.GetPose(e.id);
        Transform& t = e.collider->transform();
        t.SetPosition(p.position);
        t.SetRotation(p.rotation);
        // Ours, not a move by hand: the body already stands there. With no other body below it
        // to follow, the next sync need not look at it again.
        e.stamp = ChainStamp(t);
        if (!Alone(e)) relist_.push_back(&t);
    }
    // A parent written above moved its children's bodies' stand; they follow at the next sync.
    const bool keptWritten = Transform::TakeMoved(written_);
    if (!keptBefore || !keptWritten) {
        // More moved than the list keeps: the next sync looks at every body, as it would have.
        syncedLayers_ = ~uint64_t{0};
        return;
    }
    if (relist_.empty()) return;
    // Putting a transform back on the list bumps its version: the stamps that were current
    // below it are made current again, so no body is placed again for it (a kinematic body
    // below a parent moved by hand keeps the velocity its move gave it).
    movedEntries_.clear();
    for (Transform* t : relist_) CollectMoved(*t);
    std::sort(movedEntries_.begin(), movedEntries_.end());
    movedEntries_.erase(std::unique(movedEntries_.begin(), movedEntries_.end()),
                        movedEntries_.end());
    current_.clear();
    for (uint32_t i : movedEntries_)
        if (entries_[i].stamp == ChainStamp(entries_[i].collider->transform()))
            current_.push_back(i);
    for (Transform* t : relist_) t->SetLocalPosition(t->localPosition());
    for (uint32_t i : current_) entries_[i].stamp = ChainStamp(entries_[i].collider->transform());
}

void PhysicsScene::DispatchContacts() {
    struct Delivery {
        Ref<Collider> self, other;
        Ref<Rigidbody> otherBody;
        bool enter;
        bool trigger;
    };
    std::vector<Delivery> out;
    for (const ContactPair& p : world_.TakeContactEvents()) {
        if (p.phase == ContactPhase::Stay) continue;
        const Entry* a = Find(p.a);
        const Entry* b = Find(p.b);
        if (!a || !b) continue;
        if ((a->rigidbody && !a->rigidbody->detectCollisions()) ||
            (b->rigidbody && !b->rigidbody->detectCollisions()))
            continue;
        bool enter = p.phase == ContactPhase::Enter;
        out.push_back({a->collider, b->collider, b->rigidbody, enter, p.trigger});
        out.push_back({b->collider, a->collider, a->rigidbody, enter, p.trigger});
    }
    for (const Delivery& d : out) {
        if (!d.self || !d.other) continue;
        std::vector<Ref<Component>> handlers;
        for (auto& comp : d.self->gameObject().components())
            if (detail::ComponentCast<ICollisionHandler>(comp.get()) && !comp->IsDestroyRequested())
                handlers.emplace_back(comp.get());
        for (auto& h : handlers) {
            Component* c = h.get();
            Collider* other = d.other.get();
            if (!c || !other) continue;
            auto* handler = detail::ComponentCast<ICollisionHandler>(c);
            if (d.trigger) {
                if (d.enter)
                    Guarded(*c, "OnTriggerEnter", [&] { handler->OnTriggerEnter(*other); });
                else
                    Guarded(*c, "OnTriggerExit", [&] { handler->OnTriggerExit(*other); });
            } else {
                Collision col{d.other, d.otherBody};
                if (d.enter)
                    Guarded(*c, "OnCollisionEnter", [&] { handler->OnCollisionEnter(col); });
                else
                    Guarded(*c, "OnCollisionExit", [&] { handler->OnCollisionExit(col); });
            }
        }
    }
}

void PhysicsScene::Simulate(float step) {
    if (!(step > 0)) return;
    SyncTransforms();
    ApplyMoves();
    SyncJoints();
    world_.Step(step);
    WriteBack();
    DispatchContacts();
}

bool PhysicsScene::Resolve(RaycastHit& hit) const {
    const Entry* e = Find(hit.body);
    if (!e) return false;
    hit.collider = e->collider;
    hit.rigidbody = e->rigidbody;
    return true;
}

// --- the static API ---

namespace {
PhysicsScene& Ready() {
    PhysicsScene& s = PhysicsScene::Get();
    s.SyncTransforms();
    return s;
}

bool Take(const PhysicsScene& s, std::optional<RaycastHit> found, RaycastHit& hit) {
    if (!found || !s.Resolve(*found)) {
        hit = RaycastHit{};
        return false;
    }
    hit = std::move(*found);
    return true;
}
}  // namespace

Vec3 Physics::gravity() { return PhysicsScene::Get().world().GetGravity(); }
void Physics::SetGravity(Vec3 g) { PhysicsScene::Get().world().SetGravity(g); }
bool Physics::autoSimulation() { return PhysicsScene::Get().autoSimulation; }
void Physics::SetAutoSimulation(bool on) { PhysicsScene::Get().autoSimulation = on; }
bool Physics::queriesHitTriggers() { return PhysicsScene::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { PhysicsScene::Get().queriesHitTriggers = on; }
void Physics::Simulate(float step) { PhysicsScene::Get().Simulate(step); }
void Physics::SyncTransforms() { PhysicsScene::Get().SyncTransforms(); }
PhysicsWorld& Physics::world() { return PhysicsScene::Get().world(); }

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, mask);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask) {
    PhysicsScene& s = Ready();
    return Take(s, s.world().Raycast(origin, direction, maxDistance, mask, s.queriesHitTriggers),
                hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return Raycast(ray.origin, ray.direction, maxDistance, mask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            LayerMask mask) {
    PhysicsScene& s = Ready();
    auto hits = s.world().RaycastAll(origin, direction, maxDistance, mask, s.queriesHitTriggers);
    std::erase_if(hits, [&](RaycastHit& h) { return !s.Resolve(h); });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, mask);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask) {
    PhysicsScene& s = Ready();
    return Take(
        s, s.world().SphereCast(origin, radius, direction, maxDistance, mask, s.queriesHitTriggers),
        hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         LayerMask mask) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, mask);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    PhysicsScene& s = Ready();
    std::vector<Ref<Collider>> out;
    for (BodyId id : s.world().OverlapSphere(center, radius, mask, s.queriesHitTriggers))
        if (Collider* c = s.ColliderOf(id)) out.emplace_back(c);
    return out;
}

int Physics::OverlapSphereNonAlloc(Vec3 center, float radius, std::span<Ref<Collider>> results,
                                   LayerMask mask) {
    PhysicsScene& s = Ready();
    size_t n = 0;
    for (BodyId id : s.OverlapSphere(center, radius, mask)) {
        if (n == results.size()) break;
        if (Collider* c = s.ColliderOf(id)) results[n++] = c;
    }
    return static_cast<int>(n);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsScene::Get().world().SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return !PhysicsScene::Get().world().GetLayerCollision(a, b);
}

void Physics::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error(kTag, "SetLayerName: layer ", layer, " is outside 0..31");
        return;
    }
    PhysicsScene::Get().layerNames[layer] = std::move(name);
}

}  // namespace engine
