#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kDragable = 9;

class PhysicsComponentsTest : public testing_support::EngineFixture {
protected:
    // A unit box collider (static unless a Rigidbody is added).
    static GameObject* Box(const std::string& name, Vec3 pos, int layer = 0,
                           Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(layer);
        go->transform().SetPosition(pos);
        go->AddComponent<BoxCollider>();
        return go;
    }
    static Rigidbody* Body(const std::string& name, Vec3 pos, int layer = 0) {
        return Box(name, pos, layer)->AddComponent<Rigidbody>();
    }
    // A wide static slab whose top face is y = 0.
    static GameObject* Ground(int layer = 0) {
        GameObject* g = Box("Ground", {0, -0.5f, 0}, layer);
        g->GetComponent<BoxCollider>()->SetSize({40, 1, 40});
        return g;
    }
    // Name of what a straight-down ray at (x, z) from y = 50 hits first, or "".
    static std::string Below(float x, float z, LayerMask mask = kAllLayers) {
        RaycastHit hit;
        if (!Physics::Raycast(Vec3{x, 50, z}, Vec3{0, -1, 0}, hit, 100, mask)) return "";
        return hit.collider->gameObject().name();
    }
};

// Records contact callbacks as "Enter:Other", "TriggerExit:Other", ...
class ContactLog : public Behaviour, public ICollisionHandler {
public:
    std::vector<std::string> seen;
    void OnCollisionEnter(const Collision& c) override {
        seen.push_back("Enter:" + c.gameObject()->name());
    }
    void OnCollisionExit(const Collision& c) override {
        seen.push_back("Exit:" + c.gameObject()->name());
    }
    void OnTriggerEnter(Collider& other) override {
        seen.push_back("TriggerEnter:" + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override {
        seen.push_back("TriggerExit:" + other.gameObject().name());
    }
};

TEST_F(PhysicsComponentsTest, CameraRayHitsNearestBoxOnTheAskedLayerWithinItsDistance) {
    Physics::SetLayerName(kDragable, "Dragable");
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 10, 0});
    camObj->transform().SetEulerAngles({90, 0, 0});  // looking straight down
    camObj->AddComponent<Camera>();
    // Column at x = 0: a Default box above a Dragable one.
    Box("Upper", {0, 4, 0}, 0);
    Box("Lower", {0, 0, 0}, kDragable);
    // Column at x = 2: a Dragable box far below, beyond 20 units from the camera.
    Box("Deep", {2, -15, 0}, kDragable);
    // Column at x = -2: a box on another layer.
    Box("Other", {-2, 0, 0}, 8);

    struct Case {
        const char* name;
        Vec3 aim;  // world point the screen point lies over
        LayerMask mask;
        float maxDistance;
        const char* expected;  // "" for a miss
        float topY;            // where the hit point must lie
    };
    LayerMask dragable = LayerMask::GetMask({"Dragable"});
    const Case cases[] = {
        {"nearest of the column", {0, 0, 0}, kAllLayers, 20, "Upper", 4.5f},
        {"layer skips the nearer box", {0, 0, 0}, dragable, 20, "Lower", 0.5f},
        {"too short to reach", {0, 0, 0}, dragable, 5, "", 0},
        {"beyond the distance", {2, -15, 0}, dragable, 20, "", 0},
        {"a longer ray reaches it", {2, -15, 0}, dragable, 30, "Deep", -14.5f},
        {"other layer", {-2, 0, 0}, dragable, 20, "", 0},
        {"other layer in the mask", {-2, 0, 0}, dragable | (1u << 8), 20, "Other", 0.5f},
        {"between the columns", {1, 0, 1.2f}, kAllLayers, 100, "", 0},
    };
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(c.aim));
        RaycastHit hit;
        bool found = Physics::Raycast(ray, hit, c.maxDistance, c.mask);
        EXPECT_EQ(Physics::Raycast(ray, c.maxDistance, c.mask), found);
        if (std::string(c.expected).empty()) {
            EXPECT_FALSE(found);
            EXPECT_FALSE(hit.collider);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_EQ(hit.transform(), &hit.collider->transform());  // static: no rigid body
        EXPECT_NEAR(hit.point.y, c.topY, 0.02f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
        EXPECT_NEAR(hit.distance, Vec3::Distance(ray.origin, hit.point), 1e-3f);
        EXPECT_LE(hit.distance, c.maxDistance);
    }
}

TEST_F(PhysicsComponentsTest, RaycastAllSphereCastAndOverlapNameTheirColliders) {
    Box("A", {0, 0, 0});
    Box("B", {0, 3, 0});
    Rigidbody* rb = Body("C", {0, 6, 0});
    rb->SetIsKinematic(true);
    Box("Ignored", {0, 9, 0}, 2);  // "Ignore Raycast"

    auto all = Physics::RaycastAll(Vec3{0, 20, 0}, Vec3{0, -1, 0}, 100);
    std::vector<std::string> names;
    for (auto& h : all) names.push_back(h.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(all[0].rigidbody.get(), rb);
    EXPECT_EQ(all[0].transform(), &rb->transform());

    // The tap fallback: a sphere of 0.3 beside a tile still finds it.
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vec3{0.7f, 20, 0}, 0.3f, Vec3{0, -1, 0}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject().name(), "C");
    EXPECT_FALSE(Physics::SphereCast(Vec3{0.9f, 20, 0}, 0.3f, Vec3{0, -1, 0}, hit, 100));

    std::array<Ref<Collider>, 2> found;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.7f, 1.5f, 0}, 1.2f, found), 2);
    EXPECT_EQ(found[0]->gameObject().name(), "A");
    EXPECT_EQ(found[1]->gameObject().name(), "B");
    EXPECT_EQ(Physics::OverlapSphere({0, 9, 0}, 0.2f).size(), 1u);  // overlaps ignore no layer
    EXPECT_TRUE(Physics::OverlapSphere({0.8f, 1.5f, 0}, 0.2f).empty());
}

TEST_F(PhysicsComponentsTest, BodiesMovedByHandAreHitWhereTheyNowStandBeforeAnyStep) {
    GameObject* box = Box("Moved", {0, 0, 0});
    GameObject* parent = GameObject::Create("Parent");
    Box("Child", {0, 0, 10}, 0, &parent->transform());
    GameObject* scaled = Box("Scaled", {0, 0, -10});
    Rigidbody* kin = Body("Kinematic", {10, 0, 0});
    kin->SetIsKinematic(true);
    ASSERT_EQ(Below(0, 0), "Moved");
    ASSERT_EQ(Below(0, 10), "Child");
    ASSERT_EQ(Below(1.2f, -10), "");

    box->transform().SetPosition({5, 0, 0});
    parent->transform().SetPosition({0, 0, 3});  // the child moves with it
    scaled->transform().SetLocalScale({3, 1, 1});
    kin->transform().SetPosition({10, 0, 5});

    EXPECT_EQ(Below(0, 0), "");
    EXPECT_EQ(Below(5, 0), "Moved");
    EXPECT_EQ(Below(0, 10), "");
    EXPECT_EQ(Below(0, 13), "Child");
    EXPECT_EQ(Below(1.2f, -10), "Scaled");
    EXPECT_EQ(Below(10, 0), "");
    EXPECT_EQ(Below(10, 5), "Kinematic");

    // A layer changed by hand counts at the next query as well.
    box->SetLayer(kDragable);
    EXPECT_EQ(Below(5, 0, 1u << 0), "");
    EXPECT_EQ(Below(5, 0, 1u << kDragable), "Moved");

    // A query with nothing moved finds the same; then a collider under a UI rect follows the
    // rect's moves (the UI's own changes count only when a collider hangs under one).
    EXPECT_EQ(Below(5, 0, 1u << kDragable), "Moved");
    GameObject* panel = GameObject::CreateUI("Panel");
    Box("OnPanel", {20, 0, 0}, 0, &panel->transform());
    ASSERT_EQ(Below(20, 0), "OnPanel");
    panel->transform().SetLocalPosition({0, 0, 5});
    EXPECT_EQ(Below(20, 0), "");
    EXPECT_EQ(Below(20, 5), "OnPanel");
}

// A query pushes hand moves of the bodies on or below what moved since the last one, and looks
// at no other body.
TEST_F(PhysicsComponentsTest, AQueryLooksOnlyAtTheBodiesThatMoved) {
    std::vector<GameObject*> row;
    for (int i = 0; i < 100; ++i) row.push_back(Box("B" + std::to_string(i), {i * 2.0f, 0, 0}));
    GameObject* parent = GameObject::Create("Parent");
    Box("C0", {0, 0, 20}, 0, &parent->transform());
    Box("C1", {4, 0, 20}, 0, &parent->transform());
    GameObject* panel = GameObject::CreateUI("Panel");
    GameObject* sprite = GameObject::Create("Sprite");
    ASSERT_EQ(Below(40, 0), "B20");
    PhysicsScene& scene = PhysicsScene::Get();
    struct Case {
        const char* what;
        std::function<void()> move;
        uint64_t checked;
        float x, z;
        const char* below;
    };
    const Case cases[] = {
        {"nothing moved", [] {}, 0, 40, 0, "B20"},
        {"one box moved",
         [&] {
             row[20]->transform().SetPosition({40, 0, 6});
         },
         1, 40, 6, "B20"},
        {"the same box moved twice",
         [&] {
             row[20]->transform().SetPosition({40, 0, 8});
             row[20]->transform().SetPosition({40, 0, 10});
         },
         1, 40, 10, "B20"},
        {"a parent of two moved",
         [&] {
             parent->transform().SetPosition({0, 0, 5});
         },
         2, 4, 25, "C1"},
        {"objects without bodies moved",
         [&] {
             panel->rectTransform()->SetAnchoredPosition({10, 10});
             sprite->transform().SetPosition({1, 2, 3});
         },
         0, 40, 10, "B20"},
        {"a box made larger",
         [&] {
             row[50]->transform().SetLocalScale({1, 1, 9});
         },
         1, 100, 3.5f, "B50"},
    };
    for (const Case& c : cases) {
        c.move();
        const uint64_t before = scene.standsChecked();
        EXPECT_EQ(Below(c.x, c.z), c.below) << c.what;
        EXPECT_EQ(scene.standsChecked() - before, c.checked) << c.what;
    }
    EXPECT_EQ(Below(40, 0), "");
    EXPECT_EQ(Below(0, 20), "");
}

// What the step itself wrote back is not compared again at the next query, unless a body on an
// object below has to follow: a falling box alone costs nothing, a falling box carrying another
// is looked at with its rider, and the rider stands where its carrier took it.
TEST_F(PhysicsComponentsTest, AQueryAfterAStepLooksOnlyAtBodiesThatRideOnAMovedOne) {
    Ground();
    Body("Alone", {0, 5, 0});
    Rigidbody* carrier = Body("Carrier", {10, 5, 0});
    Box("Rider", {10, 5, 3}, 0, &carrier->transform());
    PhysicsScene& scene = PhysicsScene::Get();
    Engine& e = Engine::Current();
    // The layers just set make the first query after the bodies join look at all of them.
    e.Step(1.0f / 60);
    ASSERT_EQ(Below(0, 0), "Alone");
    for (int f = 0; f < 3; ++f) {
        e.Step(1.0f / 60);
        const uint64_t before = scene.standsChecked();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vec3{10, 50, 3}, Vec3{0, -1, 0}, hit, 100)) << f;
        EXPECT_EQ(hit.collider->gameObject().name(), "Rider") << f;
        EXPECT_NEAR(hit.distance, 50 - (carrier->transform().position().y + 0.5f), 1e-4f) << f;
        EXPECT_EQ(scene.standsChecked() - before, 2u) << f;
        EXPECT_EQ(Below(0, 0), "Alone") << f;
    }
    EXPECT_LT(carrier->transform().position().y, 5.0f);
}

// 20 boxes dropped from slightly staggered heights and angles; the poses after 3 s.
std::vector<Pose> DropPile() {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    std::vector<Transform*> boxes;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("Tile" + std::to_string(i));
        go->transform().SetPosition({(i % 4) * 0.3f, 1 + i * 0.6f, (i % 3) * 0.25f});
        go->transform().SetEulerAngles({5.0f * i, 17.0f * i, 3.0f * i});
        go->transform().SetLocalScale({0.9f, 0.35f, 0.9f});
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
        boxes.push_back(&go->transform());
    }
    Engine& e = Engine::Current();
    for (int f = 0; f < 180; ++f) e.Step(1.0f / 60);
    std::vector<Pose> out;
    for (Transform* t : boxes) out.push_back({t->position(), t->rotation()});
    return out;
}

TEST_F(PhysicsComponentsTest, APileOfDroppedBoxesSettlesTheSameWayInTwoEngines) {
    std::vector<Pose> first = DropPile();
    Restart();
    std::vector<Pose> second = DropPile();
    ASSERT_EQ(first.size(), 20u);
    ASSERT_EQ(second.size(), 20u);
    float highest = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        // They fell and came to rest on the ground, not through it.
        EXPECT_LT(first[i].position.y, 1 + i * 0.6f - 0.1f);
        EXPECT_GT(first[i].position.y, 0.1f);
        highest = std::max(highest, first[i].position.y);
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_EQ(first[i].rotation, second[i].rotation);
    }
    EXPECT_GT(highest, 0.5f);  // a pile, not a single layer
}

TEST_F(PhysicsComponentsTest, BodiesLeaveTheWorldWhileInactiveDisabledOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> remove;
        std::function<void(GameObject&)> restore;  // empty: gone for good
        int framesToTakeEffect;
    };
    const Case cases[] = {
        {"deactivate the object", [](GameObject& g) { g.SetActive(false); },
         [](GameObject& g) { g.SetActive(true); }, 0},
        {"deactivate the parent", [](GameObject& g) { g.parentObject()->SetActive(false); },
         [](GameObject& g) { g.parentObject()->SetActive(true); }, 0},
        {"disable the collider",
         [](GameObject& g) { g.GetComponent<Collider>()->SetEnabled(false); },
         [](GameObject& g) { g.GetComponent<Collider>()->SetEnabled(true); }, 0},
        {"destroy the collider",
         [](GameObject& g) { GameObject::Destroy(g.GetComponent<Collider>()); },
         {},
         1},
        {"destroy the object", [](GameObject& g) { GameObject::Destroy(&g); }, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("Parent");
        GameObject* tile = Box("Tile", {0, 0, 0}, 0, &parent->transform());
        Rigidbody* rb = tile->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        size_t before = Physics::world().BodyCount();
        ASSERT_EQ(Below(0, 0), "Tile");
        c.remove(*tile);
        Step(c.framesToTakeEffect);
        EXPECT_EQ(Below(0, 0), "");
        EXPECT_EQ(Physics::world().BodyCount(), before - 1);
        if (c.restore) {
            c.restore(*tile);
            EXPECT_EQ(Below(0, 0), "Tile");
            EXPECT_TRUE(rb->bodyId());
            EXPECT_TRUE(rb->isKinematic());  // the rebuilt body keeps its settings
            GameObject::Destroy(parent);
        } else {
            GameObject::Destroy(parent);
        }
        Step();
        EXPECT_EQ(Physics::world().BodyCount(), before - 1);
    }
}

// Component types of the game's own that derive from the engine's.
struct TileCollider : BoxCollider {};
struct TileBody : Rigidbody {};

// A pooled tile goes out of the world and back many times; each time it returns with its mass,
// gravity setting and layer, at rest, carried by its first enabled collider only.
TEST_F(PhysicsComponentsTest, ABodyTakenOutAndBackKeepsItsSettingsAndRestartsAtRest) {
    // While out: the body is gone, carried by the next collider, or the colliders stand static.
    enum class Out { Gone, OnTheSpare, Static };
    struct Case {
        const char* name;
        std::function<void(GameObject&)> remove, restore;
        Out out;
    };
    const Case cases[] = {
        {"deactivate the object", [](GameObject& g) { g.SetActive(false); },
         [](GameObject& g) { g.SetActive(true); }, Out::Gone},
        {"disable the collider",
         [](GameObject& g) { g.GetComponent<TileCollider>()->SetEnabled(false); },
         [](GameObject& g) { g.GetComponent<TileCollider>()->SetEnabled(true); }, Out::OnTheSpare},
        {"disable the rigid body",
         [](GameObject& g) { g.GetComponent<Rigidbody>()->SetEnabled(false); },
         [](GameObject& g) { g.GetComponent<Rigidbody>()->SetEnabled(true); }, Out::Static},
    };
    GameObject* tile = GameObject::Create("Tile");
    tile->SetLayer(kDragable);
    tile->transform().SetPosition({0, 3, 0});
    tile->AddComponent<ContactLog>();  // a behaviour with two bases, before the physics ones
    auto* shape = tile->AddComponent<TileCollider>();
    auto* spare = tile->AddComponent<BoxCollider>();
    auto* rb = tile->AddComponent<TileBody>();
    rb->SetMass(4);
    rb->SetUseGravity(false);
    const size_t bodies = Physics::world().BodyCount();
    ASSERT_EQ(shape->attachedRigidbody(), rb);
    EXPECT_FALSE(spare->bodyId());

    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(round));
            rb->SetVelocity({0, 0, 2});
            ASSERT_EQ(rb->velocity(), (Vec3{0, 0, 2}));
            c.remove(*tile);
            switch (c.out) {
                case Out::Gone:
                    EXPECT_FALSE(rb->bodyId());
                    EXPECT_EQ(Below(0, 0), "");
                    break;
                case Out::OnTheSpare:
                    EXPECT_FALSE(shape->bodyId());
                    EXPECT_EQ(spare->attachedRigidbody(), rb);
                    break;
                case Out::Static:
                    EXPECT_TRUE(shape->bodyId());
                    EXPECT_TRUE(spare->bodyId());
                    EXPECT_EQ(shape->attachedRigidbody(), nullptr);
                    break;
            }
            EXPECT_EQ(rb->velocity(), (Vec3{}));
            c.restore(*tile);
            ASSERT_TRUE(rb->bodyId());
            EXPECT_EQ(shape->attachedRigidbody(), rb);
            EXPECT_FALSE(spare->bodyId());
            EXPECT_EQ(Physics::world().BodyCount(), bodies);
            EXPECT_EQ(Physics::world().GetLayer(rb->bodyId()), kDragable);
            EXPECT_EQ(rb->mass(), 4);
            EXPECT_EQ(rb->velocity(), (Vec3{}));  // back at rest, as it left
            // The world's body has the mass too: an impulse of 4 gives it a speed of 1.
            rb->AddForce({4, 0, 0}, ForceMode::Impulse);
            EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
            const float y = tile->transform().position().y;
            Step(6);
            EXPECT_NEAR(tile->transform().position().y, y, 1e-4f);  // gravity still off
            EXPECT_GT(tile->transform().position().x, 0.05f);
            EXPECT_EQ(Below(tile->transform().position().x, 0), "Tile");
            tile->transform().SetPosition({0, 3, 0});
        }
    }
}

TEST_F(PhysicsComponentsTest, OnlyFreeDynamicBodiesFall) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> setup;
        bool falls;
    };
    const Case cases[] = {
        {"dynamic", [](Rigidbody&) {}, true},
        {"kinematic", [](Rigidbody& rb) { rb.SetIsKinematic(true); }, false},
        {"gravity off", [](Rigidbody& rb) { rb.SetUseGravity(false); }, false},
        {"frozen position",
         [](Rigidbody& rb) { rb.SetConstraints(RigidbodyConstraints::FreezePosition); }, false},
        {"frozen rotation only",
         [](Rigidbody& rb) { rb.SetConstraints(RigidbodyConstraints::FreezeRotation); }, true},
        {"kinematic, then free",
         [](Rigidbody& rb) {
             rb.SetIsKinematic(true);
             rb.SetIsKinematic(false);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* rb = Body("Tile", {0, 5, 0});
        c.setup(*rb);
        uint64_t version = rb->transform().version();
        StepSeconds(0.5);
        float y = rb->transform().position().y;
        if (c.falls) {
            EXPECT_LT(y, 4.0f);
            EXPECT_LT(rb->velocity().y, -1.0f);
            EXPECT_GT(rb->transform().version(), version);
            // The transform follows the body, and the body is hit where it now is.
            EXPECT_NEAR(y, Physics::world().GetPose(rb->bodyId()).position.y, 1e-5f);
        } else {
            EXPECT_FLOAT_EQ(y, 5.0f);
        }
        EXPECT_EQ(Below(0, 0), "Tile");
        GameObject::Destroy(&rb->gameObject());
        Step();
    }
}

TEST_F(PhysicsComponentsTest, KinematicMovesApplyAtTheNextFixedStep) {
    Rigidbody* rb = Body("Mover", {0, 0, 0});
    rb->SetIsKinematic(true);
    rb->MovePosition({3, 0, 0});
    rb->MoveRotation(Quat::Euler(0, 90, 0));
    EXPECT_EQ(Below(0, 0), "Mover");  // not before the step
    Physics::SetAutoSimulation(false);
    StepSeconds(0.1);
    EXPECT_EQ(rb->transform().position(), (Vec3{0, 0, 0}));
    Physics::SetAutoSimulation(true);
    StepSeconds(0.05);
    EXPECT_NEAR(rb->transform().position().x, 3, 1e-5f);
    EXPECT_NEAR(rb->transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(Below(0, 0), "");
    EXPECT_EQ(Below(3, 0), "Mover");
}

TEST_F(PhysicsComponentsTest, SettingsMadeWhileInactiveApplyOnActivation) {
    // A tile's preparation: collider, then rigid body, frozen, on its layer, then hidden;
    // placed later by activating it and giving it a speed.
    GameObject* tile = Box("Tile", {0, 3, 0}, kDragable);
    EXPECT_EQ(Physics::world().GetPose(tile->GetComponent<Collider>()->bodyId()).position.y, 3);
    Rigidbody* rb = tile->AddComponent<Rigidbody>();
    EXPECT_EQ(tile->GetComponent<Collider>()->attachedRigidbody(), rb);  // static became dynamic
    rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    rb->SetDrag(1);
    tile->SetActive(false);
    EXPECT_FALSE(rb->bodyId());

    rb->SetConstraints(RigidbodyConstraints::None);
    rb->SetVelocity({0, 0, -3.5f});
    tile->transform().SetPosition({0, 3, 5});
    tile->SetActive(true);
    ASSERT_TRUE(rb->bodyId());
    EXPECT_EQ(Physics::world().GetLayer(rb->bodyId()), kDragable);
    Step(6);  // 0.1 s
    Vec3 p = tile->transform().position();
    EXPECT_LT(p.z, 5 - 0.2f);
    EXPECT_LT(p.y, 3.0f);
}

// Put to sleep while out of the world, a body joins it asleep where it stands; woken again
// before it joins, or given a speed meanwhile, it joins awake and falls.
TEST_F(PhysicsComponentsTest, ABodySleptWhileInactiveJoinsTheWorldAsleep) {
    struct Case {
        const char* name;
        bool wakeBeforeJoining;
        Vec3 velocity;
        bool asleep;
    };
    const Case cases[] = {
        {"slept", false, {}, true},
        {"slept, then woken", true, {}, false},
        {"slept, then given a speed", false, {0, 0, -3.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* rb = Body(c.name, {0, 3, 0});
        rb->gameObject().SetActive(false);
        rb->Sleep();
        if (c.wakeBeforeJoining) rb->WakeUp();
        rb->SetVelocity(c.velocity);
        rb->gameObject().SetActive(true);
        ASSERT_TRUE(rb->bodyId());
        EXPECT_EQ(rb->IsSleeping(), c.asleep);
        Step(30);
        EXPECT_EQ(rb->transform().position().y < 2.9f, !c.asleep);
        // Woken, a body that joined asleep falls like any other.
        rb->WakeUp();
        Step(30);
        EXPECT_LT(rb->transform().position().y, 2.5f);
        GameObject::Destroy(&rb->gameObject());
        Step();
    }
}

TEST_F(PhysicsComponentsTest, LayerNamesAndMasksArePerEngine) {
    struct Case {
        const char* name;
        int layer;
    };
    const Case defaults[] = {{"Default", 0},
                             {"TransparentFX", 1},
                             {"Ignore Raycast", 2},
                             {"Water", 4},
                             {"UI", 5},
                             {"Dragable", -1},
                             {"", -1}};
    for (const Case& c : defaults) EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    Physics::SetLayerName(kDragable, "Dragable");
    Physics::SetLayerName(10, "Tutorial");
    Physics::SetLayerName(32, "Nowhere");
    EXPECT_TRUE(Logged("outside 0..31"));
    EXPECT_EQ(LayerMask::NameToLayer("Dragable"), kDragable);
    EXPECT_EQ(LayerMask::LayerToName(kDragable), "Dragable");
    EXPECT_EQ(static_cast<uint32_t>(LayerMask::GetMask({"Dragable"})), 1u << kDragable);
    EXPECT_EQ(static_cast<uint32_t>(LayerMask::GetMask({"Tutorial", "Water", "Missing"})),
              (1u << 10) | (1u << 4));
    EXPECT_EQ(static_cast<uint32_t>(LayerMask::GetMask({})), 0u);

    Restart();
    EXPECT_EQ(LayerMask::NameToLayer("Dragable"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
}

TEST_F(PhysicsComponentsTest, IgnoredLayerPairsPassThroughEachOther) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        GameObject* ground = Ground(10);
        Rigidbody* rb = Body("Tile", {0, 2, 0}, kDragable);
        Physics::IgnoreLayerCollision(kDragable, 10, ignore);
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(10, kDragable), ignore);
        StepSeconds(1);
        float y = rb->transform().position().y;
        if (ignore) {
            EXPECT_LT(y, -1);
        } else {
            EXPECT_NEAR(y, 0.5f, 0.05f);
        }
        GameObject::Destroy(ground);
        GameObject::Destroy(&rb->gameObject());
        Step();
    }
}

TEST_F(PhysicsComponentsTest, ContactsAndTriggersReachHandlersOnBothObjects) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    Rigidbody* rb = Body("Tile", {0, 1, 0});
    auto* tileLog = rb->gameObject().AddComponent<ContactLog>();
    GameObject* gate = Box("Gate", {5, 1, 0});
    gate->GetComponent<Collider>()->SetIsTrigger(true);
    auto* gateLog = gate->AddComponent<ContactLog>();
    StepSeconds(1);
    EXPECT_EQ(tileLog->seen, std::vector<std::string>{"Enter:Ground"});
    EXPECT_EQ(groundLog->seen, std::vector<std::string>{"Enter:Tile"});

    // Lifted off and thrown through the trigger.
    rb->SetUseGravity(false);
    rb->transform().SetPosition({2, 1, 0});
    rb->SetVelocity({10, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(tileLog->seen, (std::vector<std::string>{"Enter:Ground", "Exit:Ground",
                                                       "TriggerEnter:Gate", "TriggerExit:Gate"}));
    EXPECT_EQ(gateLog->seen, (std::vector<std::string>{"TriggerEnter:Tile", "TriggerExit:Tile"}));
    EXPECT_EQ(groundLog->seen, (std::vector<std::string>{"Enter:Tile", "Exit:Tile"}));
}

TEST_F(PhysicsComponentsTest, DetectCollisionsOffFallsThroughWithoutCallbacks) {
    Ground()->AddComponent<ContactLog>();
    Rigidbody* rb = Body("Ghost", {0, 1, 0});
    auto* log = rb->gameObject().AddComponent<ContactLog>();
    rb->SetDetectCollisions(false);
    StepSeconds(1);
    EXPECT_LT(rb->transform().position().y, -1);
    EXPECT_TRUE(log->seen.empty());
}

TEST_F(PhysicsComponentsTest, JointsHoldBodiesToTheWorldOrAConnectedBody) {
    struct Case {
        const char* name;
        std::function<void(GameObject& box, Rigidbody& anchor)> join;
        bool holds;
    };
    const Case cases[] = {
        {"no joint", [](GameObject&, Rigidbody&) {}, false},
        {"fixed to the world", [](GameObject& b, Rigidbody&) { b.AddComponent<FixedJoint>(); },
         true},
        {"fixed to a kinematic body",
         [](GameObject& b, Rigidbody& a) { b.AddComponent<FixedJoint>()->SetConnectedBody(&a); },
         true},
        {"hinge about z, anchored on its own centre",
         [](GameObject& b, Rigidbody&) {
             b.AddComponent<HingeJoint>()->SetAxis({0, 0, 1});
         },
         true},
        {"stiff spring to the kinematic body",
         [](GameObject& b, Rigidbody& a) {
             auto* s = b.AddComponent<SpringJoint>();
             s->SetConnectedBody(&a);
             s->SetSpring(2000);
             s->SetDamper(50);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* anchor = Body("Anchor", {3, 5, 0});
        anchor->SetIsKinematic(true);
        Rigidbody* rb = Body("Hanging", {0, 5, 0});
        c.join(rb->gameObject(), *anchor);
        if (auto* j = rb->GetComponent<Joint>()) {
            EXPECT_TRUE(j->jointId());
        }
        StepSeconds(1);
        float y = rb->transform().position().y;
        if (c.holds) {
            EXPECT_NEAR(y, 5, 0.3f);
        } else {
            EXPECT_LT(y, 1);
        }
        GameObject::Destroy(&anchor->gameObject());
        GameObject::Destroy(&rb->gameObject());
        Step();
    }
}

TEST_F(PhysicsComponentsTest, AJointFollowsItsBodiesInAndOutOfTheWorld) {
    Rigidbody* anchor = Body("Anchor", {3, 5, 0});
    anchor->SetIsKinematic(true);
    Rigidbody* rb = Body("Hanging", {0, 5, 0});
    auto* joint = rb->gameObject().AddComponent<FixedJoint>();
    joint->SetConnectedBody(anchor);
    ASSERT_TRUE(joint->jointId());

    anchor->gameObject().SetActive(false);  // its body goes, and with it the joint
    EXPECT_FALSE(joint->jointId());
    StepSeconds(0.3);
    EXPECT_LT(rb->transform().position().y, 5 - 0.2f);

    rb->SetVelocity({});
    rb->transform().SetPosition({0, 5, 0});
    anchor->gameObject().SetActive(true);
    EXPECT_TRUE(joint->jointId());
    StepSeconds(0.5);
    EXPECT_NEAR(rb->transform().position().y, 5, 0.1f);

    GameObject::Destroy(&anchor->gameObject());
    Step();
    EXPECT_FALSE(joint->jointId());  // a destroyed connected body does not fall back to the world
    StepSeconds(0.3);
    EXPECT_LT(rb->transform().position().y, 5 - 0.2f);
}

TEST_F(PhysicsComponentsTest, ShapesFollowTheObjectsScaleAndCentre) {
    // The tile scale the game uses, with a centre offset.
    GameObject* tile = Box("Tile", {0, 0, 0});
    tile->transform().SetLocalScale({0.033f, 0.0176f, 0.033f});
    auto* box = tile->GetComponent<BoxCollider>();
    box->SetSize({30, 30, 30});
    box->SetCenter({10, 0, 0});
    // x extent: centre 10 * 0.033 = 0.33, half 15 * 0.033 = 0.495.
    EXPECT_EQ(Below(0.33f + 0.48f, 0), "Tile");
    EXPECT_EQ(Below(0.33f + 0.51f, 0), "");
    EXPECT_EQ(Below(0.33f - 0.48f, 0), "Tile");
    EXPECT_EQ(Below(0.33f - 0.51f, 0), "");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3{0.33f, 5, 0}, Vec3{0, -1, 0}, hit, 10));
    EXPECT_NEAR(hit.point.y, 15 * 0.0176f, 1e-4f);

    box->SetSize({0, 1, 1});
    EXPECT_TRUE(Logged("refused"));
    EXPECT_EQ(Below(0.33f, 0), "Tile");  // the old shape stays
}

TEST_F(PhysicsComponentsTest, MeshCollidersAreStaticUnlessConvex) {
    // A 2 x 2 square in the y = 0 plane.
    std::vector<Vec3> v{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    GameObject* plane = GameObject::Create("Plane");
    plane->AddComponent<MeshCollider>()->SetMesh(v, {0, 2, 1, 0, 3, 2});
    plane->transform().SetLocalScale({3, 1, 3});
    EXPECT_EQ(Below(2.5f, 2.5f), "Plane");
    EXPECT_EQ(Below(3.5f, 0), "");

    // A dynamic body cannot take a triangle mesh; a convex one it can.
    GameObject* rock = GameObject::Create("Rock");
    rock->transform().SetPosition({10, 5, 0});
    std::vector<Vec3> cube;
    for (int i = 0; i < 8; ++i)
        cube.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    auto* mesh = rock->AddComponent<MeshCollider>();
    mesh->SetMesh(cube, {0, 1, 2, 1, 3, 2});
    rock->AddComponent<Rigidbody>();
    EXPECT_FALSE(mesh->bodyId());
    EXPECT_TRUE(Logged("could not join the world"));

    mesh->SetEnabled(false);
    mesh->SetConvex(true);
    mesh->SetEnabled(true);
    ASSERT_TRUE(mesh->bodyId());
    StepSeconds(0.5);
    EXPECT_LT(rock->transform().position().y, 4);
}

}  // namespace
