/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size into rects and world
 * corners, and the canvas scale that converts canvas units to pixels. Unless a test changes it, a
 * 1080x1920 screen is matched by width to a 720x1280 reference, so one unit is 1.5 pixels. World
 * positions are screen pixels from the bottom-left with y up, while rect() is in the object's own
 * units, measured from its pivot. No test steps a frame: values are read straight after the
 * writes, so they have to be current when read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiRectTransformTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    // A root canvas scaled against a 720x1280 reference, matching width.
    GameObject* MakeCanvas() {
        GameObject* c = GameObject::CreateUI("Canvas");
        c->AddComponent<Canvas>();
        auto* s = c->AddComponent<CanvasScaler>();
        s->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        s->referenceResolution = {720, 1280};
        s->matchWidthOrHeight = 0;
        return c;
    }
};

void ExpectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

TEST_F(UiRectTransformTest, ScalerFactorBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match;
        float want;
    };
    // The factor is 2 to the power of the blended base-2 logs of the two ratios. At 1440x1280 the
    // ratios are 2 and 1 and their logs 1 and 0, so match 0.5 gives 2^0.5, about 1.414.
    const Case cases[] = {
        {1080, 1920, 0, 1.5f},                // width 1080 / 720
        {1080, 1920, 1, 1.5f},                // height 1920 / 1280
        {1440, 1280, 0, 2.0f},                // wide screen by width
        {1440, 1280, 1, 1.0f},                // by height
        {1440, 1280, 0.5f, std::sqrt(2.0f)},  // geometric mean, not 1.5
    };
    GameObject* c = MakeCanvas();
    auto* scaler = c->GetComponent<CanvasScaler>();
    for (const Case& k : cases) {
        Screen::SetSize(k.w, k.h);
        scaler->matchWidthOrHeight = k.match;
        EXPECT_NEAR(c->GetComponent<Canvas>()->scaleFactor(), k.want, 1e-4f)
            << k.w << "x" << k.h << " match " << k.match;
    }
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(c->GetComponent<Canvas>()->scaleFactor(), 1.0f);
}

TEST_F(UiRectTransformTest, ExpandKeepsTheWholeReferenceOnScreen) {
    struct Case {
        int w, h;
        Vec2 canvas;  // the root canvas's size in canvas units
    };
    // Expand takes the smaller of the two ratios. For 1440x1920 they are 2 and 1.5, so the canvas
    // is 1440 / 1.5 = 960 by 1920 / 1.5 = 1280; the larger would give 720x960 and lose part of the
    // reference.
    const Case cases[] = {
        {720, 1280, {720, 1280}},
        {1080, 2520, {720, 1680}},  // a tall phone: taller, never narrower
        {1440, 1920, {960, 1280}},  // 3:4: wider, never shorter
        {360, 640, {720, 1280}},
    };
    GameObject* c = MakeCanvas();
    c->GetComponent<CanvasScaler>()->screenMatchMode = ScreenMatchMode::Expand;
    for (const Case& k : cases) {
        Screen::SetSize(k.w, k.h);
        const Rect r = c->rectTransform()->rect();
        EXPECT_NEAR(r.width, k.canvas.x, 1e-2f) << k.w << "x" << k.h;
        EXPECT_NEAR(r.height, k.canvas.y, 1e-2f) << k.w << "x" << k.h;
    }
}

TEST_F(UiRectTransformTest, RootCanvasCoversTheScreenInCanvasUnits) {
    GameObject* c = MakeCanvas();
    c->rectTransform()->SetSizeDelta({5, 5});  // ignored: a root canvas follows the screen
    // x and y run from the pivot in the middle, in canvas units, while the corners below are
    // pixels; index 0 is bottom-left and 2 is top-right.
    ExpectRect(c->rectTransform()->rect(), {-360, -640, 720, 1280});
    Vec3 corners[4];
    c->rectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1080, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1920, 1e-3f);
}

TEST_F(UiRectTransformTest, ChildRectsFollowAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        // The size is the anchor span times the parent's size, plus sizeDelta: the split anchors
        // give 0.5 * 720 = 360 by 0.25 * 1280 = 320, and a sizeDelta of -20 on a centred stretch
        // takes 10 units off each side. The pivot lands at its own fraction along the anchor span,
        // plus anchoredPosition.
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        // Its origin is the pivot, so x is -pivot.x * width: a pivot of 1 on a width of 60 gives
        // -60.
        Rect localRect;
        Rect screen;  // x, y, width, height in pixels (canvas scale 1.5)
    };
    // Canvas is 720x1280 units = 1080x1920 px.
    const Case cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {465, 922.5f, 150, 75}},
        {"stretch full",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-360, -640, 720, 1280},
         {0, 0, 1080, 1920}},
        {"stretch with inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-350, -620, 700, 1240},
         {15, 30, 1050, 1860}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {200, 100},
         {0, -100, 200, 100},
         {15, 1740, 300, 150}},
        {"bottom-right, pivot bottom-right",
         {1, 0},
         {1, 0},
         {1, 0},
         {-5, 5},
         {60, 60},
         {-60, 0, 60, 60},
         {982.5f, 7.5f, 90, 90}},
        {"top bar stretched across",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 120},
         {-360, -120, 720, 120},
         {0, 1740, 1080, 180}},
        {"right column stretched down",
         {1, 0},
         {1, 1},
         {1, 0.5f},
         {0, 0},
         {80, -40},
         {-80, -620, 80, 1240},
         {960, 30, 120, 1860}},
        {"split anchors, offset pivot",
         {0.25f, 0.25f},
         {0.75f, 0.5f},
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0, 360, 320},
         {270, 480, 540, 480}},
    };
    GameObject* canvas = MakeCanvas();
    for (const Case& k : cases) {
        // Earlier cases stay on the canvas without effect, as a rect here depends on its parent
        // and not on its siblings.
        GameObject* go = GameObject::CreateUI(k.what, &canvas->transform());
        RectTransform* rt = go->rectTransform();
        rt->anchorMin = k.anchorMin;
        rt->anchorMax = k.anchorMax;
        rt->pivot = k.pivot;
        rt->anchoredPosition = k.anchoredPosition;
        rt->sizeDelta = k.sizeDelta;
        SCOPED_TRACE(k.what);
        ExpectRect(rt->rect(), k.localRect);
        Vec3 c[4];
        rt->GetWorldCorners(c);
        ExpectRect({c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y}, k.screen);
        EXPECT_NEAR(c[1].x, c[0].x, 1e-3f);  // top-left above bottom-left
        EXPECT_NEAR(c[3].y, c[0].y, 1e-3f);  // bottom-right beside bottom-left
    }
}

TEST_F(UiRectTransformTest, NestedChildUsesParentRectAndScale) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = GameObject::CreateUI("Panel", &canvas->transform());
    panel->rectTransform()->sizeDelta = {400, 200};
    // Scale enlarges what is drawn but not the space children measure in: ParentSize stays
    // 400x200, and the child gets half of 400 by the full 200.
    panel->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::CreateUI("Child", &panel->transform());
    child->rectTransform()->anchorMin = {0, 0};
    child->rectTransform()->anchorMax = {0.5f, 1};
    child->rectTransform()->sizeDelta = {0, 0};
    EXPECT_EQ(child->rectTransform()->ParentSize(), (Vec2{400, 200}));
    ExpectRect(child->rectTransform()->rect(), {-100, -100, 200, 200});
    Vec3 c[4];
    // In pixels the panel is 400 * 2 * 1.5 = 1200 wide, so its left edge is at 540 - 600 = -60;
    // the child covers the left half, up to 540. Corners off the screen are not clamped.
    child->rectTransform()->GetWorldCorners(c);
    // Panel spans 800x400 canvas units around the centre (540, 960) px at scale 1.5.
    EXPECT_NEAR(c[0].x, 540 - 600, 1e-3f);
    EXPECT_NEAR(c[0].y, 960 - 300, 1e-3f);
    EXPECT_NEAR(c[2].x, 540, 1e-3f);
    EXPECT_NEAR(c[2].y, 960 + 300, 1e-3f);
}

TEST_F(UiRectTransformTest, RotatedRectCornersTurnWithIt) {
    GameObject* canvas = MakeCanvas();
    // At scale 1 the offsets from the centre can be read straight as pixels.
    canvas->GetComponent<CanvasScaler>()->SetEnabled(false);
    GameObject* go = GameObject::CreateUI("Turned", &canvas->transform());
    go->rectTransform()->sizeDelta = {100, 40};
    go->transform().SetLocalEulerAngles({0, 0, 90});
    Vec3 c[4];
    // Indices follow the rect's own corners, so 0 is still its bottom-left even though it now sits
    // at the lower right on screen.
    go->rectTransform()->GetWorldCorners(c);
    // Bottom-left (-50, -20) turned a quarter anticlockwise is (20, -50) from the centre.
    EXPECT_NEAR(c[0].x, 540 + 20, 1e-3f);
    EXPECT_NEAR(c[0].y, 960 - 50, 1e-3f);
}

}  // namespace

namespace {

// Reward fly-ins read a button's world position and move an icon there, so the transform's
// world position must be where the layout draws the rect.
TEST_F(UiRectTransformTest, WorldPositionIsTheLaidOutPivotAndSetPositionMovesTheAnchor) {
    GameObject* canvas = MakeCanvas();
    GameObject* button = GameObject::CreateUI("Button", &canvas->transform());
    RectTransform* rt = button->rectTransform();
    rt->anchorMin = rt->anchorMax = {1, 0};  // bottom-right corner
    rt->pivot = {0.5f, 0.5f};
    rt->SetSizeDelta({100, 50});
    rt->SetAnchoredPosition({-80, 60});
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // Opposite corners average to the centre, which is also the pivot only because that is (0.5,
    // 0.5).
    Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    Vec3 p = button->transform().position();
    EXPECT_NEAR(p.x, centre.x, 1e-3f);
    EXPECT_NEAR(p.y, centre.y, 1e-3f);
    // Canvas units are 1.5 screen pixels here (1080 / 720).
    EXPECT_NEAR(p.x, 1080 - 80 * 1.5f, 1e-3f);
    EXPECT_NEAR(p.y, 60 * 1.5f, 1e-3f);

    GameObject* icon = GameObject::CreateUI("Icon", &canvas->transform());
    icon->transform().SetPosition(p);
    Vec3 q = icon->transform().position();
    EXPECT_NEAR(q.x, p.x, 1e-3f);
    EXPECT_NEAR(q.y, p.y, 1e-3f);
    // The icon's anchors were left alone and sit at the canvas centre, pixel 540. p.x is 1080 -
    // 120 = 960, so SetPosition must have stored (960 - 540) / 1.5 = 280 units.
    EXPECT_NEAR(icon->rectTransform()->anchoredPosition.x, (p.x - 540) / 1.5f, 1e-3f);
}

}  // namespace
