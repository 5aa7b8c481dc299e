// The world keeps only a few hundred contact pairs in its preallocated pools; a level's pile has
// well over a thousand. Pairs past the pools come from the heap and must behave the same.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

BodyDesc Box(Vec3 pos, float mass, Vec3 half) {
    BodyDesc d;
    d.shape = ShapeDesc::Box(half);
    d.position = pos;
    d.mass = mass;
    return d;
}

// A grid of side x side boxes dropped a little above the floor, apart from each other.
std::vector<BodyId> DropGrid(PhysicsWorld& w, int side) {
    std::vector<BodyId> ids;
    for (int i = 0; i < side * side; ++i) {
        const float x = 1.5f * static_cast<float>(i % side - side / 2);
        const float z = 1.5f * static_cast<float>(i / side - side / 2);
        ids.push_back(w.CreateBody(Box({x, 0.55f, z}, 1, {0.5f, 0.5f, 0.5f})));
    }
    return ids;
}

// The boxes whose contact with the floor began within `steps` steps.
std::set<uint32_t> Landed(PhysicsWorld& w, BodyId floor, int steps) {
    std::set<uint32_t> landed;
    for (int s = 0; s < steps; ++s) {
        w.Step(kDt);
        for (const ContactPair& p : w.TakeContactEvents()) {
            if (p.phase != ContactPhase::Enter) continue;
            EXPECT_TRUE(p.a == floor || p.b == floor) << "boxes set apart touched each other";
            landed.insert((p.a == floor ? p.b : p.a).index);
        }
    }
    return landed;
}

// 900 boxes on one floor: more pairs than the pools hold, twice over (the second set reuses what
// the first one freed, pooled and not).
TEST(PhysicsPools, EveryPairPastThePoolsTouchesAsThePooledOnesDo) {
    PhysicsWorld w;
    const BodyId floor = w.CreateBody(Box({0, -0.5f, 0}, 0, {40, 0.5f, 40}));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::vector<BodyId> boxes = DropGrid(w, 30);
        EXPECT_EQ(Landed(w, floor, 30).size(), boxes.size());
        for (BodyId id : boxes) {
            const Pose p = w.GetPose(id);
            EXPECT_NEAR(p.position.y, 0.5f, 0.02f) << id.index;  // resting on the floor
        }
        for (BodyId id : boxes) w.DestroyBody(id);
        w.Step(kDt);
        w.TakeContactEvents();
    }
}

}  // namespace
