// World pictures (SpriteRenderer) drawn through the main camera over its 3D layer, and run-time
// pictures (engine::Image) drawn by the raw images that hold them: pixel checks on the headless
// software renderer, with pictures of four coloured quarters so that a flipped or mirrored
// drawing shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kW = 360, kH = 640;
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBackground{20, 20, 70, 255};

// Four quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
std::shared_ptr<Image> Quarters(int side) {
    auto image = Image::Create(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const bool top = y >= side / 2, right = x >= side / 2;
            image->SetPixel32(x, y, top ? (right ? kGreen : kRed) : (right ? kWhite : kBlue));
        }
    return image;
}

::testing::AssertionResult Is(Rgba8 got, Color32 want) {
    auto off = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > 3; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want ("
               << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

// An orthographic camera looking along +z, 10 units high on screen (36 pixels a unit).
class RenderSpriteTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        Screen::SetSize(kW, kH);
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform().SetPosition({0, 0, -10});
        camera = camGo->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = kH / 72.0f;  // half the screen's height at 36 pixels a unit
        camera->backgroundColor = {kBackground.r / 255.0f, kBackground.g / 255.0f,
                                   kBackground.b / 255.0f, 1};
        folder = std::filesystem::temp_directory_path() /
                 ("render_sprite_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        picture = (folder / "quarters.png").string();
        ASSERT_TRUE(ImageCodec::SavePng(*Quarters(40), picture));
        window = Window::Open(engine(), {.headless = true, .width = kW, .height = kH});
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        window.reset();
        Screen::ResetForTests();
        EngineFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    SpriteRenderer* Sprite(const char* name, Vec3 at, Vec2 size, const std::string& path) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite.path = path;
        s->size = size;
        return s;
    }
    // The drawn pixel at a world point of the z = 0 plane.
    Rgba8 AtWorld(float x, float y) const {
        const Vec3 p = camera->WorldToScreenPoint({x, y, 0});
        return window->PixelAt({p.x, p.y});
    }
    void Draw() {
        Step();
        window->Draw();
    }

    Camera* camera = nullptr;
    std::filesystem::path folder;
    std::string picture;
    std::unique_ptr<Window> window;
};

TEST_F(RenderSpriteTest, ASpriteShowsItsPictureUprightCentredOnItsObjectAtItsSize) {
    // Two units square at (2, 1); its parent scales it by 1.5, as a board object's image is
    // scaled to its cell: three units square on screen.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    SpriteRenderer* s = Sprite("Sprite", {2, 1, 0}, {2, 2}, picture);
    s->transform().SetParent(&parent->transform(), false);
    s->transform().SetPosition({2, 1, 0});
    Draw();
    EXPECT_TRUE(Is(AtWorld(2 - 0.75f, 1 + 0.75f), kRed));
    EXPECT_TRUE(Is(AtWorld(2 + 0.75f, 1 + 0.75f), kGreen));
    EXPECT_TRUE(Is(AtWorld(2 - 0.75f, 1 - 0.75f), kBlue));
    EXPECT_TRUE(Is(AtWorld(2 + 0.75f, 1 - 0.75f), kWhite));
    EXPECT_TRUE(Is(AtWorld(2 - 1.3f, 1 + 1.3f), kRed));  // inside the 1.5 units half-width
    EXPECT_TRUE(Is(AtWorld(2 - 1.7f, 1), kBackground));  // outside it
    EXPECT_TRUE(Is(AtWorld(2 + 1.7f, 1), kBackground));
    EXPECT_TRUE(Is(AtWorld(2, 1 + 1.7f), kBackground));

    // Without a size it is drawn at 100 of its pixels a unit: 40 pixels, 0.4 units square
    // (0.6 with its parent's scale).
    s->size = {};
    Draw();
    EXPECT_TRUE(Is(AtWorld(2 - 0.2f, 1 + 0.2f), kRed));
    EXPECT_TRUE(Is(AtWorld(2 + 0.2f, 1 - 0.2f), kWhite));
    EXPECT_TRUE(Is(AtWorld(2 - 0.45f, 1), kBackground));

    // Its colour tints the picture.
    s->size = {2, 2};
    s->color = {1, 0, 0, 1};
    Draw();
    EXPECT_TRUE(Is(AtWorld(2 + 0.75f, 1 - 0.75f), kRed));            // white times red
    EXPECT_TRUE(Is(AtWorld(2 + 0.75f, 1 + 0.75f), {0, 0, 0, 255}));  // green times red
}

TEST_F(RenderSpriteTest, TheEnabledCountFollowsEnablingActivatingAndDestroying) {
    const int before = SpriteRenderer::EnabledCount();
    SpriteRenderer* s = Sprite("Sprite", {0, 0, 0}, {2, 2}, picture);
    Step();
    EXPECT_EQ(SpriteRenderer::EnabledCount(), before + 1);
    s->SetEnabled(false);
    EXPECT_EQ(SpriteRenderer::EnabledCount(), before);
    s->SetEnabled(true);
    s->gameObject().SetActive(false);
    EXPECT_EQ(SpriteRenderer::EnabledCount(), before);
    s->gameObject().SetActive(true);
    EXPECT_EQ(SpriteRenderer::EnabledCount(), before + 1);
    // One made while the count is at zero is drawn at once.
    GameObject::Destroy(&s->gameObject());
    Step();
    EXPECT_EQ(SpriteRenderer::EnabledCount(), before);
    Sprite("Again", {0, 0, 0}, {2, 2}, picture);
    Draw();
    EXPECT_TRUE(Is(AtWorld(-0.5f, 0.5f), kRed));
}

TEST_F(RenderSpriteTest, SpritesTheCameraDoesNotShowAreLeftOut) {
    struct Case {
        const char* what;
        void (*hide)(SpriteRenderer&, Camera&);
    };
    const Case cases[] = {
        {"disabled", [](SpriteRenderer& s, Camera&) { s.SetEnabled(false); }},
        {"inactive object", [](SpriteRenderer& s, Camera&) { s.gameObject().SetActive(false); }},
        {"culled layer",
         [](SpriteRenderer& s, Camera& c) {
             s.gameObject().SetLayer(12);
             c.cullingMask = ~(1u << 12);
         }},
        {"no picture", [](SpriteRenderer& s, Camera&) { s.sprite.path.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* s = Sprite("Sprite", {0, 0, 0}, {2, 2}, picture);
        camera->cullingMask = ~0u;
        Draw();
        ASSERT_TRUE(Is(AtWorld(-0.5f, 0.5f), kRed));
        c.hide(*s, *camera);
        Draw();
        EXPECT_TRUE(Is(AtWorld(-0.5f, 0.5f), kBackground));
        GameObject::Destroy(&s->gameObject());
        Step();
    }
    // A layer the camera shows is drawn.
    SpriteRenderer* s = Sprite("Sprite", {0, 0, 0}, {2, 2}, picture);
    s->gameObject().SetLayer(12);
    camera->cullingMask = 1u << 12;
    Draw();
    EXPECT_TRUE(Is(AtWorld(-0.5f, 0.5f), kRed));
}

TEST_F(RenderSpriteTest, OverlappingSpritesDrawByLayerThenOrderThenHierarchy) {
    // Two sprites on the same spot, the first made first; the picture on top is the one whose
    // top-left quarter shows. The second uses a copy of the picture turned half a turn, so its
    // top-left quarter is white.
    auto turned = Image::Create(40, 40);
    const auto quarters = Quarters(40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) turned->SetPixel32(x, y, quarters->GetPixel32(39 - x, 39 - y));
    const std::string second = (folder / "turned.png").string();
    ASSERT_TRUE(ImageCodec::SavePng(*turned, second));
    struct Case {
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        Color32 onTop;
    };
    const Case cases[] = {
        {"Default", 0, "Default", 0, kWhite},            // later in the hierarchy
        {"Default", 5, "Default", 4, kRed},              // higher order
        {"PrioritySceneObject", 0, "Default", 9, kRed},  // a layer over Default
        {"Default", 9, "PrioritySceneObject", 0, kWhite},
        {"PrioritySceneObject", 1, "PrioritySceneObject", 2, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firstLayer) + " " + std::to_string(c.firstOrder) + " / " +
                     c.secondLayer + " " + std::to_string(c.secondOrder));
        SpriteRenderer* a = Sprite("First", {0, 0, 0}, {2, 2}, picture);
        SpriteRenderer* b = Sprite("Second", {0, 0, 0}, {2, 2}, second);
        a->sortingLayerName = c.firstLayer, a->sortingOrder = c.firstOrder;
        b->sortingLayerName = c.secondLayer, b->sortingOrder = c.secondOrder;
        Draw();
        EXPECT_TRUE(Is(AtWorld(-0.5f, 0.5f), c.onTop));
        GameObject::Destroy(&a->gameObject());
        GameObject::Destroy(&b->gameObject());
        Step();
    }
}

TEST_F(RenderSpriteTest, AChangedSpriteRedrawsTheWindow) {
    SpriteRenderer* s = Sprite("Sprite", {0, 0, 0}, {2, 2}, picture);
    Step();
    window->DrawIfChanged();
    const int drawn = window->framesDrawn();
    Step();
    window->DrawIfChanged();
    EXPECT_EQ(window->framesDrawn(), drawn);  // nothing changed
    s->sortingOrder = 3;
    Step();
    window->DrawIfChanged();
    EXPECT_EQ(window->framesDrawn(), drawn + 1);
    s->sprite.path = (folder / "missing").string();
    Step();
    window->DrawIfChanged();
    EXPECT_EQ(window->framesDrawn(), drawn + 2);
    EXPECT_TRUE(Is(AtWorld(-0.5f, 0.5f), kBackground));  // a missing picture draws nothing
}

// A raw image of 100 x 100 screen points in the middle of an overlay canvas.
class RuntimePictureTest : public RenderSpriteTest {
protected:
    void SetUp() override {
        RenderSpriteTest::SetUp();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<ui::Canvas>();
        GameObject* go = GameObject::CreateUI("Raw", &canvas->transform());
        go->rectTransform()->SetSizeDelta({100, 100});
        raw = go->AddComponent<ui::RawImage>();
    }
    // The pixel at (u, v) of the raw image, 0..1 from its bottom-left corner.
    Rgba8 In(float u, float v) const {
        const Rect r = ui::RectTransformUtility::ScreenRect(*raw->rectTransform());
        return window->PixelAt({r.x + u * r.width, r.y + v * r.height});
    }
    ui::RawImage* raw = nullptr;
};

TEST_F(RuntimePictureTest, ARawImageShowsARunTimePictureAsItsPixelsAreNow) {
    auto image = Quarters(8);  // made in memory, never written anywhere
    raw->image = image;
    Draw();
    EXPECT_TRUE(Is(In(0.25f, 0.75f), kRed));
    EXPECT_TRUE(Is(In(0.75f, 0.75f), kGreen));
    EXPECT_TRUE(Is(In(0.25f, 0.25f), kBlue));
    EXPECT_TRUE(Is(In(0.75f, 0.25f), kWhite));

    // A pixel changed in place shows on the next drawn frame, and the change alone redraws.
    const int drawn = window->framesDrawn();
    image->SetPixel32(0, 0, kGreen);  // bottom-left corner
    Step();
    window->DrawIfChanged();
    EXPECT_EQ(window->framesDrawn(), drawn + 1);
    EXPECT_TRUE(Is(In(0.06f, 0.06f), kGreen));
    EXPECT_TRUE(Is(In(0.25f, 0.25f), kBlue));

    // The whole picture replaced at once.
    std::vector<Color32> all(64, kRed);
    ASSERT_TRUE(image->SetPixels32(all));
    Draw();
    EXPECT_TRUE(Is(In(0.75f, 0.25f), kRed));

    // A destroyed picture draws nothing: not the raw image's white box.
    image->Destroy();
    Draw();
    EXPECT_TRUE(Is(In(0.5f, 0.5f), kBackground));
}

TEST_F(RuntimePictureTest, ARunTimeOnlyViewWithoutAPictureDrawsNothing) {
    raw->runtimeOnly = true;
    Draw();
    EXPECT_TRUE(Is(In(0.5f, 0.5f), kBackground));
    // A plain raw image without a texture is a box of its colour, as before.
    raw->runtimeOnly = false;
    Draw();
    EXPECT_TRUE(Is(In(0.5f, 0.5f), kWhite));
}

TEST(ImageVersionTest, EveryChangeGivesAVersionNoImageHadBefore) {
    auto a = Image::Create(2, 2), b = Image::Create(2, 2);
    std::set<uint64_t> seen{a->version(), b->version()};
    EXPECT_EQ(seen.size(), 2u);
    auto fresh = [&](uint64_t v) { return seen.insert(v).second; };
    a->SetPixel32(0, 0, kRed);
    EXPECT_TRUE(fresh(a->version()));
    const uint64_t before = a->version();
    a->SetPixel32(5, 5, kRed);  // off the image: nothing changed
    EXPECT_EQ(a->version(), before);
    EXPECT_FALSE(a->SetPixels32(std::vector<Color32>(3)));  // refused: nothing changed
    EXPECT_EQ(a->version(), before);
    EXPECT_TRUE(a->SetPixels32(std::vector<Color32>(4, kBlue)));
    EXPECT_TRUE(fresh(a->version()));
    a->Destroy();
    EXPECT_TRUE(fresh(a->version()));
}

}  // namespace
