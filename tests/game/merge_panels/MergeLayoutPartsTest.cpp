#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/merge/core/ui/MergeLayoutParts.h"
#include "game/merge/core/ui/UIElement.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/core/ui/UITransition.h"
#include "support/EngineFixture.h"

namespace {

namespace Parts = MergeGame::LayoutParts;

class MergeLayoutPartsTest : public testing_support::EngineFixture {};

// The three layouts share one popup builder: each asks it for another window and start state,
// and a look that lands on the wrong part (or is dropped) shows a wrong panel.
TEST_F(MergeLayoutPartsTest, APopupHasAStretchedDimmerAndAZoomingWindowOfTheAskedLook) {
    struct Case {
        const char* name;
        Parts::PopupLook look;
        bool active;
        engine::Color colour;  // of a flat window
        const char* sprite;    // of a sliced window; none for a flat one
    };
    const Case cases[] = {
        {"the light window", {}, true, Parts::kWindow, nullptr},
        {"a coloured window",
         {.colour = {0.1f, 0.2f, 0.3f, 1}, .slicedSprite = ""},
         true,
         {0.1f, 0.2f, 0.3f, 1},
         nullptr},
        {"a sliced picture, built inactive",
         {.slicedSprite = "Sprites/UI/Panel", .inactive = true},
         false,
         {},
         "Sprites/UI/Panel"},
    };
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Parts::Popup popup =
            Parts::MakePopup(c.name, canvas->transform(), {860, 700}, c.look);
        ASSERT_TRUE(popup.panel && popup.window);
        engine::GameObject& root = popup.panel->gameObject();
        EXPECT_EQ(root.activeSelf(), c.active);
        EXPECT_TRUE(popup.panel->_adaptSafeArea);

        engine::Transform* dimmer = root.transform().Find("Dimmer");
        ASSERT_NE(dimmer, nullptr);
        const auto* dimRect = dimmer->gameObject().rectTransform();
        EXPECT_EQ(dimRect->anchorMin, (engine::Vec2{0, 0}));
        EXPECT_EQ(dimRect->anchorMax, (engine::Vec2{1, 1}));
        EXPECT_EQ(dimRect->sizeDelta, (engine::Vec2{0, 0}));
        EXPECT_EQ(popup.panel->_clickBlocker.get(),
                  dimmer->gameObject().GetComponent<engine::ui::Image>());

        EXPECT_EQ(popup.window->name(), "Window");
        EXPECT_EQ(popup.window->rectTransform()->sizeDelta, (engine::Vec2{860, 700}));
        const auto* image = popup.window->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        if (c.sprite) {
            EXPECT_EQ(image->sprite.path, c.sprite);
            EXPECT_EQ(image->type, engine::ui::ImageType::Sliced);
            EXPECT_FALSE(image->flatColour);
        } else {
            EXPECT_TRUE(image->flatColour);
            EXPECT_EQ(image->color, c.colour);
        }
        const auto* zoom = popup.window->GetComponent<MergeGame::UITransition>();
        ASSERT_NE(zoom, nullptr);
        EXPECT_EQ(zoom->_transitionType, MergeGame::TransitionType::Zoom);
        ASSERT_EQ(popup.panel->_elements.size(), 2u);
        EXPECT_EQ(&popup.panel->_elements[0]->gameObject(), &dimmer->gameObject());
        EXPECT_EQ(&popup.panel->_elements[1]->gameObject(), popup.window);
    }
}

}  // namespace
