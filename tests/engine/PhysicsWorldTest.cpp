#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 50;

BodyDesc Box(Vec3 pos, float mass = 0, int layer = 0, Vec3 half = {0.5f, 0.5f, 0.5f}) {
    BodyDesc d;
    d.shape = ShapeDesc::Box(half);
    d.position = pos;
    d.mass = mass;
    d.layer = layer;
    return d;
}

// A wide static slab whose top face is y = 0.
BodyId AddFloor(PhysicsWorld& w, int layer = 0) {
    return w.CreateBody(Box({0, -0.5f, 0}, 0, layer, {20, 0.5f, 20}));
}

void StepN(PhysicsWorld& w, int steps) {
    for (int i = 0; i < steps; ++i) w.Step(kDt);
}

void ExpectVecNear(Vec3 a, Vec3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Angle between two rotations, in degrees.
float AngleBetween(Quat a, Quat b) {
    float d = std::fabs(Quat::Dot(a.Normalized(), b.Normalized()));
    return 2 * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

// Turns logging on for one test and keeps the lines.
struct LogCapture {
    std::vector<std::string> lines;
    bool wasEnabled = Log::Enabled();
    LogCapture() {
        Log::SetEnabled(true);
        Log::SetSink([this](LogLevel, const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() {
        Log::SetSink({});
        Log::SetEnabled(wasEnabled);
    }
};

// --- ray casts ---------------------------------------------------------------------------

struct RayCase {
    const char* name;
    Vec3 origin;
    Vec3 dir;
    float maxDistance;
    LayerMask mask;
    int expected;  // index into the boxes below, -1 for a miss
    float distance;
    Vec3 normal;
};

TEST(PhysicsRaycast, HitsNearestBoxOnMaskWithinDistance) {
    PhysicsWorld w;
    // Along +x from the origin: a layer-2 box nearest, then two layer-1 boxes.
    std::vector<BodyId> boxes = {w.CreateBody(Box({5, 0, 0}, 0, 1)),
                                 w.CreateBody(Box({10, 0, 0}, 0, 1)),
                                 w.CreateBody(Box({3, 0, 0}, 0, 2))};
    const float inf = std::numeric_limits<float>::infinity();
    const RayCase cases[] = {
        {"nearest on layer 1", {0, 0, 0}, {1, 0, 0}, 20, 1u << 1, 0, 4.5f, {-1, 0, 0}},
        {"unnormalised direction", {0, 0, 0}, {7, 0, 0}, 20, 1u << 1, 0, 4.5f, {-1, 0, 0}},
        {"just reaches", {0, 0, 0}, {1, 0, 0}, 4.6f, 1u << 1, 0, 4.5f, {-1, 0, 0}},
        {"stops short", {0, 0, 0}, {1, 0, 0}, 4.4f, 1u << 1, -1, 0, {}},
        {"unbounded", {0, 0, 0}, {1, 0, 0}, inf, 1u << 1, 0, 4.5f, {-1, 0, 0}},
        {"other layer nearer", {0, 0, 0}, {1, 0, 0}, 20, 1u << 2, 2, 2.5f, {-1, 0, 0}},
        {"both layers", {0, 0, 0}, {1, 0, 0}, 20, (1u << 1) | (1u << 2), 2, 2.5f, {-1, 0, 0}},
        {"empty layer", {0, 0, 0}, {1, 0, 0}, 20, 1u << 3, -1, 0, {}},
        {"from above", {10, 8, 0}, {0, -1, 0}, 20, kAllLayers, 1, 7.5f, {0, 1, 0}},
        {"pointing away", {0, 0, 0}, {-1, 0, 0}, 20, kAllLayers, -1, 0, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 20, kAllLayers, -1, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = w.Raycast(c.origin, c.dir, c.maxDistance, c.mask);
        if (c.expected < 0) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->body, boxes[c.expected]);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        ExpectVecNear(hit->point, c.origin + c.dir.Normalized() * c.distance, 1e-3f);
        ExpectVecNear(hit->normal, c.normal, 1e-3f);
    }
}

// The nearest hit in a heap deep enough for the query to leave whole branches of the tree
// out, against every box tried in turn by slabs in its own frame: rays from above, at a slant
// and from the side, through still boxes and moving ones (the broadphase keeps them apart).
TEST(PhysicsRaycast, NearestHitIsTheNearestOfEveryBoxInAHeap) {
    PhysicsWorld w;
    struct Placed {
        BodyId id;
        Vec3 at;
        Quat turn;
        Vec3 half;
    };
    std::vector<Placed> boxes;
    for (int i = 0; i < 240; ++i) {
        const Vec3 at{static_cast<float>((i * 37) % 81) / 10 - 4, 0.3f + (i % 13) * 0.3f,
                      static_cast<float>((i * 53) % 79) / 10 - 4};
        const Quat turn =
            Quat::Euler({static_cast<float>((i * 37) % 360), static_cast<float>((i * 53) % 360),
                         static_cast<float>((i * 71) % 360)});
        BodyDesc d = Box(at, i % 2 ? 1.0f : 0.0f, 0, {0.5f, 0.2f, 0.5f});
        d.rotation = turn;
        d.useGravity = false;
        boxes.push_back({w.CreateBody(d), at, turn, {0.5f, 0.2f, 0.5f}});
    }
    w.Step(kDt);  // the moving ones get bounds of a step; they barely move without gravity
    for (Placed& b : boxes) {
        const Pose p = w.GetPose(b.id);
        b.at = p.position, b.turn = p.rotation;
    }
    auto nearest = [&](Vec3 from, Vec3 dir, BodyId& found) {
        float best = std::numeric_limits<float>::infinity();
        for (const Placed& b : boxes) {
            const Quat back = b.turn.Inverse();
            const Vec3 o = back * (from - b.at), d = back * dir;
            float lo = -std::numeric_limits<float>::infinity();
            float hi = std::numeric_limits<float>::infinity();
            const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
            const float hs[3] = {b.half.x, b.half.y, b.half.z};
            bool in = true;
            for (int a = 0; a < 3 && in; ++a) {
                if (std::fabs(ds[a]) < 1e-9f) {
                    in = std::fabs(os[a]) <= hs[a];
                    continue;
                }
                float t0 = (-hs[a] - os[a]) / ds[a], t1 = (hs[a] - os[a]) / ds[a];
                if (t0 > t1) std::swap(t0, t1);
                lo = std::max(lo, t0), hi = std::min(hi, t1);
                in = lo <= hi;
            }
            if (in && lo >= 0 && lo < best) best = lo, found = b.id;
        }
        return best;
    };
    int hits = 0;
    for (int i = 0; i < 21; ++i)
        for (int j = 0; j < 21; ++j) {
            // Off the grid the boxes sit on: a ray along a face is a toss-up either way.
            const float x = -4.987f + 0.5f * i, z = -4.971f + 0.5f * j;
            const std::pair<Vec3, Vec3> rays[] = {{{x, 10, z}, {0, -1, 0}},
                                                  {{x, 10, z}, Vec3{0.3f, -1, 0.2f}.Normalized()},
                                                  {{-10, 0.217f + 0.2f * i, z}, {1, 0, 0}}};
            for (const auto& [from, dir] : rays) {
                SCOPED_TRACE(testing::Message()
                             << "from " << from.x << ", " << from.y << ", " << from.z << " along "
                             << dir.x << ", " << dir.y << ", " << dir.z);
                BodyId want;
                const float t = nearest(from, dir, want);
                const auto hit = w.Raycast(from, dir, 100);
                if (!std::isfinite(t)) {
                    EXPECT_FALSE(hit.has_value());
                    continue;
                }
                ++hits;
                ASSERT_TRUE(hit.has_value());
                EXPECT_NEAR(hit->distance, t, 1e-3f);
                EXPECT_EQ(hit->body, want);
            }
        }
    EXPECT_GT(hits, 400);  // most rays meet the heap, so the pruning had something to cut
}

TEST(PhysicsRaycast, AllReturnsEveryBodyOnceNearestFirst) {
    PhysicsWorld w;
    BodyId far = w.CreateBody(Box({10, 0, 0}, 0, 1));
    BodyId near = w.CreateBody(Box({5, 0, 0}, 0, 1));
    w.CreateBody(Box({3, 0, 0}, 0, 2));
    // A closed mesh cube is crossed twice by the ray but is still one body.
    std::vector<Vec3> v = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f},
                           {-.5f, .5f, -.5f},  {-.5f, -.5f, .5f}, {.5f, -.5f, .5f},
                           {.5f, .5f, .5f},    {-.5f, .5f, .5f}};
    std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                                 3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2};
    BodyDesc meshDesc = Box({15, 0, 0}, 0, 1);
    meshDesc.shape = ShapeDesc::Mesh(v, idx);
    BodyId mesh = w.CreateBody(meshDesc);
    ASSERT_TRUE(mesh);

    auto hits = w.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, 1u << 1);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].body, near);
    EXPECT_EQ(hits[1].body, far);
    EXPECT_EQ(hits[2].body, mesh);
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 14.5f, 1e-3f);
    EXPECT_EQ(w.RaycastAll({0, 0, 0}, {1, 0, 0}, 9, 1u << 1).size(), 1u);
}

enum class Kind { Static, Kinematic, Dynamic, SleepingDynamic };

TEST(PhysicsRaycast, SeesBodyWhereItWasMovedTo) {
    for (Kind kind : {Kind::Static, Kind::Kinematic, Kind::Dynamic, Kind::SleepingDynamic}) {
        SCOPED_TRACE(static_cast<int>(kind));
        PhysicsWorld w;
        w.SetGravity({0, 0, 0});
        BodyDesc d = Box({5, 0, 0}, kind >= Kind::Dynamic ? 1.0f : 0.0f);
        d.kinematic = kind == Kind::Kinematic;
        BodyId id = w.CreateBody(d);
        StepN(w, 3);
        if (kind == Kind::SleepingDynamic) {
            w.Sleep(id);
            ASSERT_TRUE(w.IsSleeping(id));
        }
        ASSERT_TRUE(w.Raycast({0, 0, 0}, {1, 0, 0}, 20).has_value());

        // Moved and turned 45 degrees about y, with no step in between.
        w.SetPose(id, {0, 0, 8}, Quat::AngleAxis(45, Vec3::Up()));
        EXPECT_FALSE(w.Raycast({0, 0, 0}, {1, 0, 0}, 20).has_value());
        auto hit = w.Raycast({0, 0, 0}, {0, 0, 1}, 20);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->body, id);
        EXPECT_NEAR(hit->distance, 8 - 0.5f * std::sqrt(2.0f), 1e-3f);
        EXPECT_NEAR(w.GetPose(id).position.z, 8, 1e-6f);
        EXPECT_LT(AngleBetween(w.GetPose(id).rotation, Quat::AngleAxis(45, Vec3::Up())), 0.01f);
    }
}

TEST(PhysicsRaycast, BoxCentreOffsetAndMeshAreHitWhereTheyLie) {
    PhysicsWorld w;
    BodyDesc offset = Box({0, 0, 0});
    offset.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f}, {3, 0, 0});
    BodyId box = w.CreateBody(offset);
    auto hit = w.Raycast({-5, 0, 0}, {1, 0, 0}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, box);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-3f);
    // A turned body carries its offset shape around with it.
    w.SetPose(box, {0, 0, 0}, Quat::AngleAxis(90, Vec3::Up()));
    EXPECT_FALSE(w.Raycast({-5, 0, 0}, {1, 0, 0}, 20).has_value());

    // A mesh quad in the plane y = 2 is hit from above and from below, normal towards the ray.
    BodyDesc quad;
    quad.position = {0, 2, 0};
    quad.shape =
        ShapeDesc::Mesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3});
    BodyId mesh = w.CreateBody(quad);
    ASSERT_TRUE(mesh);
    auto down = w.Raycast({0.5f, 10, 0.5f}, {0, -1, 0}, 20);
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->body, mesh);
    EXPECT_NEAR(down->distance, 8, 1e-3f);
    ExpectVecNear(down->normal, {0, 1, 0}, 1e-4f);
    auto up = w.Raycast({0.5f, -10, 0.5f}, {0, 1, 0}, 20);
    ASSERT_TRUE(up.has_value());
    ExpectVecNear(up->normal, {0, -1, 0}, 1e-4f);
    EXPECT_FALSE(w.Raycast({1.5f, 10, 0}, {0, -1, 0}, 20).has_value());
}

// --- sphere casts and overlaps -----------------------------------------------------------

// A box turned 45 degrees about y is a diamond from above: |x| + |z| <= 0.5 * sqrt(2). Rays
// near its corners and edges get the exact distance into it, and the face they enter by.
TEST(PhysicsRaycast, DistanceIsTheExactEntryIntoTurnedAndOffsetBoxes) {
    PhysicsWorld w;
    BodyDesc turned = Box({0, 0, 0}, 0, 0, {0.5f, 0.1f, 0.5f});
    turned.rotation = Quat::Euler(0, 45, 0);
    w.CreateBody(turned);
    // Offset: the box stands 0.5 past its body's position, along x.
    BodyDesc offset;
    offset.shape = ShapeDesc::Box({0.25f, 0.25f, 0.25f}, {0.5f, 0, 0});
    offset.position = {0, 0, 5};
    w.CreateBody(offset);
    const float corner = 0.5f * std::sqrt(2.0f);
    const struct {
        const char* name;
        Vec3 origin, dir;
        float distance;  // < 0: no hit
        Vec3 normal;
    } cases[] = {
        {"onto the corner", {-5, 0, 0}, {1, 0, 0}, 5 - corner, Vec3{-1, 0, -1}.Normalized()},
        {"grazing the far corner",
         {-5, 0, corner - 0.02f},
         {1, 0, 0},
         5 - 0.02f,
         Vec3{-1, 0, 1}.Normalized()},
        {"just past the corner", {-5, 0, corner + 0.01f}, {1, 0, 0}, -1, {}},
        {"down onto the top", {0.2f, 5, 0.1f}, {0, -1, 0}, 4.9f, {0, 1, 0}},
        {"down at a slant",
         {0, 5, -1},
         Vec3{0, -4.9f, 1}.Normalized(),
         Vec3{0, 4.9f, 1}.Length(),
         {0, 1, 0}},
        {"from inside", {0, 0, 0}, {1, 0, 0}, -1, {}},
        {"onto the offset box", {-5, 0, 5}, {1, 0, 0}, 5.25f, {-1, 0, 0}},
        {"where the offset box's body stands", {0, 5, 5}, {0, -1, 0}, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = w.Raycast(c.origin, c.dir, 50);
        ASSERT_EQ(hit.has_value(), c.distance >= 0);
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        ExpectVecNear(hit->point, c.origin + c.dir.Normalized() * c.distance, 1e-4f);
        ExpectVecNear(hit->normal, c.normal, 1e-4f);
    }
}

TEST(PhysicsSphereCast, FindsEdgeThatARayWouldMiss) {
    PhysicsWorld w;
    BodyId box = w.CreateBody(Box({5, 0, 0}));
    w.CreateBody(Box({9, 0, 0}));
    // Centre line passes 0.3 above the top face: the ray misses, the sphere clips the edge
    // at (4.5, 0.5), touching when its centre is 0.4 short of it.
    EXPECT_FALSE(w.Raycast({0, 0.8f, 0}, {1, 0, 0}, 20).has_value());
    auto hit = w.SphereCast({0, 0.8f, 0}, 0.5f, {1, 0, 0}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, box);
    // The sweep stops within a few hundredths past the exact contact on edges and corners.
    EXPECT_NEAR(hit->distance, 4.1f, 3e-2f);
    ExpectVecNear(hit->point, {4.5f, 0.5f, 0}, 3e-2f);
    ExpectVecNear(hit->normal, {-0.8f, 0.6f, 0}, 5e-2f);
    // Face on, it is exact.
    auto face = w.SphereCast({0, 0.3f, 0}, 0.5f, {1, 0, 0}, 20);
    ASSERT_TRUE(face.has_value());
    EXPECT_NEAR(face->distance, 4.0f, 1e-3f);
    ExpectVecNear(face->normal, {-1, 0, 0}, 1e-3f);

    EXPECT_FALSE(w.SphereCast({0, 0.8f, 0}, 0.5f, {1, 0, 0}, 4.0f).has_value());
    EXPECT_FALSE(w.SphereCast({0, 0.8f, 0}, 0.5f, {1, 0, 0}, 20, 1u << 4).has_value());
    EXPECT_FALSE(w.SphereCast({0, 1.1f, 0}, 0.5f, {1, 0, 0}, 20).has_value());
}

TEST(PhysicsOverlap, SphereFindsTouchedBodiesOnMask) {
    PhysicsWorld w;
    BodyId a = w.CreateBody(Box({0, 0, 0}, 0, 0));
    BodyId b = w.CreateBody(Box({2, 0, 0}, 0, 1));
    BodyId c = w.CreateBody(Box({4, 0, 0}, 1, 0));  // dynamic bodies count too
    struct Case {
        const char* name;
        Vec3 center;
        float radius;
        LayerMask mask;
        std::vector<BodyId> expected;
    } cases[] = {
        {"between a and b", {1, 0, 0}, 0.6f, kAllLayers, {a, b}},
        {"mask drops b", {1, 0, 0}, 0.6f, 1u << 0, {a}},
        {"too small", {1, 0, 0}, 0.4f, kAllLayers, {}},
        {"inside c", {4, 0, 0}, 0.1f, kAllLayers, {c}},
        {"all three", {2, 0, 0}, 2.0f, kAllLayers, {a, b, c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(w.OverlapSphere(k.center, k.radius, k.mask), k.expected);
    }
}

// The box's nearest point decides: a sphere off a turned box's corner misses what its bounds
// would catch, and an offset box is met where it stands, not at its body's position. The
// pyramid (a hull, not a box) goes through the library's own test.
TEST(PhysicsOverlap, SphereMeetsTurnedOffsetAndHullShapesWhereTheyAre) {
    PhysicsWorld w;
    BodyDesc turned = Box({0, 0, 0}, 0, 0, {0.5f, 0.1f, 0.5f});
    turned.rotation = Quat::Euler(0, 45, 0);
    BodyId diamond = w.CreateBody(turned);
    BodyDesc offset;
    offset.shape = ShapeDesc::Box({0.25f, 0.25f, 0.25f}, {0.5f, 0, 0});
    offset.position = {0, 0, 5};
    BodyId moved = w.CreateBody(offset);
    BodyDesc hull;
    hull.shape = ShapeDesc::Hull({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 2, 0}});
    hull.position = {10, 0, 0};
    BodyId pyramid = w.CreateBody(hull);
    const float corner = 0.5f * std::sqrt(2.0f);
    const struct {
        const char* name;
        Vec3 center;
        float radius;
        std::vector<BodyId> expected;
    } cases[] = {
        {"reaching the corner", {corner + 0.2f, 0, 0}, 0.25f, {diamond}},
        {"short of the corner", {corner + 0.2f, 0, 0}, 0.15f, {}},
        // Within the unturned box's bounds, but outside the diamond.
        {"beside the corner's edge", {0.45f, 0, 0.45f}, 0.1f, {}},
        {"above the top", {0, 0.3f, 0}, 0.25f, {diamond}},
        {"clear of the top", {0, 0.3f, 0}, 0.15f, {}},
        {"on the offset box", {0.5f, 0.4f, 5}, 0.2f, {moved}},
        {"on its body's position", {-0.1f, 0, 5}, 0.1f, {}},
        {"on the pyramid's tip", {10, 2.1f, 0}, 0.2f, {pyramid}},
        {"above the pyramid's tip", {10, 2.3f, 0}, 0.2f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w.OverlapSphere(c.center, c.radius), c.expected);
    }
}

// --- triggers ----------------------------------------------------------------------------

TEST(PhysicsTrigger, QueriesSkipTriggersUnlessAsked) {
    PhysicsWorld w;
    BodyDesc t = Box({3, 0, 0});
    t.trigger = true;
    BodyId trigger = w.CreateBody(t);
    BodyId solid = w.CreateBody(Box({6, 0, 0}));

    EXPECT_EQ(w.Raycast({0, 0, 0}, {1, 0, 0}, 20)->body, solid);
    EXPECT_EQ(w.Raycast({0, 0, 0}, {1, 0, 0}, 20, kAllLayers, true)->body, trigger);
    EXPECT_EQ(w.RaycastAll({0, 0, 0}, {1, 0, 0}, 20).size(), 1u);
    EXPECT_EQ(w.RaycastAll({0, 0, 0}, {1, 0, 0}, 20, kAllLayers, true).size(), 2u);
    EXPECT_EQ(w.SphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, 20)->body, solid);
    EXPECT_EQ(w.SphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, 20, kAllLayers, true)->body, trigger);
    EXPECT_TRUE(w.OverlapSphere({3, 0, 0}, 0.2f).empty());
    EXPECT_EQ(w.OverlapSphere({3, 0, 0}, 0.2f, kAllLayers, true), std::vector<BodyId>{trigger});

    // Turning the flag off makes it an ordinary collider for queries.
    w.SetTrigger(trigger, false);
    EXPECT_EQ(w.Raycast({0, 0, 0}, {1, 0, 0}, 20)->body, trigger);
}

TEST(PhysicsTrigger, BodyFallsThroughTriggerAndReportsEnterAndExit) {
    PhysicsWorld w;
    BodyId floor = AddFloor(w);
    BodyDesc t = Box({0, 3, 0}, 0, 0, {2, 0.5f, 2});
    t.trigger = true;
    BodyId trigger = w.CreateBody(t);
    BodyId box = w.CreateBody(Box({0, 6, 0}, 1));

    std::vector<ContactPair> withTrigger, withFloor;
    for (int i = 0; i < 200; ++i) {
        w.Step(kDt);
        for (const ContactPair& p : w.TakeContactEvents()) {
            EXPECT_EQ(p.b, box);  // created last, so the higher slot
            (p.a == trigger ? withTrigger : withFloor).push_back(p);
        }
    }
    EXPECT_NEAR(w.GetPose(box).position.y, 0.5f, 0.05f);  // passed through, landed on the floor
    ASSERT_GE(withTrigger.size(), 2u);
    EXPECT_EQ(withTrigger.front().phase, ContactPhase::Enter);
    EXPECT_EQ(withTrigger.back().phase, ContactPhase::Exit);
    for (const ContactPair& p : withTrigger) EXPECT_TRUE(p.trigger);
    ASSERT_FALSE(withFloor.empty());
    EXPECT_EQ(withFloor.front().a, floor);
    EXPECT_EQ(withFloor.front().phase, ContactPhase::Enter);
    EXPECT_FALSE(withFloor.front().trigger);
}

// --- contacts ----------------------------------------------------------------------------

TEST(PhysicsContacts, EnterOnceThenStayThenExitWhenMovedAway) {
    PhysicsWorld w;
    BodyId floor = AddFloor(w);
    BodyId box = w.CreateBody(Box({0, 1, 0}, 1));
    int enters = 0, stays = 0, exits = 0;
    for (int i = 0; i < 100; ++i) {
        w.Step(kDt);
        for (const ContactPair& p : w.TakeContactEvents()) {
            EXPECT_EQ(p.a, floor);
            EXPECT_EQ(p.b, box);
            enters += p.phase == ContactPhase::Enter;
            stays += p.phase == ContactPhase::Stay;
            exits += p.phase == ContactPhase::Exit;
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_GT(stays, 50);

    w.SetPose(box, {0, 10, 0}, {});
    w.Step(kDt);
    auto events = w.TakeContactEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, ContactPhase::Exit);
    EXPECT_TRUE(w.TakeContactEvents().empty());

    // Events of several steps queue up in order until taken.
    w.SetPose(box, {0, 0.5f, 0}, {});
    w.Step(kDt);
    w.Step(kDt);
    events = w.TakeContactEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, ContactPhase::Enter);
    EXPECT_EQ(events[1].phase, ContactPhase::Stay);

    // A destroyed body's pair just ends.
    w.DestroyBody(box);
    w.Step(kDt);
    EXPECT_TRUE(w.TakeContactEvents().empty());
}

// Bodies at rest keep their contacts while they sleep, with the floor and with each other; one
// woken and thrown off ends its contact, the others go on.
TEST(PhysicsContacts, RestingContactsLastUntilABodyLeaves) {
    PhysicsWorld w;
    w.SetSettle({0.1f, 0.1f, 0.2f});
    BodyId floor = AddFloor(w);
    BodyId bottom = w.CreateBody(Box({0, 0.5f, 0}, 1));
    BodyId top = w.CreateBody(Box({0, 1.5f, 0}, 1));
    StepN(w, 60);
    ASSERT_TRUE(w.IsSleeping(bottom));
    ASSERT_TRUE(w.IsSleeping(top));
    w.TakeContactEvents();
    auto phases = [&](int steps) {
        std::vector<std::pair<BodyId, ContactPhase>> out;  // the partner of `bottom`, by phase
        StepN(w, steps);
        for (const ContactPair& p : w.TakeContactEvents())
            out.push_back({p.a == bottom ? p.b : p.a, p.phase});
        return out;
    };
    using P = std::pair<BodyId, ContactPhase>;
    EXPECT_EQ(phases(1), (std::vector<P>{{floor, ContactPhase::Stay}, {top, ContactPhase::Stay}}));

    w.AddForce(top, {0, 8, 0}, ForceMode::VelocityChange);
    std::vector<P> seen = phases(10);
    auto exit = std::find(seen.begin(), seen.end(), P{top, ContactPhase::Exit});
    ASSERT_NE(exit, seen.end()) << "the thrown box still reported touching after it left";
    EXPECT_EQ(std::count(exit, seen.end(), P{top, ContactPhase::Stay}), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), P{floor, ContactPhase::Exit}), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), P{floor, ContactPhase::Stay}), 10);

    // The box that stayed, its partner gone, still lets go of the floor when it leaves too.
    StepN(w, 60);
    ASSERT_TRUE(w.IsSleeping(bottom));
    w.SetPose(bottom, {10, 5, 0}, Quat{});
    seen = phases(3);
    exit = std::find(seen.begin(), seen.end(), P{floor, ContactPhase::Exit});
    ASSERT_NE(exit, seen.end()) << "the box taken off the floor still reported touching it";
    EXPECT_EQ(std::count(exit, seen.end(), P{floor, ContactPhase::Stay}), 0);
}

// --- determinism -------------------------------------------------------------------------

std::vector<Pose> DropPile(int count, int steps) {
    PhysicsWorld w;
    AddFloor(w);
    std::vector<BodyId> ids;
    for (int i = 0; i < count; ++i) {
        // A leaning tower: each box offset and turned a little from the one below.
        BodyDesc d = Box({0.13f * (i % 5) - 0.2f, 0.6f + 1.05f * i, 0.07f * (i % 3)}, 1);
        d.rotation = Quat::Euler(3.0f * (i % 4), 17.0f * i, 2.0f * (i % 3));
        ids.push_back(w.CreateBody(d));
    }
    StepN(w, steps);
    std::vector<Pose> poses;
    for (BodyId id : ids) poses.push_back(w.GetPose(id));
    return poses;
}

TEST(PhysicsDeterminism, PileSettlesTheSameTwice) {
    const int count = 24;
    std::vector<Pose> first = DropPile(count, 400);
    std::vector<Pose> second = DropPile(count, 400);
    ASSERT_EQ(first.size(), second.size());
    int toppled = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].position, second[i].position);  // bit for bit
        EXPECT_EQ(first[i].rotation, second[i].rotation);
        EXPECT_GT(first[i].position.y, 0.3f);  // nothing sank through the floor
        toppled += first[i].position.y < 0.6f + 1.05f * i - 2.0f;
    }
    EXPECT_GT(toppled, count / 2);  // the tower really fell, so there was something to replay
}

// --- freezing ----------------------------------------------------------------------------

TEST(PhysicsFreeze, FrozenAxesStayPut) {
    struct Case {
        const char* name;
        AxisLock position, rotation;
    } cases[] = {
        {"position x z", {true, false, true}, {}},
        {"position y", {false, true, false}, {}},
        {"rotation all", {}, AxisLock::All()},
        {"rotation y", {}, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        AddFloor(w);
        // Tilted, spinning and sliding, so every axis would move if left free.
        BodyDesc d = Box({0, 2, 0}, 1);
        d.rotation = Quat::Euler(20, 30, 25);
        d.freezePosition = c.position;
        d.freezeRotation = c.rotation;
        BodyId id = w.CreateBody(d);
        w.SetVelocity(id, {3, 0, 2});
        w.SetAngularVelocity(id, {1, 4, 2});
        w.AddForce(id, {0, 5, 0}, ForceMode::Impulse);
        StepN(w, 120);
        Pose p = w.GetPose(id);
        const Vec3 start = d.position;
        const bool fx[] = {c.position.x, c.position.y, c.position.z};
        const float now[] = {p.position.x, p.position.y, p.position.z};
        const float was[] = {start.x, start.y, start.z};
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(axis);
            if (fx[axis]) {
                EXPECT_EQ(now[axis], was[axis]);
            } else {
                EXPECT_GT(std::fabs(now[axis] - was[axis]), 0.1f);
            }
        }
        Vec3 w0 = w.GetAngularVelocity(id);
        if (c.rotation == AxisLock::All()) {
            EXPECT_LT(AngleBetween(p.rotation, d.rotation), 0.01f);
        } else {
            EXPECT_GT(AngleBetween(p.rotation, d.rotation), 5.0f);
        }
        if (c.rotation.y) {
            EXPECT_EQ(w0.y, 0.0f);
        }
    }
}

// --- forces, drag, gravity, sleep --------------------------------------------------------

TEST(PhysicsForces, ModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected;  // x velocity after one 0.02 s step, push (10,0,0), mass 2
    } cases[] = {{ForceMode::Force, 0.1f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 5.0f},
                 {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicsWorld w;
        BodyDesc d = Box({0, 0, 0}, 2);
        d.useGravity = false;
        d.angularDrag = 0;
        BodyId id = w.CreateBody(d);
        w.AddForce(id, {10, 0, 0}, c.mode);
        w.Step(0.02f);
        EXPECT_NEAR(w.GetVelocity(id).x, c.expected, 1e-5f);
        // Forces do not carry over into the next step.
        w.Step(0.02f);
        EXPECT_NEAR(w.GetVelocity(id).x, c.expected, 1e-5f);
    }
}

TEST(PhysicsForces, DragGravityAndStaticBodies) {
    PhysicsWorld w;
    BodyDesc d = Box({0, 0, 0}, 1);
    d.useGravity = false;
    d.linearDrag = 1;
    BodyId dragged = w.CreateBody(d);
    w.SetVelocity(dragged, {10, 0, 0});
    BodyId falling = w.CreateBody(Box({5, 0, 0}, 1));
    BodyId fixed = w.CreateBody(Box({10, 0, 0}));
    w.AddForce(fixed, {0, 100, 0}, ForceMode::VelocityChange);
    w.Step(0.1f);
    EXPECT_NEAR(w.GetVelocity(dragged).x, 10 / 1.1f, 1e-4f);
    EXPECT_EQ(w.GetVelocity(dragged).y, 0.0f);
    EXPECT_NEAR(w.GetVelocity(falling).y, -0.981f, 1e-4f);
    EXPECT_EQ(w.GetPose(fixed).position, (Vec3{10, 0, 0}));

    w.SetUseGravity(falling, false);
    w.SetGravity({0, 0, -9.81f});
    w.SetUseGravity(dragged, true);
    w.Step(0.1f);
    EXPECT_NEAR(w.GetVelocity(falling).y, -0.981f, 1e-4f);
    EXPECT_NEAR(w.GetVelocity(dragged).z, -0.981f, 1e-4f);
}

TEST(PhysicsSleep, SleepingBodyHoldsUntilWokenOrItsSupportGoes) {
    PhysicsWorld w;
    BodyId air = w.CreateBody(Box({10, 5, 0}, 1));
    w.Sleep(air);
    EXPECT_TRUE(w.IsSleeping(air));
    StepN(w, 10);
    EXPECT_EQ(w.GetPose(air).position.y, 5.0f);
    w.WakeUp(air);
    EXPECT_FALSE(w.IsSleeping(air));
    StepN(w, 20);
    EXPECT_LT(w.GetPose(air).position.y, 4.5f);

    // A stack at rest falls asleep; taking its bottom box away wakes the top one.
    AddFloor(w);
    BodyId bottom = w.CreateBody(Box({0, 0.5f, 0}, 1));
    BodyId top = w.CreateBody(Box({0, 1.5f, 0}, 1));
    StepN(w, 300);
    ASSERT_TRUE(w.IsSleeping(top));
    w.DestroyBody(bottom);
    StepN(w, 60);
    EXPECT_NEAR(w.GetPose(top).position.y, 0.5f, 0.05f);
}

// A tile is held by its locks while it is placed and freed to fall: held longer than the settle
// time it has come to rest, and freeing it must still let it fall. A body told to sleep, or that
// joined the world asleep, rests where it was put: a lock change leaves it asleep (a restored
// board joins asleep held by its locks, and freeing them must not wake the whole board).
TEST(PhysicsSleep, ALockChangeWakesOnlyABodyThatCameToRestHeldByItsLocks) {
    enum class Sleeps { ByItself, Told, Joined };
    struct Case {
        const char* name;
        float settleTime;  // 0: Bullet puts it to sleep after its two seconds
        float y;
        bool held;  // locked on every axis until the change
        bool trigger;
        Sleeps sleeps;
        int steps;  // before the lock change (after it was told, for Told)
        bool wakes;
    } cases[] = {
        {"held in the air, at rest by the settle test", 0.1f, 5, true, false, Sleeps::ByItself, 30,
         true},
        {"held in the air, put to sleep by Bullet", 0, 5, true, false, Sleeps::ByItself, 150, true},
        {"free on the floor, at rest, then locked", 0.1f, 0.5f, false, false, Sleeps::ByItself, 30,
         false},
        {"held, at rest, then told to sleep", 0.1f, 5, true, false, Sleeps::Told, 30, false},
        {"held trigger told to sleep after a while", 0.1f, 5, true, true, Sleeps::Told, 30, false},
        {"joined asleep on the floor, held", 0.1f, 0.5f, true, false, Sleeps::Joined, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        w.SetSettle({0.1f, 0.1f, c.settleTime});
        AddFloor(w);
        BodyDesc d = Box({0, c.y, 0}, 1);
        d.trigger = c.trigger;
        if (c.held) d.freezePosition = d.freezeRotation = AxisLock::All();
        d.asleep = c.sleeps == Sleeps::Joined;
        BodyId b = w.CreateBody(d);
        StepN(w, c.steps);
        if (c.sleeps == Sleeps::Told) w.Sleep(b);
        ASSERT_TRUE(w.IsSleeping(b));
        const float rest = w.GetPose(b).position.y;
        ASSERT_NEAR(rest, c.y, 0.01f);
        if (c.held)
            w.SetFreeze(b, {}, {});
        else
            w.SetFreeze(b, AxisLock::All(), AxisLock::All());
        EXPECT_EQ(!w.IsSleeping(b), c.wakes);
        StepN(w, 20);
        if (c.wakes) {
            EXPECT_LT(w.GetPose(b).position.y, c.y - 0.5f) << "the freed body stayed where held";
            StepN(w, 120);
            EXPECT_NEAR(w.GetPose(b).position.y, 0.5f, 0.05f);
        } else {
            EXPECT_TRUE(w.IsSleeping(b));
            EXPECT_EQ(w.GetPose(b).position.y, rest);
        }
    }
}

// A body joining the world asleep pairs only with what moves; with few such bodies they are
// tested one by one instead of the broadphase searched, and either way a kinematic trigger it
// joins inside of (a held tile's box, which never moves on its own) must see it enter.
TEST(PhysicsSleep, ABodyJoiningAsleepMeetsAKinematicTriggerItJoinsInside) {
    for (int awakeElsewhere : {0, 40}) {
        SCOPED_TRACE(awakeElsewhere);
        PhysicsWorld w;
        AddFloor(w);
        for (int i = 0; i < awakeElsewhere; ++i) {
            BodyDesc far = Box({100.0f + 2.0f * static_cast<float>(i), 5, 0}, 1);
            far.useGravity = false;
            w.CreateBody(far);
        }
        BodyDesc t = Box({0, 0.5f, 0});
        t.kinematic = true;
        t.trigger = true;
        BodyId trigger = w.CreateBody(t);
        StepN(w, 2);  // the movers' bounds settle in the tree: they search it no more
        BodyDesc d = Box({0, 0.5f, 0}, 1);
        d.asleep = true;
        BodyId inside = w.CreateBody(d);
        BodyId beside = w.CreateBody([] {
            BodyDesc e = Box({5, 0.5f, 0}, 1);
            e.asleep = true;
            return e;
        }());
        w.TakeContactEvents();
        StepN(w, 2);
        int entered = 0, others = 0;
        for (const ContactPair& p : w.TakeContactEvents()) {
            if (p.phase != ContactPhase::Enter) continue;
            const bool pair =
                (p.a == trigger && p.b == inside) || (p.a == inside && p.b == trigger);
            if (pair) {
                ++entered;
                EXPECT_TRUE(p.trigger);
            } else if (p.a == beside || p.b == beside) {
                ++others;
            }
        }
        EXPECT_EQ(entered, 1) << "the trigger never saw the body that joined inside it";
        EXPECT_EQ(others, 0);
        EXPECT_TRUE(w.IsSleeping(inside));
        EXPECT_TRUE(w.IsSleeping(beside));
    }
}

// A tile taken from a heap turns trigger and kinematic, which wakes what rests on it; then it is
// resized every frame on its way out, and a trigger holds nothing up, so that wakes nothing.
TEST(PhysicsSleep, ResizingATriggerWakesNothingAndTurningOneTriggerDoes) {
    struct Case {
        const char* name;
        bool trigger;  // the support turns trigger before it is resized
        bool wakes;
    } cases[] = {{"solid", false, true}, {"trigger", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        w.SetSettle({0.1f, 0.1f, 0.1f});
        AddFloor(w);
        BodyDesc d = Box({0, 0.5f, 0});
        d.kinematic = true;
        BodyId support = w.CreateBody(d);
        BodyId side = w.CreateBody(Box({1.0f, 0.5f, 0}, 1));  // against the support's face
        StepN(w, 60);
        ASSERT_TRUE(w.IsSleeping(side));
        if (c.trigger) {
            w.SetTrigger(support, true);
            EXPECT_FALSE(w.IsSleeping(side)) << "turning its neighbour trigger left it asleep";
            StepN(w, 60);
            ASSERT_TRUE(w.IsSleeping(side));
        }
        w.SetShape(support, ShapeDesc::Box({0.45f, 0.45f, 0.45f}));
        EXPECT_EQ(!w.IsSleeping(side), c.wakes);
    }
}

// A resize and a move made as one call leave every body as the two calls made one after the
// other do: the same bodies woken, then the same steps bit for bit.
TEST(PhysicsSleep, AResizeAndMoveAsOneCallWakesAndStepsAsTheTwoCalls) {
    struct Case {
        const char* name;
        ShapeDesc shape;
        Vec3 to;  // where the resized box is moved
        bool trigger;
    } cases[] = {
        {"shrunk where it stands", ShapeDesc::Box({0.4f, 0.4f, 0.4f}), {0, 0.5f, 0}, false},
        {"shrunk and lifted", ShapeDesc::Box({0.45f, 0.3f, 0.45f}), {0, 1.5f, 0}, false},
        {"grown where it stands", ShapeDesc::Box({0.6f, 0.55f, 0.6f}), {0, 0.5f, 0}, false},
        {"shrunk off its centre",
         ShapeDesc::Box({0.3f, 0.3f, 0.3f}, {0.35f, 0, 0}),
         {0, 0.5f, 0},
         false},
        {"shrunk to a sliver out of its old box",
         ShapeDesc::Box({0.2f, 0.2f, 0.2f}, {0.5f, 0, 0}),
         {0, 0.5f, 0},
         false},
        {"a trigger shrunk and moved", ShapeDesc::Box({0.4f, 0.4f, 0.4f}), {0.3f, 0.5f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Heap {
            PhysicsWorld w;
            BodyId tile;
            std::vector<BodyId> around;
        };
        auto build = [&](Heap& h) {
            h.w.SetSettle({0.1f, 0.1f, 0.1f});
            AddFloor(h.w);
            BodyDesc d = Box({0, 0.5f, 0});
            d.kinematic = true;
            d.trigger = c.trigger;
            h.tile = h.w.CreateBody(d);
            // A ring against its sides, one box on its top and a wider ring a little apart.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 0.785398f;
                h.around.push_back(h.w.CreateBody(
                    Box({1.02f * std::cos(a) * 1.3f, 0.5f, 1.02f * std::sin(a) * 1.3f}, 1)));
                h.around.push_back(
                    h.w.CreateBody(Box({2.6f * std::cos(a), 0.5f, 2.6f * std::sin(a)}, 1)));
            }
            h.around.push_back(h.w.CreateBody(Box({0, 1.52f, 0}, 1, 0, {0.4f, 0.5f, 0.4f})));
            StepN(h.w, 150);
        };
        Heap one, two;
        build(one);
        build(two);
        int asleep = 0;
        for (BodyId b : one.around) asleep += one.w.IsSleeping(b);
        ASSERT_EQ(asleep, static_cast<int>(one.around.size())) << "the heap did not come to rest";
        ASSERT_TRUE(one.w.SetShapeAndPose(one.tile, c.shape, c.to, Quat::Identity()));
        ASSERT_TRUE(two.w.SetShape(two.tile, c.shape));
        two.w.SetPose(two.tile, c.to, Quat::Identity());
        int woken = 0;
        for (size_t i = 0; i < one.around.size(); ++i) {
            EXPECT_EQ(one.w.IsSleeping(one.around[i]), two.w.IsSleeping(two.around[i])) << i;
            woken += !one.w.IsSleeping(one.around[i]);
        }
        EXPECT_EQ(woken > 0, !c.trigger);
        StepN(one.w, 40);
        StepN(two.w, 40);
        for (size_t i = 0; i < one.around.size(); ++i) {
            const Pose p = one.w.GetPose(one.around[i]), q = two.w.GetPose(two.around[i]);
            EXPECT_EQ(p.position, q.position) << i;  // bit for bit
            EXPECT_EQ(p.rotation, q.rotation) << i;
        }
    }
}

// A heap poured one thin box a step inside four walls stops moving soon after the pour, instead
// of creeping down its own slopes for seconds.
TEST(PhysicsSleep, PouredHeapComesToRest) {
    PhysicsWorld w;
    AddFloor(w);
    w.CreateBody(Box({-6, 2, 0.5f}, 0, 0, {0.5f, 3, 8}));
    w.CreateBody(Box({6, 2, 0.5f}, 0, 0, {0.5f, 3, 8}));
    w.CreateBody(Box({0, 2, -7}, 0, 0, {7, 3, 0.5f}));
    w.CreateBody(Box({0, 2, 8}, 0, 0, {7, 3, 0.5f}));
    std::vector<BodyId> ids;
    float angle = 1;
    for (int i = 0; i < 144; ++i) {
        angle -= 0.15f;
        BodyDesc d =
            Box({1.5f * std::sin(angle), 3.5f, 1.5f * std::cos(angle)}, 1, 0, {0.5f, 0.175f, 0.5f});
        d.linearDrag = 1;
        d.angularDrag = 1;
        BodyId id = w.CreateBody(d);
        w.SetVelocity(id, {0, -10, -3.5f});
        ids.push_back(id);
        w.Step(kDt);
    }
    auto moving = [&] {
        int n = 0;
        for (BodyId id : ids) n += w.GetVelocity(id).Length() > 0.05f;
        return n;
    };
    int steps = 0;
    while (moving() > 0 && steps < 1000) {
        w.Step(kDt);
        ++steps;
    }
    // Friction along one direction only took about 500 steps here; with both about 230 in an
    // optimised build and 330 in a debug one (a heap is chaotic: rounding moves the figure).
    EXPECT_LT(steps, 420);
    for (BodyId id : ids) {
        const Vec3 p = w.GetPose(id).position;
        EXPECT_TRUE(std::fabs(p.x) < 5.5f && p.z > -6.5f && p.z < 7.5f && p.y > 0)
            << p.x << " " << p.z;
    }
}

// A row of boxes side by side on the floor is one contact island. Once it has settled, taking
// the box at one end wakes its neighbour only; the far end sleeps on.
TEST(PhysicsSleep, TakingOneBoxWakesOnlyWhatItsBoundsTouch) {
    PhysicsWorld w;
    AddFloor(w);
    std::vector<BodyId> row;
    for (int i = 0; i < 8; ++i) row.push_back(w.CreateBody(Box({i * 1.0f, 0.5f, 0}, 1)));
    int steps = 0;
    while (w.AwakeCount() > 0 && steps < 600) {
        w.Step(kDt);
        ++steps;
    }
    ASSERT_EQ(w.AwakeCount(), 0u) << "after " << steps << " steps";
    w.DestroyBody(row[0]);
    EXPECT_FALSE(w.IsSleeping(row[1]));
    for (size_t i = 2; i < row.size(); ++i) EXPECT_TRUE(w.IsSleeping(row[i])) << i;
    // The woken box has nothing to do and sleeps again by itself.
    StepN(w, 120);
    EXPECT_TRUE(w.IsSleeping(row[1]));
    EXPECT_NEAR(w.GetPose(row[1]).position.y, 0.5f, 0.02f);
}

// A tile turned 45 degrees about y has bounds far wider than itself. Taking it wakes the box
// resting on it, not the box standing clear of it inside the corner of its bounds.
TEST(PhysicsSleep, TakingATurnedTileWakesWhatTouchesItNotWhatItsBoundsReach) {
    PhysicsWorld w;
    AddFloor(w);
    BodyDesc turned = Box({0, 0.175f, 0}, 1, 0, {0.5f, 0.175f, 0.5f});
    turned.rotation = Quat::Euler(0, 45, 0);
    BodyId tile = w.CreateBody(turned);
    BodyId onTop = w.CreateBody(Box({0, 0.6f, 0}, 1, 0, {0.25f, 0.25f, 0.25f}));
    BodyId inCorner = w.CreateBody(Box({0.75f, 0.25f, 0.75f}, 1, 0, {0.25f, 0.25f, 0.25f}));
    int steps = 0;
    while (w.AwakeCount() > 0 && steps < 600) {
        w.Step(kDt);
        ++steps;
    }
    ASSERT_EQ(w.AwakeCount(), 0u) << "after " << steps << " steps";
    w.DestroyBody(tile);
    EXPECT_FALSE(w.IsSleeping(onTop));
    EXPECT_TRUE(w.IsSleeping(inCorner));
    StepN(w, 60);
    EXPECT_NEAR(w.GetPose(onTop).position.y, 0.25f, 0.02f);
}

// Asleep before any step, as a restored board is: no contact pair has formed yet. A body
// joining the world asleep never forms its pairs with still bodies at all; it must still hold,
// rest on what is under it once woken, fall when its support goes, and be woken by a landing.
TEST(PhysicsSleep, SleepersWakeWhenSomethingMovingLandsOnThem) {
    for (bool joinsAsleep : {false, true}) {
        SCOPED_TRACE(joinsAsleep ? "joined the world asleep" : "put to sleep after joining");
        PhysicsWorld w;
        AddFloor(w);
        auto sleeper = [&](Vec3 at) {
            BodyDesc d = Box(at, 1);
            d.asleep = joinsAsleep;
            BodyId id = w.CreateBody(d);
            if (!joinsAsleep) w.Sleep(id);
            return id;
        };
        BodyId bottom = sleeper({0, 0.5f, 0});
        BodyId middle = sleeper({0, 1.5f, 0});
        BodyId lone = sleeper({5, 0.5f, 0});
        EXPECT_TRUE(w.IsSleeping(bottom));
        EXPECT_EQ(w.AwakeCount(), 0u);
        StepN(w, 30);
        EXPECT_TRUE(w.IsSleeping(middle));
        EXPECT_FLOAT_EQ(w.GetPose(middle).position.y, 1.5f);

        // Woken by hand, the middle box still rests on the sleeping bottom one.
        w.WakeUp(middle);
        StepN(w, 30);
        EXPECT_NEAR(w.GetPose(middle).position.y, 1.5f, 0.02f);

        // A box dropped on the stack wakes what it lands on and comes to rest on top.
        StepN(w, 120);
        ASSERT_TRUE(w.IsSleeping(middle));
        BodyId dropped = w.CreateBody(Box({0.3f, 4, 0}, 1));
        bool middleWoke = false;
        for (int i = 0; i < 120; ++i) {
            w.Step(kDt);
            middleWoke = middleWoke || !w.IsSleeping(middle);
        }
        EXPECT_TRUE(middleWoke);
        EXPECT_NEAR(w.GetPose(dropped).position.y, 2.5f, 0.05f);
        EXPECT_NEAR(w.GetPose(bottom).position.y, 0.5f, 0.02f);

        // Woken with its support gone, a sleeper falls (a body Bullet took in as static never
        // would) and lands on the floor it never paired with while asleep.
        w.SetPose(lone, {5, 3, 0}, {});
        StepN(w, 120);
        EXPECT_NEAR(w.GetPose(lone).position.y, 0.5f, 0.02f);
    }
}

// A box dropped onto a sleeping one wakes it only when it lands faster than the wake speed;
// a trigger passing through wakes nothing, moved by hand or by its own speed.
TEST(PhysicsSleep, OnlyWhatMovesFasterThanTheWakeSpeedWakesASleeper) {
    struct Case {
        const char* name;
        float dropHeight;  // of the dropped box's bottom above the sleeper's top
        float wakeSpeed;   // 0: the settle speeds
        bool trigger;
        bool wakes;
    };
    const Case cases[] = {
        {"a slow landing, wake speed above it", 0.02f, 2, false, false},
        {"a slow landing, wake speed the settle speed", 0.02f, 0, false, true},
        {"a fast landing", 1.5f, 2, false, true},
        {"a trigger falling through", 1.5f, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        w.SetSettle({0.1f, 0.1f, 0.5f, c.wakeSpeed, c.wakeSpeed});
        AddFloor(w);
        BodyId sleeper = w.CreateBody(Box({0, 0.5f, 0}, 1));
        StepN(w, 60);
        ASSERT_TRUE(w.IsSleeping(sleeper));
        BodyDesc d = Box({0.2f, 1.5f + c.dropHeight, 0}, 1);
        d.trigger = c.trigger;
        BodyId dropped = w.CreateBody(d);
        bool woke = false;
        for (int i = 0; i < 40; ++i) {
            w.Step(kDt);
            woke = woke || !w.IsSleeping(sleeper);
        }
        EXPECT_EQ(woke, c.wakes);
        if (!c.trigger) {
            EXPECT_NEAR(w.GetPose(dropped).position.y, 1.5f, 0.05f);
        }
        if (c.trigger) {
            // Carried back through by hand: still asleep.
            w.SetPose(dropped, {0.2f, 0.5f, 0}, {});
            w.Step(kDt);
            EXPECT_TRUE(w.IsSleeping(sleeper));
        }
        EXPECT_NEAR(w.GetPose(sleeper).position.y, 0.5f, 0.02f);
    }
}

TEST(PhysicsSleep, SettleTimeZeroLeavesSleepToWholeIslands) {
    PhysicsWorld w;
    w.SetSettle({0.1f, 0.1f, 0});
    AddFloor(w);
    BodyId a = w.CreateBody(Box({0, 0.5f, 0}, 1));
    StepN(w, 60);  // past any settle time, short of Bullet's two seconds
    EXPECT_FALSE(w.IsSleeping(a));
}

// --- joints ------------------------------------------------------------------------------

TEST(PhysicsJoint, KeepsBodiesTogetherWhileTheyTumble) {
    for (JointType type : {JointType::Fixed, JointType::Hinge, JointType::Point}) {
        SCOPED_TRACE(static_cast<int>(type));
        PhysicsWorld w;
        BodyId a = w.CreateBody(Box({0, 5, 0}, 1));
        BodyId b = w.CreateBody(Box({1.2f, 5, 0}, 1));
        JointDesc j;
        j.type = type;
        j.bodyA = a;
        j.bodyB = b;
        j.anchor = {0.6f, 0, 0};  // midway between them
        j.axis = {0, 0, 1};
        JointId joint = w.CreateJoint(j);
        ASSERT_TRUE(w.IsValid(joint));
        const Quat relStart = w.GetPose(a).rotation.Inverse() * w.GetPose(b).rotation;

        w.SetVelocity(b, {0, 4, 1});
        w.SetAngularVelocity(b, {0, 0, 6});  // about the hinge axis
        w.SetAngularVelocity(a, {1, 0, 0});
        StepN(w, 60);

        Pose pa = w.GetPose(a), pb = w.GetPose(b);
        ASSERT_LT(pa.position.y, 3.0f);  // they fell, and did so together
        Vec3 anchorOnA = pa.position + pa.rotation * j.anchor;
        Vec3 anchorOnB = pb.position + pb.rotation * Vec3{-0.6f, 0, 0};
        EXPECT_LT(Vec3::Distance(anchorOnA, anchorOnB), 0.02f);
        Quat rel = pa.rotation.Inverse() * pb.rotation;
        if (type == JointType::Fixed) {
            EXPECT_LT(AngleBetween(rel, relStart), 1.0f);
        } else {
            EXPECT_GT(AngleBetween(rel, relStart), 5.0f);
        }
        if (type == JointType::Hinge) {
            Vec3 axisA = pa.rotation * Vec3{0, 0, 1}, axisB = pb.rotation * Vec3{0, 0, 1};
            EXPECT_GT(Vec3::Dot(axisA, axisB), 0.999f);
        }
    }
}

TEST(PhysicsJoint, HingeToWorldSwingsAboutItsAxis) {
    PhysicsWorld w;
    BodyId b = w.CreateBody(Box({1, 0, 0}, 1));
    JointDesc j;
    j.type = JointType::Hinge;
    j.bodyA = b;
    j.anchor = {-1, 0, 0};  // the world origin
    j.axis = {0, 0, 1};
    ASSERT_TRUE(w.CreateJoint(j));
    StepN(w, 30);
    Pose p = w.GetPose(b);
    EXPECT_LT(p.position.y, -0.3f);
    EXPECT_NEAR(Vec3::Distance(p.position, {0, 0, 0}), 1.0f, 0.02f);
    EXPECT_NEAR(p.position.z, 0.0f, 1e-3f);
    EXPECT_LT(Vec3::Distance(p.position + p.rotation * j.anchor, {0, 0, 0}), 0.02f);
}

TEST(PhysicsJoint, SpringPullsAnchorBackToItsRestPoint) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyId b = w.CreateBody(Box({2, 0, 0}, 1));
    JointDesc j;
    j.type = JointType::Spring;
    j.bodyA = b;
    j.connectedAnchor = Vec3{0, 0, 0};  // world point
    j.spring = 40;
    j.damper = 8;
    ASSERT_TRUE(w.CreateJoint(j));
    StepN(w, 10);
    EXPECT_LT(w.GetVelocity(b).x, -0.1f);  // pulled towards the rest point
    StepN(w, 290);
    EXPECT_LT(w.GetPose(b).position.Length(), 0.05f);
}

TEST(PhysicsJoint, DestroyingABodyRemovesItsJoints) {
    PhysicsWorld w;
    w.SetGravity({0, 0, 0});
    BodyId a = w.CreateBody(Box({0, 0, 0}, 1));
    BodyId b = w.CreateBody(Box({2, 0, 0}, 1));
    JointDesc j;
    j.type = JointType::Fixed;
    j.bodyA = a;
    j.bodyB = b;
    JointId joint = w.CreateJoint(j);
    ASSERT_TRUE(w.IsValid(joint));
    w.DestroyBody(a);
    EXPECT_FALSE(w.IsValid(joint));
    w.DestroyJoint(joint);  // stale: nothing happens
    w.SetVelocity(b, {1, 0, 0});
    StepN(w, 50);  // b is free now
    EXPECT_NEAR(w.GetPose(b).position.x, 3.0f, 1e-3f);

    // A destroyed joint lets go.
    BodyId c = w.CreateBody(Box({0, 5, 0}, 1));
    j.bodyA = b;
    j.bodyB = c;
    joint = w.CreateJoint(j);
    w.DestroyJoint(joint);
    EXPECT_FALSE(w.IsValid(joint));
    w.SetVelocity(c, {0, 1, 0});
    StepN(w, 50);
    EXPECT_NEAR(w.GetPose(b).position.y, 0.0f, 1e-4f);

    j.bodyB = b;
    EXPECT_FALSE(w.CreateJoint(j));  // a body cannot join itself
    j.bodyB = a;
    EXPECT_FALSE(w.CreateJoint(j));  // stale body
}

// --- handles -----------------------------------------------------------------------------

TEST(PhysicsIds, DestroyedIdsAreStale) {
    PhysicsWorld w;
    BodyDesc d = Box({5, 0, 0});
    d.userData = 42;
    BodyId old = w.CreateBody(d);
    EXPECT_EQ(w.GetUserData(old), 42u);
    w.DestroyBody(old);
    EXPECT_FALSE(w.IsValid(old));
    EXPECT_EQ(w.BodyCount(), 0u);
    EXPECT_EQ(w.GetUserData(old), 0u);
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {1, 0, 0}, 20).has_value());
    w.DestroyBody(old);  // twice: nothing happens

    // The slot is reused under a new generation; the old id never reaches the new body.
    d.userData = 7;
    BodyId fresh = w.CreateBody(d);
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(w.IsValid(old));
    w.DestroyBody(old);
    w.SetPose(old, {0, 0, 50}, {});
    EXPECT_TRUE(w.IsValid(fresh));
    EXPECT_EQ(w.GetUserData(fresh), 7u);
    auto hit = w.Raycast({0, 0, 0}, {1, 0, 0}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, fresh);
    EXPECT_FALSE(w.IsValid(BodyId{}));
}

// A body made in a freed slot must carry nothing of the slot's last body: not its size, offset,
// kind, trigger flag, speed or sleep.
TEST(PhysicsIds, ABodyInAFreedSlotStartsAsANewOne) {
    struct Case {
        const char* name;
        BodyDesc before;
        bool sleepBefore;
    };
    BodyDesc trigger = Box({4, 6, 0}, 0, 3, {1.5f, 0.2f, 1.5f});
    trigger.kinematic = true;
    trigger.trigger = true;
    BodyDesc offset = Box({-4, 2, 0}, 2);
    offset.shape.center = {0.8f, 0, 0};
    BodyDesc hull = Box({0, 8, 4}, 1);
    hull.shape = ShapeDesc::Hull({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 2, 0}});
    BodyDesc heavy = Box({2, 1, 2}, 30);
    heavy.useGravity = false;
    heavy.freezePosition = {true, false, true};
    heavy.friction = 0;
    const Case cases[] = {
        {"a bigger kinematic trigger", trigger, false},
        {"a box of the same size off its centre", offset, false},
        {"a hull", hull, false},
        {"a heavy, frozen box without gravity, asleep", heavy, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        AddFloor(w);
        BodyId old = w.CreateBody(c.before);
        ASSERT_TRUE(old);
        w.SetVelocity(old, {3, 4, 0});
        w.SetAngularVelocity(old, {0, 5, 0});
        StepN(w, 5);
        if (c.sleepBefore) w.Sleep(old);
        w.DestroyBody(old);

        BodyId id = w.CreateBody(Box({0, 3, 0}, 1));
        ASSERT_EQ(id.index, old.index);
        EXPECT_EQ(w.GetLayer(id), 0);
        EXPECT_EQ(w.GetVelocity(id), (Vec3{}));
        EXPECT_EQ(w.GetAngularVelocity(id), (Vec3{}));
        EXPECT_FALSE(w.IsSleeping(id));
        // Its own unit size about its centre.
        auto top = w.Raycast({0, 10, 0}, {0, -1, 0}, 20);
        ASSERT_TRUE(top.has_value());
        EXPECT_EQ(top->body, id);
        EXPECT_NEAR(top->distance, 6.5f, 1e-3f);
        auto side = w.Raycast({0.7f, 10, 0}, {0, -1, 0}, 20);
        ASSERT_TRUE(side.has_value());
        EXPECT_NE(side->body, id);
        // Dynamic, under gravity, and solid: it comes to rest on the floor.
        StepN(w, 150);
        Pose p = w.GetPose(id);
        EXPECT_NEAR(p.position.y, 0.5f, 0.05f);
        EXPECT_NEAR(p.position.x, 0, 1e-3f);
        // And it pushes like any new body of mass 1.
        w.AddForce(id, {2, 0, 0}, ForceMode::Impulse);
        EXPECT_NEAR(w.GetVelocity(id).x, 2, 1e-4f);
    }
}

TEST(PhysicsIds, InvalidDescriptionsAreRefused) {
    std::vector<Vec3> tri = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    struct Case {
        const char* name;
        BodyDesc desc;
    };
    std::vector<Case> cases;
    {
        BodyDesc d = Box({});
        d.shape = ShapeDesc::Mesh(tri, {0, 1, 2});
        d.mass = 1;
        cases.push_back({"dynamic mesh", d});
        d.mass = 0;
        d.shape = ShapeDesc::Mesh(tri, {0, 1, 3});
        cases.push_back({"mesh index out of range", d});
        d.shape = ShapeDesc::Mesh(tri, {0, 1});
        cases.push_back({"mesh index count", d});
        d.shape = ShapeDesc::Hull({});
        cases.push_back({"empty hull", d});
    }
    cases.push_back({"layer 32", Box({}, 0, 32)});
    cases.push_back({"negative mass", Box({}, -1)});
    cases.push_back({"flat box", Box({}, 0, 0, {1, 0, 1})});
    LogCapture log;
    PhysicsWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        EXPECT_FALSE(w.CreateBody(c.desc));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].rfind("Physics - ", 0), 0u);
    }
    EXPECT_EQ(w.BodyCount(), 0u);

    // A kinematic mesh is fine, and may not be turned dynamic later.
    BodyDesc k = Box({});
    k.shape = ShapeDesc::Mesh(tri, {0, 1, 2});
    k.kinematic = true;
    k.mass = 1;
    BodyId id = w.CreateBody(k);
    ASSERT_TRUE(id);
    EXPECT_FALSE(w.SetKinematic(id, false));
    EXPECT_FALSE(w.SetLayer(id, -1));
}

// --- layers ------------------------------------------------------------------------------

TEST(PhysicsLayers, MatrixStopsLayersFromColliding) {
    enum When { Never, BeforeCreate, AfterLanding, MoveBoxToLayer3 };
    struct Case {
        const char* name;
        int a, b;  // the pair switched off
        When when;
        bool rests;
    } cases[] = {
        {"default", 1, 2, Never, true},
        {"off before bodies exist", 1, 2, BeforeCreate, false},
        {"off while resting", 1, 2, AfterLanding, false},
        {"other pair off", 1, 3, BeforeCreate, true},
        {"box moved to a layer that is off", 1, 3, MoveBoxToLayer3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        if (c.when != Never) w.SetLayerCollision(c.a, c.b, false);
        if (c.when == AfterLanding) w.SetLayerCollision(c.a, c.b, true);
        EXPECT_EQ(w.GetLayerCollision(c.b, c.a), c.when == Never || c.when == AfterLanding);
        AddFloor(w, 1);
        BodyId box = w.CreateBody(Box({0, 2, 0}, 1, 2));
        StepN(w, 100);
        if (c.when == AfterLanding) w.SetLayerCollision(c.a, c.b, false);
        if (c.when == MoveBoxToLayer3) w.SetLayer(box, 3);
        StepN(w, 100);
        float y = w.GetPose(box).position.y;
        if (c.rests) {
            EXPECT_NEAR(y, 0.5f, 0.05f);
        } else {
            EXPECT_LT(y, -5.0f);
        }
        // Queries go by mask, not by the matrix.
        EXPECT_TRUE(w.Raycast({0, 10, 5}, {0, -1, 0}, 20, 1u << 1).has_value());
    }
}

// --- shapes ------------------------------------------------------------------------------

TEST(PhysicsShapes, DynamicBoxAndHullRestOnAMeshFloor) {
    PhysicsWorld w;
    BodyDesc floor;
    floor.shape = ShapeDesc::Mesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                  {0, 1, 2, 0, 2, 3});
    ASSERT_TRUE(w.CreateBody(floor));
    BodyId box = w.CreateBody(Box({0, 2, 0}, 1));
    BodyDesc hull = Box({3, 2, 0}, 1);
    hull.shape = ShapeDesc::Hull({{-.5f, -.5f, -.5f},
                                  {.5f, -.5f, -.5f},
                                  {.5f, .5f, -.5f},
                                  {-.5f, .5f, -.5f},
                                  {-.5f, -.5f, .5f},
                                  {.5f, -.5f, .5f},
                                  {.5f, .5f, .5f},
                                  {-.5f, .5f, .5f}});
    BodyId cube = w.CreateBody(hull);
    ASSERT_TRUE(cube);
    StepN(w, 150);
    EXPECT_NEAR(w.GetPose(box).position.y, 0.5f, 0.05f);
    // A hull keeps a thin collision margin around its points.
    EXPECT_NEAR(w.GetPose(cube).position.y, 0.5f, 0.08f);

    // A shape swapped at run time: the box grows and is pushed up out of the floor.
    EXPECT_TRUE(w.SetShape(box, ShapeDesc::Box({1, 1, 1})));
    StepN(w, 150);
    EXPECT_NEAR(w.GetPose(box).position.y, 1.0f, 0.05f);
    EXPECT_FALSE(w.SetShape(box, floor.shape));  // a dynamic body takes no mesh
}

}  // namespace
