// A bred flower's or album icon's view draws the run-time picture its sprite holds, nothing
// without one, and lets a touch through to the button under it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/merge/shell/RuntimeSprite.h"
#include "support/EngineFixture.h"

namespace {

using MergeGame::RuntimeSprite;
using MergeGame::RuntimeSpriteImage;

class RuntimeSpriteImageTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        engine::Screen::SetSize(360, 640);
        engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        // A grey button face under the flower's view, which covers its middle.
        engine::GameObject* under = engine::GameObject::CreateUI("Under", &canvas->transform());
        under->rectTransform()->SetSizeDelta({200, 200});
        button = under->AddComponent<engine::ui::Image>();
        button->flatColour = true;
        button->color = {0.5f, 0.5f, 0.5f, 1};
        engine::GameObject* go = engine::GameObject::CreateUI("Flower", &under->transform());
        go->rectTransform()->SetSizeDelta({100, 100});
        view = go->AddComponent<RuntimeSpriteImage>();
        window = engine::Window::Open(engine(), {.headless = true, .width = 360, .height = 640});
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        window.reset();
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    engine::Rgba8 Centre() {
        Step();
        window->Draw();
        return window->PixelAt({180, 320});
    }

    engine::ui::Image* button = nullptr;
    RuntimeSpriteImage* view = nullptr;
    std::unique_ptr<engine::Window> window;
};

TEST_F(RuntimeSpriteImageTest, ShowsItsSpritesPictureOrNothingAndNeverTakesATouch) {
    // Without a sprite the button shows through, not a white box.
    engine::Rgba8 px = Centre();
    EXPECT_NEAR(px.r, 128, 3);
    EXPECT_NEAR(px.b, 128, 3);

    auto picture = engine::Image::Create(4, 4);
    ASSERT_TRUE(picture->SetPixels32(std::vector<engine::Color32>(16, {200, 30, 90, 255})));
    view->sprite = RuntimeSprite::Over(picture, {0.5f, 0.5f});
    px = Centre();
    EXPECT_NEAR(px.r, 200, 3);
    EXPECT_NEAR(px.g, 30, 3);
    EXPECT_NEAR(px.b, 90, 3);

    // Freed by whoever made it: nothing drawn again.
    picture->Destroy();
    px = Centre();
    EXPECT_NEAR(px.r, 128, 3);

    EXPECT_EQ(engine::ui::EventSystem::RaycastTopmost({180, 320}), button);
}

}  // namespace
