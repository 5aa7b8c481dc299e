#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kDragable = 9;

class Physics2DTest : public testing_support::EngineFixture {
protected:
    static CircleCollider2D* Circle(const std::string& name, Vec2 at, float radius = 0.5f,
                                    int layer = 0, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(layer);
        go->transform().SetPosition({at.x, at.y, 0});
        auto* c = go->AddComponent<CircleCollider2D>();
        c->radius = radius;
        return c;
    }
    static std::string HitName(const RaycastHit2D& hit) {
        return hit ? hit.collider->gameObject().name() : std::string("none");
    }
};

TEST_F(Physics2DTest, RayFindsTheNearestCircleOnItsPath) {
    Circle("Far", {6, 0});
    Circle("Near", {3, 0});
    Circle("Above", {3, 2});
    struct Case {
        Vec2 origin, direction;
        float distance;
        const char* hit;
        float at;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, 100, "Near", 2.5f},
        {{0, 0}, {5, 0}, 100, "Near", 2.5f},  // the direction's length does not matter
        {{0, 0}, {1, 0}, 2.4f, "none", 0},    // stops short of the rim
        {{0, 0}, {-1, 0}, 100, "none", 0},    // behind the origin
        {{10, 0}, {-1, 0}, 100, "Far", 3.5f},
        {{3, -5}, {0, 1}, 100, "Near", 4.5f},
        {{0, 2.4f}, {1, 0}, 100, "Above", 0},  // grazes Above only
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        EXPECT_EQ(HitName(hit), c.hit) << c.origin.x << "," << c.origin.y;
        if (hit && c.at > 0) {
            EXPECT_NEAR(hit.distance, c.at, 1e-4f);
        }
    }
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
}

TEST_F(Physics2DTest, ZeroDirectionAsksWhatHoldsThePoint) {
    Circle("Dot", {1, 1}, 0.5f);
    EXPECT_EQ(HitName(Physics2D::Raycast({1.3f, 1.3f}, {0, 0}, 100)), "Dot");
    EXPECT_EQ(HitName(Physics2D::Raycast({1.4f, 1.4f}, {0, 0}, 100)), "none");  // 0.57 away
    RaycastHit2D inside = Physics2D::Raycast({1, 1}, {0, 1}, 100);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.distance, 0);
    EXPECT_NEAR(inside.normal.y, -1, 1e-4f);
}

TEST_F(Physics2DTest, MaskLayersAndDisabledCollidersAreLeftOut) {
    Physics::SetLayerName(kDragable, "Dragable");
    CircleCollider2D* plain = Circle("Plain", {0, 0}, 1, 0);
    CircleCollider2D* drag = Circle("Drag", {0, 0}, 1, kDragable);
    const LayerMask dragable = LayerMask::GetMask({"Dragable"});
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {0, 0}, 100, dragable)), "Drag");
    // Equal distances: the one enabled first.
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {0, 0}, 100)), "Plain");
    plain->SetEnabled(false);
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {0, 0}, 100)), "Drag");
    drag->gameObject().SetActive(false);
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {0, 0}, 100)), "none");
    drag->gameObject().SetActive(true);
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {0, 0}, 100)), "Drag");
    GameObject::DestroyImmediate(&drag->gameObject());
    EXPECT_TRUE(Physics2D::colliders().empty());
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {0, 0}, -1)), "none");
    EXPECT_EQ(HitName(Physics2D::Raycast({0, 0}, {0, 0}, std::nanf(""))), "none");
}

TEST_F(Physics2DTest, CircleFollowsItsObjectsWorldPlaceAndScale) {
    GameObject* board = GameObject::Create("Board");
    board->transform().SetPosition({100, 50, 0});
    board->transform().SetLocalScale({40, 20, 1});
    CircleCollider2D* dot = Circle("Dot", {0, 0}, 0.5f, 0, &board->transform());
    dot->transform().SetLocalPosition({1.25f, 1.45f, 0});
    dot->offset = {0.1f, 0};
    // Centre (100 + 40 * 1.35, 50 + 20 * 1.45), radius 0.5 * 40.
    EXPECT_NEAR(dot->worldCenter().x, 154, 1e-3f);
    EXPECT_NEAR(dot->worldCenter().y, 79, 1e-3f);
    EXPECT_NEAR(dot->worldRadius(), 20, 1e-4f);
    EXPECT_EQ(HitName(Physics2D::Raycast({173, 79}, {0, 0}, 100)), "Dot");
    EXPECT_EQ(HitName(Physics2D::Raycast({175, 79}, {0, 0}, 100)), "none");
    board->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(HitName(Physics2D::Raycast({54, 29}, {0, 0}, 100)), "Dot");
}

}  // namespace
