#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraList.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    Camera* MakeCamera(Vec3 at, Vec3 euler, bool ortho = false) {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles(euler);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        return cam;
    }
};

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    struct Case {
        const char* what;
        Vec3 at, euler;
        bool ortho;
    };
    const Case cases[] = {
        {"perspective at origin", {0, 0, 0}, {0, 0, 0}, false},
        {"perspective tilted down over the board", {0, 12, -6}, {60, 0, 0}, false},
        {"perspective turned and rolled", {3, -2, 5}, {10, 135, 20}, false},
        {"orthographic", {1, 2, -10}, {0, 30, 0}, true},
    };
    const Vec3 points[] = {{0, 0, 5}, {1.5f, -2, 8}, {-3, 4, 20}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Restart();
        Screen::SetSize(1080, 1920);
        Camera* cam = MakeCamera(k.at, k.euler, k.ortho);
        for (Vec3 local : points) {
            // Points in front of the camera, in its own frame.
            Vec3 world = cam->transform().position() + cam->transform().rotation() * local;
            Vec3 s = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(s.z, local.z, 1e-3f);
            ExpectNear(cam->ScreenToWorldPoint(s), world);
            Vec3 v = cam->WorldToViewportPoint(world);
            EXPECT_NEAR(v.x * 1080, s.x, 1e-2f);
            ExpectNear(cam->ViewportToWorldPoint(v), world);
        }
    }
}

TEST_F(CameraTest, ProjectionMatchesFieldOfViewAndAspect) {
    Camera* cam = MakeCamera({}, {});
    cam->fieldOfView = 90;  // at depth 10 the view is 20 high and 20 * 1080/1920 wide
    EXPECT_NEAR(cam->aspect(), 1080.0f / 1920, 1e-6f);
    ExpectNear(cam->WorldToScreenPoint({0, 10, 10}), {540, 1920, 10});
    ExpectNear(cam->WorldToScreenPoint({-10 * 1080.0f / 1920, -10, 10}), {0, 0, 10});
    // Left-handed: +X is to the right on screen, +Y up.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, 540);
    cam->orthographic = true;
    cam->orthographicSize = 5;
    ExpectNear(cam->WorldToScreenPoint({0, 5, 123}), {540, 1920, 123});
}

TEST_F(CameraTest, RayFromScreenCentreGoesAlongForward) {
    Camera* cam = MakeCamera({0, 10, -10}, {45, 30, 0});
    Ray r = cam->ScreenPointToRay({540, 960, 0});
    Vec3 fwd = cam->transform().forward();
    ExpectNear(r.direction, fwd);
    ExpectNear(r.origin, cam->transform().position() + fwd * cam->nearClipPlane);
    // An off-centre ray passes through the point the screen position maps to.
    Vec3 target = cam->ScreenToWorldPoint({100, 1500, 20});
    Ray off = cam->ScreenPointToRay({100, 1500, 0});
    Vec3 toTarget = (target - off.origin).Normalized();
    ExpectNear(off.direction, toTarget);
    cam->orthographic = true;
    ExpectNear(cam->ScreenPointToRay({100, 1500, 0}).direction, fwd);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* other = GameObject::Create("UiCamera");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);  // not tagged
    Camera* a = MakeCamera({}, {});
    Camera* b = MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// The main camera is found once and kept; each change that can alter the answer is seen.
TEST_F(CameraTest, TheKeptMainCameraFollowsTagsActivationOrderAndDestruction) {
    Camera* a = MakeCamera({}, {});
    ASSERT_EQ(Camera::main(), a);
    a->gameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    a->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    GameObject::DestroyImmediate(&a->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* b = MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), b);
    b->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    b->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), b);

    // With two, the first in the hierarchy, also after the order changes.
    Camera* c = MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), b);
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(Camera::main(), c);
    c->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    GameObject::Destroy(&b->gameObject());  // asked for: gone at the end of the frame
    Engine::Current().Step(1.0f / 60);
    EXPECT_EQ(Camera::main(), nullptr);
}

// The kept list gives the cameras a search would give, in its order, after each change that
// can alter them (its callers skip the disabled and the ones asked to go).
TEST_F(CameraTest, TheKeptCameraListFollowsActivationOrderAndDestruction) {
    auto live = [](const std::vector<Camera*>& all) {
        std::vector<Camera*> out;
        for (Camera* c : all)
            if (!c->IsDestroyRequested() && c->isActiveAndEnabled()) out.push_back(c);
        return out;
    };
    Camera* a = MakeCamera({}, {});
    Camera* b = MakeCamera({}, {});
    GameObject* holder = GameObject::Create("Holder");
    Camera* c = nullptr;
    struct Step {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"nothing", [] {}},
        {"a camera added", [&] { c = MakeCamera({}, {}); }},
        {"one disabled", [&] { a->SetEnabled(false); }},
        {"enabled again", [&] { a->SetEnabled(true); }},
        {"its object off", [&] { b->gameObject().SetActive(false); }},
        {"its object on", [&] { b->gameObject().SetActive(true); }},
        {"made first", [&] { c->transform().SetAsFirstSibling(); }},
        {"moved under another", [&] { a->transform().SetParent(&holder->transform()); }},
        {"parent off", [&] { holder->SetActive(false); }},
        {"parent on", [&] { holder->SetActive(true); }},
        {"asked to go", [&] { GameObject::Destroy(&b->gameObject()); }},
        {"gone", [&] { Engine::Current().Step(1.0f / 60); }},
        {"destroyed at once", [&] { GameObject::DestroyImmediate(&c->gameObject()); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        EXPECT_EQ(live(SceneCameras()), live(FindObjectsOfType<Camera>()));
        EXPECT_EQ(live(SceneCameras()), live(SceneCameras()));
    }
}

}  // namespace
