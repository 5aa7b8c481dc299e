#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/PairCache.h"

namespace engine {
namespace {

constexpr const char* kTag = "Physics - ";

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btVector3 Factor(AxisLock lock) {
    return {lock.x ? 0.0f : 1.0f, lock.y ? 0.0f : 1.0f, lock.z ? 0.0f : 1.0f};
}
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A built collision shape and whatever it points into; Bullet's mesh shapes keep raw pointers
// to the vertex and index arrays, so those live here too.
struct BuiltShape {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> inner;  // the box under an offset compound
    std::unique_ptr<btCollisionShape> shape;  // what the body uses
};

// Empty string when the shape can be built; otherwise why not.
std::string CheckShape(const ShapeDesc& s, bool dynamic) {
    if (!Finite(s.center)) return "shape centre is not finite";
    switch (s.type) {
        case ShapeType::Box:
            if (!(s.halfExtents.x > 0 && s.halfExtents.y > 0 && s.halfExtents.z > 0) ||
                !Finite(s.halfExtents))
                return "box half extents must be positive";
            return {};
        case ShapeType::TriangleMesh:
            if (dynamic) return "a triangle mesh can only be static or kinematic";
            if (s.vertices.empty() || s.indices.empty() || s.indices.size() % 3 != 0)
                return "a triangle mesh needs vertices and three indices per triangle";
            for (uint32_t i : s.indices)
                if (i >= s.vertices.size()) return "a mesh index is out of range";
            return {};
        case ShapeType::ConvexHull:
            if (s.vertices.empty()) return "a convex hull needs vertices";
            return {};
    }
    return "unknown shape type";
}

std::unique_ptr<BuiltShape> BuildShape(const ShapeDesc& s) {
    auto out = std::make_unique<BuiltShape>();
    bool offset = !(s.center == Vec3{});
    switch (s.type) {
        case ShapeType::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
            if (offset) {
                auto compound = std::make_unique<btCompoundShape>(false, 1);
                compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(s.center)),
                                        box.get());
                out->inner = std::move(box);
                out->shape = std::move(compound);
            } else {
                out->shape = std::move(box);
            }
            break;
        }
        case ShapeType::TriangleMesh: {
            // The offset is baked into the vertices: meshes never move relative to their body.
            for (Vec3 v : s.vertices) {
                out->vertices.push_back(v.x + s.center.x);
                out->vertices.push_back(v.y + s.center.y);
                out->vertices.push_back(v.z + s.center.z);
            }
            out->indices.assign(s.indices.begin(), s.indices.end());
            out->mesh = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(out->indices.size() / 3), out->indices.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(s.vertices.size()),
                out->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
            out->shape = std::make_unique<btBvhTriangleMeshShape>(out->mesh.get(), true);
            break;
        }
        case ShapeType::ConvexHull: {
            auto hull = std::make_unique<btConvexHullShape>();
            for (Vec3 v : s.vertices) hull->addPoint(ToBt(v + s.center), false);
            hull->recalcLocalAabb();
            out->shape = std::move(hull);
            break;
        }
    }
    return out;
}

}  // namespace

struct PhysicsWorld::Impl {
    struct BodySlot {
        uint32_t generation = 0;
        bool alive = false;
        BodyDesc desc;  // the shape's vertex lists are dropped once built
        std::unique_ptr<BuiltShape> shape;
        std::unique_ptr<btRigidBody> body;  // kept (out of the world) while the slot is free
        // A dynamic body at rest is parked: static to Bullet, so it joins no island and a take
        // elsewhere in a pile does not wake it. It turns dynamic again when something near it
        // goes, moves or touches it in motion.
        bool parked = false;
        // Parked by the settle test while a lock held it: it may hang where it was held, so a
        // lock change must let it move. One told to sleep or joined asleep rests where it was
        // put, and a lock change leaves it so.
        bool restedHeld = false;
        float still = 0;       // seconds below the settle speeds
        int moverAt = -1;      // its place in `movers`, or -1
        int restingPairs = 0;  // entries of `resting` it is a side of
        // Squared speeds after the step before: a body that hits a sleeper is stopped by the
        // solver in the step it lands, so the wake test needs its speed from before.
        float lastLin2 = 0, lastAng2 = 0;
    };
    struct JointSlot {
        uint32_t generation = 0;
        bool alive = false;
        BodyId a, b;
        std::unique_ptr<btTypedConstraint> constraint;
    };
    struct PairKey {
        BodyId a, b;
        bool trigger = false;
        bool operator<(const PairKey& o) const {
            return a.index != o.a.index ? a.index < o.a.index : b.index < o.b.index;
        }
        bool Same(const PairKey& o) const { return a == o.a && b == o.b; }
    };

    // Decides which broadphase pairs are worth a narrowphase: layers must collide, and at
    // least one side must be something that moves on its own (or a trigger meeting a
    // kinematic body).
    struct PairFilter : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
            auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
            return impl->PairAllowed(o0, o1);
        }
    };

    // Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, every
    // element written when the world is made: over a thousand pages touched before the first
    // body, in a process that may never pour a level. A pool that runs out takes further ones
    // from the heap, freed there too, so the contacts are the same either way.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
        return info;
    }
    static constexpr int kPooledPairs = 256;
    static constexpr size_t kReservedBodies = 512;

    PairFilter filter;  // declared first: the pair cache below points at it
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    PairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    ContactSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Joints to the world attach to this body; it is never added to the world.
    btRigidBody fixedBody{0, nullptr, nullptr};

    std::vector<BodySlot> bodies;
    std::vector<uint32_t> freeBodies;
    std::vector<JointSlot> joints;
    std::vector<uint32_t> freeJoints;
    uint32_t layerMatrix[kLayerCount];
    Vec3 gravity{0, -9.81f, 0};

    std::vector<PairKey> touching;  // sorted, as of the last step
    std::vector<PairKey> scratch;   // this step's pairs, kept to spare an allocation a step
    std::vector<PairKey> merged;    // the same with the resting ones
    // Pairs in touch when one side parked against something static (or parked): their broadphase
    // pair is dropped, so the contact is kept here, sorted, until either side moves or goes.
    std::vector<PairKey> resting;
    std::vector<btBroadphaseProxy*> proxyScratch;
    btManifoldArray manifoldScratch;
    std::vector<int> nearScratch;
    // Slots of the bodies a parked one may pair with (see PairAllowed): dynamic ones not parked,
    // and kinematic ones (a kinematic trigger pairs with anything).
    std::vector<uint32_t> movers;
    std::vector<int> overlapScratch;
    mutable std::vector<const btDbvtNode*> rayStack;
    std::vector<ContactPair> events;
    SettleSettings settle;

    Impl() {
        std::fill(std::begin(layerMatrix), std::end(layerMatrix), kAllLayers);
        filter.impl = this;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(ToBt(gravity));
        solver.setRandSeed(0);
        // Friction in both directions of every contact plane, not just along the slide: with
        // one direction a body at rest on a slope or in a heap creeps sideways for seconds.
        world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        // Only awake bodies get new bounds each step: static and parked ones change place only
        // through SetPose or re-insertion, which update theirs there.
        world.setForceUpdateAllAabbs(false);
        fixedBody.setMassProps(0, btVector3(0, 0, 0));
        // A level's few hundred bodies are added in one go when it starts: growing the slots
        // there moved every slot made so far, several times over. Pages of the reserve are
        // touched only as slots are taken.
        bodies.reserve(kReservedBodies);
    }

    ~Impl() {
        for (auto& j : joints)
            if (j.alive) world.removeConstraint(j.constraint.get());
        for (auto& b : bodies)
            if (b.alive) world.removeRigidBody(b.body.get());
    }

    BodySlot* Find(BodyId id) {
        if (id.generation == 0 || id.index >= bodies.size()) return nullptr;
        BodySlot& s = bodies[id.index];
        return s.alive && s.generation == id.generation ? &s : nullptr;
    }
    const BodySlot* Find(BodyId id) const { return const_cast<Impl*>(this)->Find(id); }

    const BodySlot* SlotOf(const btCollisionObject* o) const {
        int i = o ? o->getUserIndex() : -1;
        if (i < 0 || static_cast<size_t>(i) >= bodies.size() || !bodies[i].alive) return nullptr;
        return &bodies[i];
    }
    BodyId IdOf(const btCollisionObject* o) const {
        const BodySlot* s = SlotOf(o);
        return s ? BodyId{static_cast<uint32_t>(o->getUserIndex()), s->generation} : BodyId{};
    }

    bool PairAllowed(const btCollisionObject* o0, const btCollisionObject* o1) const {
        const BodySlot* s0 = SlotOf(o0);
        const BodySlot* s1 = SlotOf(o1);
        if (!s0 || !s1) return false;
        if (!(layerMatrix[s0->desc.layer] & (1u << s1->desc.layer))) return false;
        // A body joining the world parked is still dynamic to Bullet while it is added.
        bool dyn0 = !o0->isStaticOrKinematicObject() && !s0->parked;
        bool dyn1 = !o1->isStaticOrKinematicObject() && !s1->parked;
        if (dyn0 || dyn1) return true;
        bool trig = s0->desc.trigger || s1->desc.trigger;
        return trig && (o0->isKinematicObject() || o1->isKinematicObject());
    }

    bool Passes(const btCollisionObject* o, LayerMask mask, bool triggers) const {
        const BodySlot* s = SlotOf(o);
        if (!s) return false;
        if (!(mask & (1u << s->desc.layer))) return false;
        return triggers || !s->desc.trigger;
    }

    static bool IsDynamic(const BodyDesc& d) { return d.mass > 0 && !d.kinematic; }
    static bool Held(const BodyDesc& d) {
        return !(d.freezePosition == AxisLock{}) || !(d.freezeRotation == AxisLock{});
    }

    // Whether a lock change must wake the body: it came to rest by itself while its locks held
    // it. Bullet puts a body to sleep only after it has been still for a while (its deactivation
    // time runs); Sleep() puts one to sleep with that time at zero.
    static bool RestedHeld(const BodySlot& s) {
        if (s.parked) return s.restedHeld;
        const btRigidBody* b = s.body.get();
        return b->getActivationState() == ISLAND_SLEEPING && b->getDeactivationTime() > 0 &&
               Held(s.desc);
    }

    // Puts a body into the world with the flags, mass and filters its description asks for;
    // `parked`, it arrives at rest (a dynamic, solid body only).
    void Attach(BodySlot& s, bool parked = false) {
        btRigidBody* b = s.body.get();
        const BodyDesc& d = s.desc;
        bool dynamic = IsDynamic(d);
        btVector3 inertia(0, 0, 0);
        if (dynamic) b->getCollisionShape()->calculateLocalInertia(d.mass, inertia);
        b->setMassProps(dynamic ? d.mass : 0, inertia);
        int flags = b->getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (d.kinematic)
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        else if (!dynamic)
            flags |= btCollisionObject::CF_STATIC_OBJECT;
        if (d.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        b->setCollisionFlags(flags);
        if (!dynamic) {
            b->setLinearVelocity(btVector3(0, 0, 0));
            b->setAngularVelocity(btVector3(0, 0, 0));
        }
        // Kinematic bodies must never sleep, or dynamic bodies resting on them would not see
        // them move.
        b->forceActivationState(d.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        b->setDeactivationTime(0);
        // Added dynamic, or Bullet would never move it once it wakes; marked parked first, so
        // the pair filter refuses its pairs with static and parked bodies as they form.
        s.parked = parked;
        s.still = 0;
        SetMover(s, d.kinematic || (dynamic && !parked));
        if (parked && movers.size() <= kFewMovers) {
            // Only a mover may pair with it: with few of them, those are tested instead of the
            // whole tree searched (on a restored board that search cost more than the insert).
            const bool deferred = broadphase.m_deferedcollide;
            broadphase.m_deferedcollide = true;
            world.addRigidBody(b);
            broadphase.m_deferedcollide = deferred;
            PairWithMovers(s);
        } else {
            world.addRigidBody(b);
        }
        ApplyMaterial(s);
        if (parked) HoldStill(s);
    }

    static constexpr size_t kFewMovers = 32;

    void SetMover(BodySlot& s, bool mover) {
        if ((s.moverAt >= 0) == mover) return;
        if (mover) {
            s.moverAt = static_cast<int>(movers.size());
            movers.push_back(static_cast<uint32_t>(s.body->getUserIndex()));
            return;
        }
        const uint32_t last = movers.back();
        movers[static_cast<size_t>(s.moverAt)] = last;
        bodies[last].moverAt = s.moverAt;
        movers.pop_back();
        s.moverAt = -1;
    }

    // The pairs Bullet's search would have made for a body just added: every mover whose
    // bounds in the tree meet the body's, in the order Bullet keeps a pair's two sides.
    void PairWithMovers(BodySlot& s) {
        auto* proxy = static_cast<btDbvtProxy*>(s.body->getBroadphaseHandle());
        if (!proxy) return;
        const btDbvtVolume box = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
        btOverlappingPairCache* cache = world.getPairCache();
        for (uint32_t i : movers) {
            auto* other = static_cast<btDbvtProxy*>(bodies[i].body->getBroadphaseHandle());
            if (!other || other == proxy || !Intersect(other->leaf->volume, box)) continue;
            btDbvtProxy* a = proxy;
            btDbvtProxy* b = other;
            if (a > b) std::swap(a, b);
            cache->addOverlappingPair(a, b);
        }
    }

    void Detach(BodySlot& s) {
        // A body that went in as a trigger held nothing up (its flags still say how it went in,
        // whatever its description says now): a taken tile shrinking on its way out, resized each
        // frame, leaves the tiles it passes asleep.
        if (!(s.body->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            WakeTouching(s.body.get());
        ForgetResting(s);
        SetMover(s, false);
        world.removeRigidBody(s.body.get());
    }

    // Settings that need no re-insertion into the world.
    void ApplyMaterial(BodySlot& s) {
        btRigidBody* b = s.body.get();
        const BodyDesc& d = s.desc;
        b->setFriction(d.friction);
        b->setRestitution(d.restitution);
        b->setDamping(0, 0);  // drag is ours, see ApplyDrag
        b->setLinearFactor(Factor(d.freezePosition));
        b->setAngularFactor(Factor(d.freezeRotation));
        int f = b->getFlags();
        // The implicit gyroscopic term ignores the angular factor and would leak spin into
        // frozen axes.
        if (d.freezeRotation == AxisLock{})
            f |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        else
            f &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        if (d.useGravity) {
            b->setFlags(f & ~BT_DISABLE_WORLD_GRAVITY);
            b->setGravity(ToBt(gravity));
        } else {
            b->setFlags(f | BT_DISABLE_WORLD_GRAVITY);
            b->setGravity(btVector3(0, 0, 0));
        }
    }

    // A box the wake tests others against, with what it reaches along each of its own face
    // axes and the margin's share there: worked out once, not again for every box it meets.
    struct WakeBox {
        btVector3 origin, half, axes[3];
        btScalar reach[3], room[3];
        bool flat[3];  // too short an axis to decide
    };

    static WakeBox MakeWakeBox(const btTransform& frame, const btVector3& half, btScalar margin) {
        WakeBox w;
        w.origin = frame.getOrigin();
        w.half = half;
        for (int i = 0; i < 3; ++i) w.axes[i] = frame.getBasis().getColumn(i);
        for (int i = 0; i < 3; ++i) {
            const btScalar len2 = w.axes[i].length2();
            w.flat[i] = len2 < btScalar(1e-10);
            btScalar reach = 0;
            for (int k = 0; k < 3; ++k) reach += half[k] * std::fabs(w.axes[k].dot(w.axes[i]));
            w.reach[i] = reach;
            w.room[i] = margin * std::sqrt(len2);
        }
        return w;
    }

    // Whether two boxes come within `margin` of each other, by separating axes (the three
    // face normals of each and the nine edge crossings). Each axis is tested on its own, so
    // their order changes nothing but how soon a box far off is let go.
    static bool BoxesWithin(const WakeBox& a, const btTransform& fb, const btVector3& hb,
                            btScalar margin) {
        const btMatrix3x3& b = fb.getBasis();
        btVector3 bx[3] = {b.getColumn(0), b.getColumn(1), b.getColumn(2)};
        const btVector3 d = fb.getOrigin() - a.origin;
        auto reachOfB = [&](const btVector3& axis) {
            btScalar rb = 0;
            for (int i = 0; i < 3; ++i) rb += hb[i] * std::fabs(bx[i].dot(axis));
            return rb;
        };
        auto apart = [&](const btVector3& axis) {
            const btScalar len2 = axis.length2();
            if (len2 < btScalar(1e-10)) return false;  // parallel edges: a face axis decides
            btScalar ra = 0;
            for (int i = 0; i < 3; ++i) ra += a.half[i] * std::fabs(a.axes[i].dot(axis));
            return std::fabs(d.dot(axis)) > ra + reachOfB(axis) + margin * std::sqrt(len2);
        };
        for (int i = 0; i < 3; ++i) {
            const btVector3& axis = a.axes[i];
            if (!a.flat[i] && std::fabs(d.dot(axis)) > a.reach[i] + reachOfB(axis) + a.room[i])
                return false;
            if (apart(bx[i])) return false;
        }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (apart(a.axes[i].cross(bx[j]))) return false;
        return true;
    }

    // Bodies resting on one that goes away or jumps must not keep floating asleep: everything
    // that touches it wakes (parked ones turn dynamic again). Boxes are tested as boxes: in a
    // heap of turned tiles the bounds of a tile reach many it does not touch.
    void WakeTouching(const btCollisionObject* o) {
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        if (!proxy) return;
        struct Near : btBroadphaseAabbCallback {
            std::vector<int>* found;
            const std::vector<BodySlot>* bodies;
            const btBroadphaseProxy* self;
            bool box;
            btTransform frame;
            btVector3 half;
            WakeBox wakeBox;
            bool wakeBoxMade = false;  // made at the first box it is tested against
            bool process(const btBroadphaseProxy* p) override {
                if (p == self) return true;
                auto* other = static_cast<btCollisionObject*>(p->m_clientObject);
                // Only what waking would change is tested: not a wall or the floor, nor a body
                // awake with its rest count at zero (waking it again changes nothing).
                const int i = other->getUserIndex();
                if (i < 0 || static_cast<size_t>(i) >= bodies->size()) return true;
                const BodySlot& s = (*bodies)[static_cast<size_t>(i)];
                if (!s.alive || !IsDynamic(s.desc)) return true;
                if (!s.parked && other->getActivationState() == ACTIVE_TAG &&
                    other->getDeactivationTime() == 0)
                    return true;
                btTransform otherFrame;
                btVector3 otherHalf;
                if (box && AsBox(other, otherFrame, otherHalf)) {
                    if (!wakeBoxMade) wakeBox = MakeWakeBox(frame, half, kWakeMargin);
                    wakeBoxMade = true;
                    if (!BoxesWithin(wakeBox, otherFrame, otherHalf, kWakeMargin)) return true;
                }
                found->push_back(other->getUserIndex());
                return true;
            }
        } near;
        std::vector<int>& found = nearScratch;
        found.clear();
        near.found = &found;
        near.bodies = &bodies;
        near.self = proxy;
        near.box = AsBox(o, near.frame, near.half);
        const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
        broadphase.aabbTest(proxy->m_aabbMin - margin, proxy->m_aabbMax + margin, near);
        // Waking pairs bodies up through the broadphase: walk a copy, not the tree.
        for (int i : found) {
            if (i < 0 || static_cast<size_t>(i) >= bodies.size()) continue;
            BodySlot& s = bodies[i];
            if (!s.alive || !IsDynamic(s.desc)) continue;
            if (s.parked)
                Unpark(s);
            else
                s.body->activate(true);
        }
    }

    static constexpr float kWakeMargin = 0.02f;

    void Park(BodySlot& s) {
        HoldStill(s);
        DropStillPairs(s);
    }

    void HoldStill(BodySlot& s) {
        btRigidBody* b = s.body.get();
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setMassProps(0, btVector3(0, 0, 0));  // static to the solver and the islands
        b->updateInertiaTensor();
        b->forceActivationState(ISLAND_SLEEPING);
        s.parked = true;
        s.restedHeld = false;
        s.still = 0;
        SetMover(s, false);
    }

    // A parked body's pairs with static or parked ones would only be walked each step for
    // nothing (neither side moves): they go, and those in touch are kept in `resting`.
    void DropStillPairs(BodySlot& s) {
        btBroadphaseProxy* proxy = s.body->getBroadphaseHandle();
        if (!proxy) return;
        struct Near : btBroadphaseAabbCallback {
            std::vector<btBroadphaseProxy*>* found;
            const btBroadphaseProxy* self;
            bool process(const btBroadphaseProxy* p) override {
                if (p != self) found->push_back(const_cast<btBroadphaseProxy*>(p));
                return true;
            }
        } near;
        proxyScratch.clear();
        near.found = &proxyScratch;
        near.self = proxy;
        // Pairs form between the broadphase's enlarged bounds: reach past the body's own.
        const btVector3 reach(0.1f, 0.1f, 0.1f);
        broadphase.aabbTest(proxy->m_aabbMin - reach, proxy->m_aabbMax + reach, near);
        btOverlappingPairCache* cache = world.getPairCache();
        const BodyId self = IdOf(s.body.get());
        for (btBroadphaseProxy* other : proxyScratch) {
            auto* o = static_cast<const btCollisionObject*>(other->m_clientObject);
            if (!o->isStaticObject()) continue;  // kinematic and dynamic partners still move
            btBroadphasePair* pair = cache->findPair(proxy, other);
            if (!pair) continue;
            bool touch = false;
            if (pair->m_algorithm) {
                manifoldScratch.resize(0);
                pair->m_algorithm->getAllContactManifolds(manifoldScratch);
                for (int i = 0; i < manifoldScratch.size(); ++i)
                    touch = touch || manifoldScratch[i]->getNumContacts() > 0;
            }
            const BodyId id = IdOf(o);
            if (touch && id) {
                PairKey k{self, id, s.desc.trigger || bodies[id.index].desc.trigger};
                if (k.b.index < k.a.index) std::swap(k.a, k.b);
                resting.insert(std::lower_bound(resting.begin(), resting.end(), k), k);
                ++bodies[k.a.index].restingPairs;
                ++bodies[k.b.index].restingPairs;
            }
            cache->removeOverlappingPair(proxy, other, &dispatcher);
        }
    }

    // Most bodies that move or change rest on nothing kept, so the list is walked only for one
    // that does: it holds every resting touch of a pile.
    void ForgetResting(BodySlot& s) {
        if (s.restingPairs == 0) return;
        const uint32_t index = static_cast<uint32_t>(s.body->getUserIndex());
        std::erase_if(resting, [&](const PairKey& k) {
            if (k.a.index != index && k.b.index != index) return false;
            --bodies[k.a.index == index ? k.b.index : k.a.index].restingPairs;
            return true;
        });
        s.restingPairs = 0;
    }

    void Unpark(BodySlot& s) {
        if (!s.parked) return;
        s.parked = false;
        s.still = 0;
        SetMover(s, true);
        ForgetResting(s);  // its pairs come back below and report touch from the next step
        btRigidBody* b = s.body.get();
        btVector3 inertia(0, 0, 0);
        b->getCollisionShape()->calculateLocalInertia(s.desc.mass, inertia);
        b->setMassProps(s.desc.mass, inertia);
        b->updateInertiaTensor();
        ApplyMaterial(s);
        b->forceActivationState(ACTIVE_TAG);
        b->setDeactivationTime(0);
        // Pairs with other parked or static bodies were refused while both stood still (or
        // never formed, for a body parked on arrival): make them now, or it falls through.
        btBroadphaseProxy* proxy = b->getBroadphaseHandle();
        if (!proxy) return;
        struct Pairer : btBroadphaseAabbCallback {
            btOverlappingPairCache* cache;
            btBroadphaseProxy* self;
            bool process(const btBroadphaseProxy* p) override {
                if (p != self) cache->addOverlappingPair(self, const_cast<btBroadphaseProxy*>(p));
                return true;
            }
        } pairer;
        pairer.cache = world.getPairCache();
        pairer.self = proxy;
        broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, pairer);
    }

    // After a step: bodies slow for long enough park; parked bodies touched by something in
    // motion turn dynamic again, so a falling tile wakes what it lands on and that in turn.
    void Settle(float dt) {
        if (!(settle.time > 0)) return;
        const float lin2 = settle.linearSpeed * settle.linearSpeed;
        const float ang2 = settle.angularSpeed * settle.angularSpeed;
        const float wakeLin = std::max(settle.wakeLinearSpeed, settle.linearSpeed);
        const float wakeAng = std::max(settle.wakeAngularSpeed, settle.angularSpeed);
        const float wakeLin2 = wakeLin * wakeLin, wakeAng2 = wakeAng * wakeAng;
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            if (m->getNumContacts() == 0) continue;
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            BodySlot* s0 = SlotFor(o0);
            BodySlot* s1 = SlotFor(o1);
            if (!s0 || !s1 || s0->parked == s1->parked) continue;
            // A trigger pushes nothing, so passing through a heap wakes none of it.
            if (s0->desc.trigger || s1->desc.trigger) continue;
            BodySlot* parked = s0->parked ? s0 : s1;
            const btCollisionObject* mover = s0->parked ? o1 : o0;
            const BodySlot* moverSlot = s0->parked ? s1 : s0;
            if (Moving(mover, wakeLin2, wakeAng2) ||
                (moverSlot->lastLin2 >= wakeLin2 || moverSlot->lastAng2 >= wakeAng2))
                Unpark(*parked);
        }
        for (auto& s : bodies) {
            s.lastLin2 = s.lastAng2 = 0;
            if (!s.alive || s.parked || !IsDynamic(s.desc)) continue;
            btRigidBody* b = s.body.get();
            if (!b->isActive()) {
                s.still = 0;
                continue;
            }
            s.lastLin2 = b->getLinearVelocity().length2();
            s.lastAng2 = b->getAngularVelocity().length2();
            if (b->getNumConstraintRefs() > 0 || s.desc.trigger) {
                s.still = 0;
                continue;
            }
            if (s.lastLin2 < lin2 && s.lastAng2 < ang2) {
                s.still += dt;
                if (s.still >= settle.time) {
                    Park(s);
                    s.restedHeld = Held(s.desc);
                }
            } else {
                s.still = 0;
            }
        }
    }

    static bool Moving(const btCollisionObject* o, float lin2, float ang2) {
        if (o->isStaticObject()) return false;
        const btRigidBody* b = btRigidBody::upcast(o);
        if (!b) return false;
        if (b->isKinematicObject())
            return b->getInterpolationLinearVelocity().length2() >= lin2 ||
                   b->getInterpolationAngularVelocity().length2() >= ang2;
        return b->isActive() && (b->getLinearVelocity().length2() >= lin2 ||
                                 b->getAngularVelocity().length2() >= ang2);
    }

    BodySlot* SlotFor(const btCollisionObject* o) {
        int i = o ? o->getUserIndex() : -1;
        if (i < 0 || static_cast<size_t>(i) >= bodies.size() || !bodies[i].alive) return nullptr;
        return &bodies[i];
    }

    // A new shape: out of the world and back in with it.
    void Reshape(BodySlot& s, const ShapeDesc& shape) {
        Detach(s);
        auto built = BuildShape(shape);
        s.body->setCollisionShape(built->shape.get());
        s.shape = std::move(built);  // the old shape goes only after the body lets go of it
        s.desc.shape = shape;
        s.desc.shape.vertices.clear();
        s.desc.shape.indices.clear();
        Attach(s);
    }

    // A teleport; `wake`: first wakes what the body touches where it stands.
    void Place(BodySlot& s, Vec3 position, Quat rotation, bool wake) {
        btRigidBody* b = s.body.get();
        // Nothing rests on a trigger: one moved by hand through a heap leaves it asleep.
        if (wake && !s.desc.trigger) WakeTouching(b);
        btTransform t(ToBt(rotation.Normalized()), ToBt(position));
        b->setWorldTransform(t);
        // A teleport, not a move: a kinematic body must not derive a velocity from the jump.
        b->setInterpolationWorldTransform(t);
        b->setInterpolationLinearVelocity(btVector3(0, 0, 0));
        b->setInterpolationAngularVelocity(btVector3(0, 0, 0));
        world.updateSingleAabb(b);
        if (IsDynamic(s.desc)) {
            Unpark(s);
            b->activate(true);
        } else if (!b->isStaticObject()) {
            b->activate(true);
        }
    }

    // Re-inserts a body so the broadphase re-filters its pairs.
    void Reattach(BodySlot& s) {
        Detach(s);
        Attach(s);
    }

    void ForgetPairs(BodyId id) {
        std::erase_if(touching, [&](const PairKey& k) { return k.a == id || k.b == id; });
    }

    void ApplyDrag(float dt) {
        for (auto& s : bodies) {
            if (!s.alive || !IsDynamic(s.desc) || !s.body->isActive()) continue;
            btRigidBody* b = s.body.get();
            if (s.desc.linearDrag > 0)
                b->setLinearVelocity(b->getLinearVelocity() *
                                     (1.0f / (1.0f + s.desc.linearDrag * dt)));
            if (s.desc.angularDrag > 0)
                b->setAngularVelocity(b->getAngularVelocity() *
                                      (1.0f / (1.0f + s.desc.angularDrag * dt)));
        }
    }

    void CollectContacts() {
        std::vector<PairKey>& now = scratch;
        now.clear();
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            if (m->getNumContacts() == 0) continue;
            BodyId a = IdOf(m->getBody0()), b = IdOf(m->getBody1());
            if (!a || !b) continue;
            if (b.index < a.index) std::swap(a, b);
            bool trig = bodies[a.index].desc.trigger || bodies[b.index].desc.trigger;
            now.push_back({a, b, trig});
        }
        std::sort(now.begin(), now.end());
        merged.clear();
        std::merge(now.begin(), now.end(), resting.begin(), resting.end(),
                   std::back_inserter(merged));
        std::swap(now, merged);
        now.erase(std::unique(now.begin(), now.end(),
                              [](const PairKey& x, const PairKey& y) { return x.Same(y); }),
                  now.end());
        // Merge the sorted old and new sets: only old = exit, both = stay, only new = enter.
        size_t i = 0, j = 0;
        while (i < touching.size() || j < now.size()) {
            if (j == now.size() || (i < touching.size() && touching[i] < now[j])) {
                events.push_back(
                    {touching[i].a, touching[i].b, ContactPhase::Exit, touching[i].trigger});
                ++i;
            } else if (i == touching.size() || now[j] < touching[i]) {
                events.push_back({now[j].a, now[j].b, ContactPhase::Enter, now[j].trigger});
                ++j;
            } else {
                const PairKey& k = now[j];
                // A slot reused by a new body is a different pair.
                if (touching[i].Same(k)) {
                    events.push_back({k.a, k.b, ContactPhase::Stay, k.trigger});
                } else {
                    events.push_back(
                        {touching[i].a, touching[i].b, ContactPhase::Exit, touching[i].trigger});
                    events.push_back({k.a, k.b, ContactPhase::Enter, k.trigger});
                }
                ++i;
                ++j;
            }
        }
        std::swap(touching, now);
    }

    // Ray length to use: the asked distance, but never past the bounds of everything in the
    // world, so an infinite distance keeps the hit fraction precise.
    float CastLength(Vec3 origin, float maxDistance, float pad) const {
        btVector3 lo, hi;
        broadphase.getBroadphaseAabb(lo, hi);
        float far = 0;
        for (int c = 0; c < 8; ++c) {
            btVector3 corner((c & 1) ? hi.x() : lo.x(), (c & 2) ? hi.y() : lo.y(),
                             (c & 4) ? hi.z() : lo.z());
            far = std::max(far, (corner - ToBt(origin)).length());
        }
        return std::min(maxDistance, far + pad + 1.0f);
    }

    // Query callbacks: each sees only bodies on its mask, and triggers only when asked.
    struct Filtered {
        const Impl* impl;
        LayerMask mask;
        bool triggers;
        bool Accepts(btBroadphaseProxy* p) const {
            return impl->Passes(static_cast<const btCollisionObject*>(p->m_clientObject), mask,
                                triggers);
        }
    };

    // The entry of a ray into a box of half extents `half` standing in `frame`, by slabs: the
    // exact distance, where the library's general convex cast is approximate near edges and by
    // its collision margin. A ray that starts inside the box does not hit it.
    static bool RayBox(const btTransform& frame, const btVector3& half, const btVector3& from,
                       const btVector3& dir, btScalar maxT, btScalar& t, btVector3& normal) {
        const btTransform inv = frame.inverse();
        const btVector3 o = inv(from), d = inv.getBasis() * dir;
        btScalar lo = -BT_LARGE_FLOAT, hi = BT_LARGE_FLOAT, sign = 0;
        int axis = -1;
        for (int a = 0; a < 3; ++a) {
            if (std::fabs(d[a]) < btScalar(1e-12)) {
                if (std::fabs(o[a]) > half[a]) return false;
                continue;
            }
            btScalar t0 = (-half[a] - o[a]) / d[a], t1 = (half[a] - o[a]) / d[a], s = -1;
            if (t0 > t1) std::swap(t0, t1), s = 1;
            if (t0 > lo) lo = t0, axis = a, sign = s;
            hi = std::min(hi, t1);
            if (lo > hi) return false;
        }
        if (axis < 0 || lo < 0 || lo > maxT) return false;
        btVector3 n(0, 0, 0);
        n[axis] = sign;
        t = lo;
        normal = frame.getBasis() * n;
        return true;
    }

    // The box a shape is, alone or as the one child of an offset, in world space; false for
    // any other shape. Queries test boxes exactly and cheaply here instead of through the
    // library's general convex algorithms.
    static bool AsBox(const btCollisionObject* o, btTransform& frame, btVector3& half) {
        const btCollisionShape* shape = o->getCollisionShape();
        frame = o->getWorldTransform();
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            const auto* c = static_cast<const btCompoundShape*>(shape);
            if (c->getNumChildShapes() != 1 ||
                c->getChildShape(0)->getShapeType() != BOX_SHAPE_PROXYTYPE)
                return false;
            frame = frame * c->getChildTransform(0);
            shape = c->getChildShape(0);
        }
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
        half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        return true;
    }

    // Whether a sphere reaches into (or just touches) a box: the box's nearest point to the
    // centre lies within the radius.
    static bool SphereTouchesBox(const btTransform& frame, const btVector3& half,
                                 const btVector3& center, btScalar radius) {
        const btVector3 c = frame.invXform(center);
        btScalar d2 = 0;
        for (int a = 0; a < 3; ++a) {
            const btScalar out = std::fabs(c[a]) - half[a];
            if (out > 0) d2 += out * out;
        }
        return d2 <= radius * radius;
    }

    // The nearest hit along a ray: boxes (alone or under an offset) by RayBox, any other shape
    // by the library's test of that one object; only the broadphase's candidates are tried.
    struct NearestRay : btBroadphaseRayCallback {
        const Impl* impl;
        Filtered filter;
        btVector3 from, to, dir;
        btScalar best;
        const btCollisionObject* object = nullptr;
        btVector3 normal{0, 1, 0};

        NearestRay(const Filtered& f, const btVector3& a, const btVector3& b)
            : impl(f.impl),
              filter(f),
              from(a),
              to(b),
              dir((b - a).normalized()),
              best((b - a).length()) {
            for (int i = 0; i < 3; ++i) {
                m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0;
            }
            m_lambda_max = best;
        }

        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (!impl->Passes(o, filter.mask, filter.triggers)) return true;
            btTransform frame;
            btVector3 half;
            if (AsBox(o, frame, half)) {
                btScalar t = 0;
                btVector3 n;
                if (RayBox(frame, half, from, dir, best, t, n)) best = t, object = o, normal = n;
                return true;
            }
            btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
            a.setOrigin(from);
            b.setOrigin(to);
            btCollisionWorld::ClosestRayResultCallback single(from, to);
            btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(o),
                                            o->getCollisionShape(), o->getWorldTransform(), single);
            const btScalar t = single.m_closestHitFraction * (to - from).length();
            if (single.hasHit() && t < best) best = t, object = o, normal = single.m_hitNormalWorld;
            return true;
        }
    };

    // The broadphase's own ray walk over its two trees, in its order, except that a subtree
    // whose bounds the ray enters beyond the nearest hit so far (with room for rounding) is left
    // out: nothing in it could be taken, so the same hit comes out. The library's walk takes the
    // ray's length once and looks at everything along it.
    void NearestRayWalk(NearestRay& cb) const {
        constexpr btScalar kRoom = 1e-3f, kRelativeRoom = 1e-4f;
        for (const btDbvt& set : broadphase.m_sets) {
            if (!set.m_root) continue;
            rayStack.clear();
            rayStack.push_back(set.m_root);
            while (!rayStack.empty()) {
                const btDbvtNode* node = rayStack.back();
                rayStack.pop_back();
                const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
                const btScalar reach =
                    std::min(cb.m_lambda_max, cb.best + kRoom + cb.best * kRelativeRoom);
                btScalar tmin = 1;
                if (!btRayAabb2(cb.from, cb.m_rayDirectionInverse, cb.m_signs, bounds, tmin, 0,
                                reach))
                    continue;
                if (node->isinternal()) {
                    rayStack.push_back(node->childs[0]);
                    rayStack.push_back(node->childs[1]);
                } else {
                    cb.process(static_cast<const btBroadphaseProxy*>(node->data));
                }
            }
        }
    }

    struct AllRays : btCollisionWorld::RayResultCallback, Filtered {
        btVector3 from, to;
        float length;
        std::map<int, RaycastHit> nearest;  // per slot: a mesh reports every triangle it hits
        AllRays(const Filtered& f, const btVector3& a, const btVector3& b, float len)
            : RayResultCallback(), Filtered(f), from(a), to(b), length(len) {}
        bool needsCollision(btBroadphaseProxy* p) const override { return Accepts(p); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            const btCollisionObject* o = r.m_collisionObject;
            btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                        : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            float distance = r.m_hitFraction * length;
            auto [it, fresh] = nearest.try_emplace(o->getUserIndex());
            if (fresh || distance < it->second.distance) {
                btVector3 point;
                point.setInterpolate3(from, to, r.m_hitFraction);
                it->second = {impl->IdOf(o), FromBt(point), FromBt(n).Normalized(), distance};
            }
            m_collisionObject = o;
            return m_closestHitFraction;  // keep the whole ray
        }
    };

    struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback, Filtered {
        ClosestSweep(const Filtered& f, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), Filtered(f) {}
        bool needsCollision(btBroadphaseProxy* p) const override { return Accepts(p); }
    };

    // Bodies a sphere overlaps among the broadphase's candidates: boxes by SphereTouchesBox,
    // any other shape by the library's contact test of that one pair.
    struct Overlaps : btBroadphaseAabbCallback, btCollisionWorld::ContactResultCallback, Filtered {
        btCollisionWorld* world;
        btCollisionObject* probe;
        btVector3 center;
        btScalar radius;
        std::vector<int>& found;
        Overlaps(const Filtered& f, btCollisionWorld* w, btCollisionObject* p, btScalar r,
                 std::vector<int>& into)
            : ContactResultCallback(),
              Filtered(f),
              world(w),
              probe(p),
              center(p->getWorldTransform().getOrigin()),
              radius(r),
              found(into) {
            found.clear();
        }
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!impl->Passes(o, mask, triggers)) return true;
            btTransform frame;
            btVector3 half;
            if (AsBox(o, frame, half)) {
                if (SphereTouchesBox(frame, half, center, radius))
                    found.push_back(o->getUserIndex());
                return true;
            }
            world->contactPairTest(probe, o, *this);
            return true;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // Points within the contact margin are near misses; only real overlap counts.
            if (cp.getDistance() > 0) return 0;
            const btCollisionObject* o = w0->getCollisionObject() == probe
                                             ? w1->getCollisionObject()
                                             : w0->getCollisionObject();
            found.push_back(o->getUserIndex());
            return 0;
        }
    };

    void DestroyJointSlot(uint32_t index) {
        JointSlot& j = joints[index];
        world.removeConstraint(j.constraint.get());
        for (BodyId id : {j.a, j.b})
            if (BodySlot* s = Find(id)) s->body->activate(true);
        j.constraint.reset();
        j.alive = false;
        freeJoints.push_back(index);
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    if (desc.layer < 0 || desc.layer >= kLayerCount) {
        Log::Error(kTag, "CreateBody: layer ", desc.layer, " is outside 0..31");
        return {};
    }
    if (!(desc.mass >= 0) || !std::isfinite(desc.mass)) {
        Log::Error(kTag, "CreateBody: mass ", desc.mass, " is invalid");
        return {};
    }
    if (!Finite(desc.position)) {
        Log::Error(kTag, "CreateBody: position is not finite");
        return {};
    }
    if (std::string why = CheckShape(desc.shape, Impl::IsDynamic(desc)); !why.empty()) {
        Log::Error(kTag, "CreateBody: ", why);
        return {};
    }
    uint32_t index;
    if (!impl_->freeBodies.empty()) {
        index = impl_->freeBodies.back();
        impl_->freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    Impl::BodySlot& s = impl_->bodies[index];
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    s.alive = true;
    // A box left by the slot's last body serves again when it has the same size: pooled tiles
    // leave and rejoin the world all the time.
    bool sameBox = s.shape && s.desc.shape.type == ShapeType::Box &&
                   desc.shape.type == ShapeType::Box &&
                   s.desc.shape.halfExtents == desc.shape.halfExtents &&
                   s.desc.shape.center == desc.shape.center;
    s.desc = desc;
    if (!sameBox) s.shape = BuildShape(desc.shape);
    s.desc.shape.vertices.clear();
    s.desc.shape.indices.clear();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.shape->shape.get());
    info.m_startWorldTransform = btTransform(ToBt(desc.rotation.Normalized()), ToBt(desc.position));
    if (s.body) {
        // Made afresh in the last body's memory: exactly the state of a new one.
        s.body->~btRigidBody();
        ::new (static_cast<void*>(s.body.get())) btRigidBody(info);
    } else {
        s.body = std::make_unique<btRigidBody>(info);
    }
    s.body->setUserIndex(static_cast<int>(index));
    const bool dynamic = Impl::IsDynamic(desc);
    impl_->Attach(s, desc.asleep && dynamic && !desc.trigger);
    const BodyId id{index, s.generation};
    if (desc.asleep && dynamic && desc.trigger) Sleep(id);  // a trigger sleeps the Bullet way
    return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s) return;
    for (uint32_t i = 0; i < impl_->joints.size(); ++i) {
        const Impl::JointSlot& j = impl_->joints[i];
        if (j.alive && (j.a == id || j.b == id)) impl_->DestroyJointSlot(i);
    }
    impl_->Detach(*s);
    impl_->ForgetPairs(id);
    // The body's memory and a box shape stay with the slot for its next body (CreateBody);
    // meshes and hulls may be large and go now.
    if (s->desc.shape.type != ShapeType::Box) s->shape.reset();
    s->alive = false;
    impl_->freeBodies.push_back(id.index);
}

bool PhysicsWorld::IsValid(BodyId id) const { return impl_->Find(id) != nullptr; }

size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size() - impl_->freeBodies.size(); }

bool PhysicsWorld::SetShape(BodyId id, const ShapeDesc& shape) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s) return false;
    if (std::string why = CheckShape(shape, Impl::IsDynamic(s->desc)); !why.empty()) {
        Log::Error(kTag, "SetShape: ", why);
        return false;
    }
    impl_->Reshape(*s, shape);
    return true;
}

bool PhysicsWorld::SetShapeAndPose(BodyId id, const ShapeDesc& shape, Vec3 position,
                                   Quat rotation) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s) return false;
    if (std::string why = CheckShape(shape, Impl::IsDynamic(s->desc)); !why.empty()) {
        Log::Error(kTag, "SetShape: ", why);
        return false;
    }
    // The taking out wakes what the old box touched, where it stood (as Detach decides).
    btRigidBody* b = s->body.get();
    const bool woke = !(b->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    btTransform oldFrame;
    btVector3 oldHalf;
    const btBroadphaseProxy* proxy = b->getBroadphaseHandle();
    const bool oldBox = woke && proxy && Impl::AsBox(b, oldFrame, oldHalf);
    const btVector3 oldMin = proxy ? proxy->m_aabbMin : btVector3(0, 0, 0),
                    oldMax = proxy ? proxy->m_aabbMax : btVector3(0, 0, 0);
    impl_->Reshape(*s, shape);
    if (!Finite(position)) {
        Log::Error(kTag, "SetPose: position is not finite");
        return true;
    }
    // The pose's wake, still at the old pose, looks at a subset of what the taking out looked
    // at and woke when the new box and its bounds lie inside the old ones: every body it would
    // find is awake already, and waking it again changes nothing.
    bool covered = false;
    btTransform newFrame;
    btVector3 newHalf;
    proxy = b->getBroadphaseHandle();
    if (oldBox && proxy && !s->desc.trigger && Impl::AsBox(b, newFrame, newHalf) &&
        newFrame.getBasis() == oldFrame.getBasis()) {
        const btVector3 d = oldFrame.invXform(newFrame.getOrigin());
        covered = true;
        for (int a = 0; a < 3; ++a)
            covered = covered && std::fabs(d[a]) + newHalf[a] <= oldHalf[a] &&
                      proxy->m_aabbMin[a] >= oldMin[a] && proxy->m_aabbMax[a] <= oldMax[a];
    }
    impl_->Place(*s, position, rotation, !covered);
    return true;
}

bool PhysicsWorld::SetMass(BodyId id, float mass) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s) return false;
    if (!(mass >= 0) || !std::isfinite(mass)) {
        Log::Error(kTag, "SetMass: mass ", mass, " is invalid");
        return false;
    }
    if (mass > 0 && !s->desc.kinematic && s->desc.shape.type == ShapeType::TriangleMesh) {
        Log::Error(kTag, "SetMass: a triangle mesh can only be static or kinematic");
        return false;
    }
    s->desc.mass = mass;
    impl_->Reattach(*s);
    return true;
}

bool PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s) return false;
    if (!kinematic && s->desc.mass > 0 && s->desc.shape.type == ShapeType::TriangleMesh) {
        Log::Error(kTag, "SetKinematic: a triangle mesh can only be static or kinematic");
        return false;
    }
    s->desc.kinematic = kinematic;
    impl_->Reattach(*s);
    return true;
}

void PhysicsWorld::SetTrigger(BodyId id, bool trigger) {
    if (Impl::BodySlot* s = impl_->Find(id)) {
        s->desc.trigger = trigger;
        impl_->Reattach(*s);
    }
}

bool PhysicsWorld::SetLayer(BodyId id, int layer) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s) return false;
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error(kTag, "SetLayer: layer ", layer, " is outside 0..31");
        return false;
    }
    s->desc.layer = layer;
    impl_->Reattach(*s);
    return true;
}

int PhysicsWorld::GetLayer(BodyId id) const {
    const Impl::BodySlot* s = impl_->Find(id);
    return s ? s->desc.layer : -1;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool on) {
    if (Impl::BodySlot* s = impl_->Find(id)) {
        if (s->desc.useGravity == on) return;
        s->desc.useGravity = on;
        impl_->Unpark(*s);
        impl_->ApplyMaterial(*s);
        s->body->activate();
    }
}

void PhysicsWorld::SetDrag(BodyId id, float linear, float angular) {
    if (Impl::BodySlot* s = impl_->Find(id)) {
        s->desc.linearDrag = std::max(0.0f, linear);
        s->desc.angularDrag = std::max(0.0f, angular);
    }
}

void PhysicsWorld::SetFreeze(BodyId id, AxisLock position, AxisLock rotation) {
    if (Impl::BodySlot* s = impl_->Find(id)) {
        const bool changed =
            !(s->desc.freezePosition == position) || !(s->desc.freezeRotation == rotation);
        // A body held by its locks is still, so it may have come to rest while held: freed, it
        // must move again, or it stays hanging where it was held. Awake, it starts its count to
        // rest again.
        const bool asleep = s->parked || s->body->getActivationState() == ISLAND_SLEEPING;
        const bool wake = changed && Impl::IsDynamic(s->desc) && (!asleep || Impl::RestedHeld(*s));
        s->desc.freezePosition = position;
        s->desc.freezeRotation = rotation;
        if (wake) {
            impl_->Unpark(*s);
            s->still = 0;
            s->body->activate(true);
        }
        impl_->ApplyMaterial(*s);
        btRigidBody* b = s->body.get();
        b->setLinearVelocity(b->getLinearVelocity() * Factor(position));
        b->setAngularVelocity(b->getAngularVelocity() * Factor(rotation));
    }
}

void PhysicsWorld::SetFriction(BodyId id, float friction) {
    if (Impl::BodySlot* s = impl_->Find(id)) {
        s->desc.friction = friction;
        s->body->setFriction(friction);
    }
}

void PhysicsWorld::SetRestitution(BodyId id, float restitution) {
    if (Impl::BodySlot* s = impl_->Find(id)) {
        s->desc.restitution = restitution;
        s->body->setRestitution(restitution);
    }
}

void PhysicsWorld::SetUserData(BodyId id, uint64_t data) {
    if (Impl::BodySlot* s = impl_->Find(id)) s->desc.userData = data;
}

uint64_t PhysicsWorld::GetUserData(BodyId id) const {
    const Impl::BodySlot* s = impl_->Find(id);
    return s ? s->desc.userData : 0;
}

void PhysicsWorld::SetPose(BodyId id, Vec3 position, Quat rotation) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s) return;
    if (!Finite(position)) {
        Log::Error(kTag, "SetPose: position is not finite");
        return;
    }
    impl_->Place(*s, position, rotation, true);
}

Pose PhysicsWorld::GetPose(BodyId id) const {
    const Impl::BodySlot* s = impl_->Find(id);
    if (!s) return {};
    const btTransform& t = s->body->getWorldTransform();
    return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}

void PhysicsWorld::SetVelocity(BodyId id, Vec3 v) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s || !Impl::IsDynamic(s->desc)) return;
    if (s->parked && v == Vec3{}) return;  // already so; a pile at rest stays asleep
    impl_->Unpark(*s);
    s->body->setLinearVelocity(ToBt(v) * s->body->getLinearFactor());
    s->body->activate(true);
}

Vec3 PhysicsWorld::GetVelocity(BodyId id) const {
    const Impl::BodySlot* s = impl_->Find(id);
    return s ? FromBt(s->body->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vec3 w) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s || !Impl::IsDynamic(s->desc)) return;
    if (s->parked && w == Vec3{}) return;
    impl_->Unpark(*s);
    s->body->setAngularVelocity(ToBt(w) * s->body->getAngularFactor());
    s->body->activate(true);
}

Vec3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const Impl::BodySlot* s = impl_->Find(id);
    return s ? FromBt(s->body->getAngularVelocity()) : Vec3{};
}

void PhysicsWorld::AddForce(BodyId id, Vec3 v, ForceMode mode) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s || !Impl::IsDynamic(s->desc)) return;
    impl_->Unpark(*s);
    btRigidBody* b = s->body.get();
    btVector3 f = ToBt(v);
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(f); break;
        case ForceMode::Acceleration: b->applyCentralForce(f * s->desc.mass); break;
        case ForceMode::Impulse: b->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
            break;
    }
    b->activate(true);
}

void PhysicsWorld::Sleep(BodyId id) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s || !Impl::IsDynamic(s->desc)) return;
    if (s->parked) {
        s->restedHeld = false;  // told it rests where it is
        return;
    }
    if (s->body->getNumConstraintRefs() > 0 || s->desc.trigger) {
        // A joint ties it to its partner's island: sleep the Bullet way.
        s->body->setLinearVelocity(btVector3(0, 0, 0));
        s->body->setAngularVelocity(btVector3(0, 0, 0));
        s->body->forceActivationState(ISLAND_SLEEPING);
        s->body->setDeactivationTime(0);
        return;
    }
    impl_->Park(*s);
}

void PhysicsWorld::WakeUp(BodyId id) {
    Impl::BodySlot* s = impl_->Find(id);
    if (!s || !Impl::IsDynamic(s->desc)) return;
    impl_->Unpark(*s);
    s->body->activate(true);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const Impl::BodySlot* s = impl_->Find(id);
    return s && Impl::IsDynamic(s->desc) &&
           (s->parked || s->body->getActivationState() == ISLAND_SLEEPING);
}

size_t PhysicsWorld::AwakeCount() const {
    size_t n = 0;
    for (const auto& s : impl_->bodies)
        n += s.alive && Impl::IsDynamic(s.desc) && !s.parked && s.body->isActive();
    return n;
}

JointId PhysicsWorld::CreateJoint(const JointDesc& d) {
    Impl::BodySlot* sa = impl_->Find(d.bodyA);
    Impl::BodySlot* sb = d.bodyB ? impl_->Find(d.bodyB) : nullptr;
    if (!sa || (d.bodyB && !sb)) {
        Log::Error(kTag, "CreateJoint: a body is stale");
        return {};
    }
    if (sa == sb) {
        Log::Error(kTag, "CreateJoint: a body cannot be joined to itself");
        return {};
    }
    impl_->Unpark(*sa);
    if (sb) impl_->Unpark(*sb);
    btRigidBody& a = *sa->body;
    btRigidBody& b = sb ? *sb->body : impl_->fixedBody;
    const btTransform ta = a.getWorldTransform();
    const btTransform tb = sb ? b.getWorldTransform() : btTransform::getIdentity();
    btVector3 pivotA = ToBt(d.anchor);
    btVector3 pivotB = d.connectedAnchor ? ToBt(*d.connectedAnchor) : tb.invXform(ta * pivotA);
    // Frames on A are aligned with A; on B they carry the current relative rotation, so a
    // fixed joint holds the pose the bodies have now.
    btTransform frameA(btQuaternion::getIdentity(), pivotA);
    btTransform frameB(tb.getRotation().inverse() * ta.getRotation(), pivotB);

    std::unique_ptr<btTypedConstraint> c;
    switch (d.type) {
        case JointType::Fixed: c = std::make_unique<btFixedConstraint>(a, b, frameA, frameB); break;
        case JointType::Hinge: {
            btVector3 axis = ToBt(d.axis.Normalized());
            if (axis.fuzzyZero()) axis = btVector3(1, 0, 0);
            btVector3 axisB = frameB.getBasis() * axis;
            c = std::make_unique<btHingeConstraint>(a, b, pivotA, pivotB, axis, axisB);
            break;
        }
        case JointType::Point:
            c = std::make_unique<btPoint2PointConstraint>(a, b, pivotA, pivotB);
            break;
        case JointType::Spring: {
            auto spring = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
            // Lower above upper leaves an axis free; the springs alone hold the anchors.
            spring->setLinearLowerLimit(btVector3(1, 1, 1));
            spring->setLinearUpperLimit(btVector3(-1, -1, -1));
            spring->setAngularLowerLimit(btVector3(1, 1, 1));
            spring->setAngularUpperLimit(btVector3(-1, -1, -1));
            for (int i = 0; i < 3; ++i) {
                spring->enableSpring(i, true);
                spring->setStiffness(i, std::max(0.0f, d.spring));
                spring->setDamping(i, std::max(0.0f, d.damper));
                spring->setEquilibriumPoint(i, 0);
            }
            c = std::move(spring);
            break;
        }
    }
    uint32_t index;
    if (!impl_->freeJoints.empty()) {
        index = impl_->freeJoints.back();
        impl_->freeJoints.pop_back();
    } else {
        index = static_cast<uint32_t>(impl_->joints.size());
        impl_->joints.emplace_back();
    }
    Impl::JointSlot& j = impl_->joints[index];
    j.generation = j.generation + 1 == 0 ? 1 : j.generation + 1;
    j.alive = true;
    j.a = d.bodyA;
    j.b = sb ? d.bodyB : BodyId{};
    j.constraint = std::move(c);
    impl_->world.addConstraint(j.constraint.get(), !d.enableCollision);
    a.activate(true);
    if (sb) b.activate(true);
    return {index, j.generation};
}

void PhysicsWorld::DestroyJoint(JointId id) {
    if (IsValid(id)) impl_->DestroyJointSlot(id.index);
}

bool PhysicsWorld::IsValid(JointId id) const {
    return id.generation != 0 && id.index < impl_->joints.size() && impl_->joints[id.index].alive &&
           impl_->joints[id.index].generation == id.generation;
}

void PhysicsWorld::SetGravity(Vec3 g) {
    impl_->gravity = g;
    impl_->world.setGravity(ToBt(g));
}

Vec3 PhysicsWorld::GetGravity() const { return impl_->gravity; }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::Error(kTag, "SetLayerCollision: layers ", a, ", ", b, " are outside 0..31");
        return;
    }
    if (GetLayerCollision(a, b) == collide) return;
    if (collide) {
        impl_->layerMatrix[a] |= 1u << b;
        impl_->layerMatrix[b] |= 1u << a;
    } else {
        impl_->layerMatrix[a] &= ~(1u << b);
        impl_->layerMatrix[b] &= ~(1u << a);
    }
    // Pairs were filtered when they formed; re-insert every body, in world order, so they are
    // filtered again under the new matrix.
    btCollisionObjectArray& objects = impl_->world.getCollisionObjectArray();
    std::vector<btCollisionObject*> order(objects.size());
    for (int i = 0; i < objects.size(); ++i) order[i] = objects[i];
    for (btCollisionObject* o : order) impl_->Detach(impl_->bodies[o->getUserIndex()]);
    for (btCollisionObject* o : order) impl_->Attach(impl_->bodies[o->getUserIndex()]);
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (impl_->layerMatrix[a] & (1u << b)) != 0;
}

void PhysicsWorld::Step(float fixedDelta) {
    if (!(fixedDelta > 0) || !std::isfinite(fixedDelta)) return;
    impl_->ApplyDrag(fixedDelta);
    // No substeps and no interpolation: one call, one step of exactly this length.
    impl_->world.stepSimulation(fixedDelta, 0, fixedDelta);
    impl_->CollectContacts();
    impl_->Settle(fixedDelta);
}

void PhysicsWorld::SetSettle(const SettleSettings& settings) {
    SettleSettings s = settings;
    s.linearSpeed = std::max(0.0f, std::isfinite(s.linearSpeed) ? s.linearSpeed : 0.0f);
    s.angularSpeed = std::max(0.0f, std::isfinite(s.angularSpeed) ? s.angularSpeed : 0.0f);
    s.time = std::max(0.0f, std::isfinite(s.time) ? s.time : 0.0f);
    s.wakeLinearSpeed = std::isfinite(s.wakeLinearSpeed) ? s.wakeLinearSpeed : 0.0f;
    s.wakeAngularSpeed = std::isfinite(s.wakeAngularSpeed) ? s.wakeAngularSpeed : 0.0f;
    impl_->settle = s;
}

SettleSettings PhysicsWorld::GetSettle() const { return impl_->settle; }

void PhysicsWorld::SetSolverIterations(int iterations) {
    impl_->world.getSolverInfo().m_numIterations = std::clamp(iterations, 1, 100);
}

int PhysicsWorld::GetSolverIterations() const {
    return impl_->world.getSolverInfo().m_numIterations;
}

namespace {
// Unit direction, or nothing for a zero or broken one.
std::optional<Vec3> CastDirection(Vec3 d, float maxDistance) {
    if (!Finite(d) || !(maxDistance > 0)) return std::nullopt;
    Vec3 n = d.Normalized();
    if (n == Vec3{}) return std::nullopt;
    return n;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                LayerMask mask, bool includeTriggers) const {
    auto dir = CastDirection(direction, maxDistance);
    if (!dir || !Finite(origin) || BodyCount() == 0) return std::nullopt;
    float length = impl_->CastLength(origin, maxDistance, 0);
    btVector3 from = ToBt(origin), to = ToBt(origin + *dir * length);
    Impl::NearestRay cb({impl_.get(), mask, includeTriggers}, from, to);
    impl_->NearestRayWalk(cb);
    if (!cb.object) return std::nullopt;
    return RaycastHit{impl_->IdOf(cb.object), FromBt(from + cb.dir * cb.best),
                      FromBt(cb.normal).Normalized(), cb.best};
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 LayerMask mask, bool includeTriggers) const {
    std::vector<RaycastHit> out;
    auto dir = CastDirection(direction, maxDistance);
    if (!dir || !Finite(origin) || BodyCount() == 0) return out;
    float length = impl_->CastLength(origin, maxDistance, 0);
    btVector3 from = ToBt(origin), to = ToBt(origin + *dir * length);
    Impl::AllRays cb({impl_.get(), mask, includeTriggers}, from, to, length);
    impl_->world.rayTest(from, to, cb);
    for (auto& [index, hit] : cb.nearest) out.push_back(hit);
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return out;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance, LayerMask mask,
                                                   bool includeTriggers) const {
    auto dir = CastDirection(direction, maxDistance);
    if (!dir || !Finite(origin) || !(radius > 0) || BodyCount() == 0) return std::nullopt;
    float length = impl_->CastLength(origin, maxDistance, radius);
    btSphereShape sphere(radius);
    btVector3 from = ToBt(origin), to = ToBt(origin + *dir * length);
    Impl::ClosestSweep cb({impl_.get(), mask, includeTriggers}, from, to);
    impl_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                 btTransform(btQuaternion::getIdentity(), to), cb);
    if (!cb.hasHit()) return std::nullopt;
    return RaycastHit{impl_->IdOf(cb.m_hitCollisionObject), FromBt(cb.m_hitPointWorld),
                      FromBt(cb.m_hitNormalWorld).Normalized(), cb.m_closestHitFraction * length};
}

std::vector<BodyId> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                bool includeTriggers) const {
    std::vector<BodyId> out;
    OverlapSphere(center, radius, out, mask, includeTriggers);
    return out;
}

void PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<BodyId>& out,
                                 LayerMask mask, bool includeTriggers) const {
    out.clear();
    if (!Finite(center) || !(radius > 0) || BodyCount() == 0) return;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Impl::Overlaps cb({impl_.get(), mask, includeTriggers}, &impl_->world, &probe, radius,
                      impl_->overlapScratch);
    const btVector3 reach(radius, radius, radius);
    impl_->broadphase.aabbTest(ToBt(center) - reach, ToBt(center) + reach, cb);
    std::sort(cb.found.begin(), cb.found.end());
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    for (int index : cb.found)
        out.push_back({static_cast<uint32_t>(index), impl_->bodies[index].generation});
}

std::vector<ContactPair> PhysicsWorld::TakeContactEvents() {
    std::vector<ContactPair> out;
    out.swap(impl_->events);
    impl_->events.reserve(out.size());  // about as many next step: a pile at rest reports each
    return out;
}

}  // namespace engine
