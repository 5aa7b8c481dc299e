// The contact solver's own loop against the library's: the same scenes stepped by both must
// leave every body with the same velocities and poses after every step, bit for bit.
#include "engine/physics/ContactSolver.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string name;
    int boxes = 40;
    bool twoFrictionDirections = true;
    bool splitImpulse = true;
    float friction = 0.5f;
    float restitution = 0;
    btVector3 linearFactor{1, 1, 1};
    btVector3 angularFactor{1, 1, 1};
    bool heavyAndLight = false;    // every other box 50 times the mass of its neighbour
    bool kinematicPusher = false;  // a kinematic box driven through the heap
    bool joint = false;            // two boxes of the heap tied by a point joint
    // A chain of hinged pieces hung from a kinematic box into the falling heap, as the pour's
    // rig hangs; with `chainPasses` its hinges are solved in only that many passes a step.
    bool chain = false;
    int chainPasses = -1;
};

// A walled floor and a column of turned boxes dropped into it: they land on each other and
// slide into a heap, so contacts start, slide, rest and end within the recorded steps.
struct Scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    engine::ContactSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape tile{btVector3(0.5f, 0.18f, 0.5f)};
    btBoxShape floorShape{btVector3(3, 0.5f, 3)};
    btBoxShape wallShape{btVector3(0.25f, 2, 3)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    btBoxShape piece{btVector3(0.15f, 0.5f, 0.15f)};
    std::unique_ptr<btPoint2PointConstraint> joint;
    std::vector<std::unique_ptr<btHingeConstraint>> hinges;
    btRigidBody* pusher = nullptr;

    Scene(const Case& c, bool ownLoop) {
        solver.SetOwnLoop(ownLoop);
        solver.setRandSeed(0);
        world.setGravity(btVector3(0, -9.81f, 0));
        btContactSolverInfo& info = world.getSolverInfo();
        if (c.twoFrictionDirections) info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        info.m_splitImpulse = c.splitImpulse;
        Add(&floorShape, 0, btVector3(0, -0.5f, 0), btQuaternion::getIdentity(), c);
        for (float x : {-3.0f, 3.0f})
            Add(&wallShape, 0, btVector3(x, 2, 0), btQuaternion::getIdentity(), c);
        for (int i = 0; i < c.boxes; ++i) {
            const float mass = c.heavyAndLight && i % 2 ? 50.0f : 1.0f;
            const btVector3 at(0.3f * static_cast<float>(i % 3 - 1), 0.5f + 0.45f * i,
                               0.2f * static_cast<float>(i % 2));
            const btQuaternion turn(btVector3(0.3f, 1, 0.2f).normalized(), 0.37f * i);
            btRigidBody* b = Add(&tile, mass, at, turn, c);
            b->setLinearFactor(c.linearFactor);
            b->setAngularFactor(c.angularFactor);
        }
        if (c.kinematicPusher) {
            pusher = Add(&tile, 0, btVector3(-2.5f, 0.2f, 0), btQuaternion::getIdentity(), c);
            pusher->setCollisionFlags(pusher->getCollisionFlags() |
                                      btCollisionObject::CF_KINEMATIC_OBJECT);
            pusher->setActivationState(DISABLE_DEACTIVATION);
        }
        if (c.joint) {
            btRigidBody& a = *bodies[3];
            btRigidBody& b = *bodies[4];
            joint = std::make_unique<btPoint2PointConstraint>(a, b, btVector3(0, 0.3f, 0),
                                                              btVector3(0, -0.3f, 0));
            world.addConstraint(joint.get(), true);
        }
        if (c.chain) {
            btRigidBody* above =
                Add(&piece, 0, btVector3(0.1f, 7, 0), btQuaternion::getIdentity(), c);
            above->setCollisionFlags(above->getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            above->setActivationState(DISABLE_DEACTIVATION);
            for (int i = 1; i <= 5; ++i) {
                btRigidBody* p =
                    Add(&piece, 3, btVector3(0.1f, 7.0f - i, 0), btQuaternion::getIdentity(), c);
                p->setLinearVelocity(btVector3(1.5f, 0, 0.5f * i));
                p->setActivationState(DISABLE_DEACTIVATION);
                const btVector3 axis = i % 2 ? btVector3(1, 0, 0) : btVector3(0, 0, 1);
                hinges.push_back(std::make_unique<btHingeConstraint>(
                    *p, *above, btVector3(0, 0.5f, 0), btVector3(0, -0.5f, 0), axis, axis));
                hinges.back()->setOverrideNumSolverIterations(c.chainPasses);
                world.addConstraint(hinges.back().get(), true);
                above = p;
            }
        }
    }

    ~Scene() {
        if (joint) world.removeConstraint(joint.get());
        for (auto& h : hinges) world.removeConstraint(h.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }

    btRigidBody* Add(btCollisionShape* shape, float mass, const btVector3& at,
                     const btQuaternion& turn, const Case& c) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = btTransform(turn, at);
        info.m_friction = c.friction;
        info.m_restitution = c.restitution;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    void Step(int frame) {
        if (pusher) {
            btTransform t = pusher->getWorldTransform();
            t.setOrigin(btVector3(-2.5f + 0.02f * static_cast<float>(frame), 0.2f, 0));
            pusher->setWorldTransform(t);  // the library derives its velocity from the move
        }
        world.stepSimulation(1.0f / 60, 0, 1.0f / 60);
    }
};

bool Same(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

TEST(PhysicsSolver, OwnLoopGivesTheLibrarysVelocitiesAndPosesEveryStep) {
    const std::vector<Case> cases = {
        {.name = "heap, friction both ways, split impulse (the game's settings)"},
        {.name = "friction one way", .twoFrictionDirections = false},
        {.name = "no split impulse", .splitImpulse = false},
        {.name = "no friction, bouncy", .friction = 0, .restitution = 0.6f},
        {.name = "locked axes", .linearFactor = {1, 1, 0}, .angularFactor = {0, 1, 0}},
        {.name = "heavy on light", .heavyAndLight = true},
        {.name = "kinematic box pushed through", .kinematicPusher = true},
        {.name = "two boxes jointed", .joint = true},
        {.name = "a hinged chain swinging into the heap", .chain = true},
        {.name = "the chain's hinges in fewer passes", .chain = true, .chainPasses = 4},
    };
    constexpr int kSteps = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene library(c, false), own(c, true);
        int contactSteps = 0;
        for (int frame = 0; frame < kSteps; ++frame) {
            library.Step(frame);
            own.Step(frame);
            contactSteps += own.dispatcher.getNumManifolds() > 0;
            for (size_t i = 0; i < own.bodies.size(); ++i) {
                const btRigidBody& l = *library.bodies[i];
                const btRigidBody& o = *own.bodies[i];
                ASSERT_TRUE(Same(l.getLinearVelocity(), o.getLinearVelocity()))
                    << "body " << i << " at step " << frame;
                ASSERT_TRUE(Same(l.getAngularVelocity(), o.getAngularVelocity()))
                    << "body " << i << " at step " << frame;
                ASSERT_TRUE(
                    Same(l.getWorldTransform().getOrigin(), o.getWorldTransform().getOrigin()))
                    << "body " << i << " at step " << frame;
            }
        }
        EXPECT_GT(contactSteps, kSteps / 2);
        EXPECT_EQ(library.solver.OwnSteps(), 0);
        EXPECT_GT(own.solver.OwnSteps(), 0);
        EXPECT_EQ(own.solver.LibrarySteps(), 0);
        // The heap is a heap: boxes rest on boxes, not all on the floor.
        float top = 0;
        for (const auto& b : own.bodies)
            top = std::max(top, b->getWorldTransform().getOrigin().y());
        EXPECT_GT(top, 0.6f);
    }
}

}  // namespace
