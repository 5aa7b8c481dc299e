// A camera with a render texture draws into it, not onto the screen, and a RawImage naming the
// texture shows that picture in the UI.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kW = 360, kH = 640;

bool Near(Rgba8 got, Color want, int tolerance = 6) {
    auto b = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255)); };
    return std::abs(got.r - b(want.r)) <= tolerance && std::abs(got.g - b(want.g)) <= tolerance &&
           std::abs(got.b - b(want.b)) <= tolerance;
}

class RenderTextureTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        Screen::SetSize(kW, kH);
        // The screen's camera looks at nothing but its background.
        GameObject* mainObject = GameObject::Create("Main Camera");
        mainObject->SetTag("MainCamera");
        mainObject->transform().SetPosition({0, 100, 0});
        mainObject->transform().SetEulerAngles({90, 0, 0});
        screenCamera = mainObject->AddComponent<Camera>();
        screenCamera->backgroundColor = kScreenBackground;

        // A red box far off, seen only by the preview camera from above.
        GameObject* box = GameObject::Create("Box");
        box->transform().SetPosition({0, -500, 0});
        auto* mesh = box->AddComponent<MeshRenderer>();
        mesh->size = {2, 0.2f, 2};
        mesh->color = {1, 0, 0, 1};
        GameObject* previewObject = GameObject::Create("PreviewCamera");
        previewObject->transform().SetPosition({0, -490, 0});
        previewObject->transform().SetEulerAngles({90, 0, 0});
        preview = previewObject->AddComponent<Camera>();
        preview->orthographic = true;
        preview->orthographicSize = 2;  // the box fills the middle half of the picture
        preview->backgroundColor = kPreviewBackground;
        preview->targetTexture = {"Preview", 64, 64};

        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<ui::Canvas>();
        GameObject* shown = GameObject::CreateUI("Shown", &canvas->transform());
        shown->rectTransform()->SetSizeDelta({200, 200});
        image = shown->AddComponent<ui::RawImage>();
        image->texture = "Preview";

        window = Window::Open(engine(), {.headless = true, .width = kW / 2, .height = kH / 2});
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        window.reset();
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    // The pixel at (u, v) of the raw image, 0..1 from its bottom-left corner.
    Rgba8 InImage(float u, float v) const {
        const Rect r = ui::RectTransformUtility::ScreenRect(*image->rectTransform());
        return window->PixelAt({r.x + u * r.width, r.y + v * r.height});
    }

    static constexpr Color kScreenBackground{0.1f, 0.1f, 0.3f, 1};
    static constexpr Color kPreviewBackground{0, 0.6f, 0, 1};
    Camera* screenCamera = nullptr;
    Camera* preview = nullptr;
    ui::RawImage* image = nullptr;
    std::unique_ptr<Window> window;
};

TEST_F(RenderTextureTest, TheRawImageShowsWhatTheTargetCameraSees) {
    Step();
    // The box in the middle of the picture, the preview's background around it; the screen
    // around the image keeps the screen camera's background.
    EXPECT_GT(InImage(0.5f, 0.5f).r, 150);
    EXPECT_LT(InImage(0.5f, 0.5f).g, 60);
    EXPECT_TRUE(Near(InImage(0.08f, 0.08f), kPreviewBackground));
    EXPECT_TRUE(Near(window->PixelAt({5, 5}), kScreenBackground));
    // The target's pixels are the camera's screen.
    EXPECT_FLOAT_EQ(preview->aspect(), 1.0f);
    EXPECT_FLOAT_EQ(preview->WorldToScreenPoint({0, -500, 0}).x, 32.0f);
}

TEST_F(RenderTextureTest, ACameraWithATargetNeverDrawsOnTheScreen) {
    // Even as the scene's main camera, the target camera keeps to its picture.
    screenCamera->gameObject().SetActive(false);
    preview->gameObject().SetTag("MainCamera");
    image->gameObject().SetActive(false);
    Step();
    const Rgba8 centre = window->PixelAt({kW / 2.0f, kH / 2.0f});
    EXPECT_LT(centre.r, 20);
    EXPECT_FALSE(Near(centre, kPreviewBackground));
}

TEST_F(RenderTextureTest, ThePictureKeepsItsLastFrameWhileItsCameraIsOff) {
    Step();
    preview->SetEnabled(false);
    GameObject::Find("Box")->SetActive(false);
    Step();
    EXPECT_GT(InImage(0.5f, 0.5f).r, 150);  // the box is still in the picture
    preview->SetEnabled(true);
    Step();
    EXPECT_TRUE(Near(InImage(0.5f, 0.5f), kPreviewBackground));
}

}  // namespace
