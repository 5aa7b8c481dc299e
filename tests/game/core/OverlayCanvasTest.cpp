#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/ui/UiLayout.h"
#include "support/EngineFixture.h"

namespace {

// A screen with a button, and a dark lesson layer over all of it that takes every tap.
class LiftTest : public testing_support::EngineFixture {
protected:
    engine::GameObject* screen = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* shade = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        screen = CreateOverlayCanvas("Screen", nullptr, 10);
        screen->AddComponent<engine::ui::GraphicRaycaster>();
        button = UiLayout::Create("Button", screen->transform(), {0.5f, 0.5f}, {}, {160, 160});
        UiLayout::Picture(*button, "Sprites/UI/Panel", true);
        engine::GameObject* layer = CreateOverlayCanvas("Lesson", nullptr, 100);
        layer->AddComponent<engine::ui::GraphicRaycaster>();
        shade = &UiLayout::Shade(*layer, 0.8f)->gameObject();
        Step();
    }

    // The object a tap at the button's middle lands on.
    const engine::GameObject* Tapped() {
        engine::ui::Canvas::ForceUpdateCanvases();
        const engine::ui::Graphic* hit =
            engine::ui::EventSystem::RaycastTopmost(engine::ui::ScreenCenterOf(*button));
        return hit ? &hit->gameObject() : nullptr;
    }
};

TEST_F(LiftTest, ALiftedControlTakesTheTapOverTheLayerUntilItIsDropped) {
    ASSERT_EQ(Tapped(), shade) << "the layer takes the tap before the lift";

    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::GraphicRaycaster> raycaster;
    LiftAboveOverlay(*button, 101, canvas, raycaster);
    Step();
    ASSERT_TRUE(canvas && raycaster);
    EXPECT_EQ(canvas->sortingOrder, 101);
    EXPECT_EQ(Tapped(), button) << "the lifted control is drawn over the layer and takes the tap";

    DropLift(canvas, raycaster);
    Step();
    EXPECT_FALSE(canvas || raycaster);
    EXPECT_FALSE(button->GetComponent<engine::ui::Canvas>()) << "the lift's canvas is gone";
    EXPECT_EQ(Tapped(), shade) << "dropped, the control is under the layer again";
    DropLift(canvas, raycaster);  // dropping twice is harmless
}

}  // namespace
