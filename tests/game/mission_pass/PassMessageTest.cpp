#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/mission_pass/ui/MissionPassMessage.h"
#include "support/EngineFixture.h"

namespace {
using MetaLayer::MissionPass::RewardData;
using MetaLayer::MissionPass::RewardType;

// The bubble over a screen with elements that show it when tapped.
class PassMessageTest : public testing_support::EngineFixture {
protected:
    MissionPassMessage* bubble = nullptr;
    engine::GameObject* screen = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        bubble = MissionPassMessage::Create(nullptr, 90);
        screen = CreateOverlayCanvas("Screen", nullptr, 10);
        screen->AddComponent<engine::ui::GraphicRaycaster>();
        Step();
    }
    // A tappable element at an anchor of the screen; with a text it shows the bubble when tapped.
    engine::GameObject* Element(const std::string& name, engine::Vec2 anchor,
                                const std::string& message = "") {
        engine::GameObject* go =
            UiLayout::Create(name, screen->transform(), anchor, {}, {160, 160});
        UiLayout::Picture(*go, "Sprites/UI/Panel", true);
        auto* button = go->AddComponent<engine::ui::Button>();
        if (!message.empty())
            button->onClick.AddListener(
                [this, go, message] { bubble->ShowMessage(go->transform(), message); });
        return go;
    }
    bool Shown() const {
        return bubble->isShowed && bubble->_rectTransformArrow->gameObject().activeInHierarchy();
    }
    static RewardData Reward(const std::string& name, const std::string& abbreviation, int n) {
        return {RewardType{name, abbreviation}, n};
    }
    // The reward items and plus signs alive under the reward background.
    int ItemsUnderBackground() {
        int alive = 0;
        engine::Transform& back = bubble->_rectTransformObjectBackground->transform();
        for (int i = 0; i < back.childCount(); ++i)
            if (!back.GetChild(i)->gameObject().IsDestroyRequested()) ++alive;
        return alive;
    }
};

TEST_F(PassMessageTest, TapsOnElementsMoveHideAndKeepTheBubble) {
    Element("A", {0.3f, 0.5f}, "Pass levels");
    Element("B", {0.7f, 0.5f}, "Open the chest");
    Element("Empty", {0.5f, 0.1f});
    struct Case {
        const char* tap;
        bool shown;
        const char* text;
    };
    // Each tap, then half a second: a tap on another element moves the bubble (its press does
    // not hide the new bubble), a second tap on the same element hides it, a tap on nothing
    // hides it a moment later.
    const Case cases[] = {
        {"Screen/A", true, "Pass levels"}, {"Screen/B", true, "Open the chest"},
        {"Screen/B", false, nullptr},      {"Screen/B", true, "Open the chest"},
        {"Screen/Empty", false, nullptr},  {"Screen/A", true, "Pass levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        ASSERT_TRUE(Click(c.tap));
        StepSeconds(0.5);
        EXPECT_EQ(Shown(), c.shown);
        if (c.text) {
            EXPECT_EQ(bubble->_textMessage->text, c.text);
        }
    }
}

TEST_F(PassMessageTest, ATapElsewhereHidesAfterAQuarterOfASecond) {
    Element("A", {0.3f, 0.5f}, "Pass levels");
    Element("Empty", {0.5f, 0.1f});
    ASSERT_TRUE(Click("Screen/A"));
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(Click("Screen/Empty"));
    StepSeconds(0.15);
    EXPECT_TRUE(Shown()) << "still up right after the tap";
    StepSeconds(0.15);
    EXPECT_FALSE(Shown());
}

TEST_F(PassMessageTest, TheBackgroundSitsOnTheSideAwayFromTheElementsCorner) {
    struct Case {
        const char* name;
        engine::Vec2 anchor;
        engine::Vec2 background;
        float arrowShift;  // the arrow is moved off the element by yOffset
        engine::ui::GridLayoutGroup::Corner corner;
        float pointerTurn;  // the pointer's picture points up; a bubble above points down
    };
    using Corner = engine::ui::GridLayoutGroup::Corner;
    const Case cases[] = {
        {"UpperLeft", {0.2f, 0.8f}, bubble->_topLeftPosition, -10, Corner::LowerLeft, 0},
        {"UpperRight", {0.8f, 0.8f}, bubble->_topRightPosition, -10, Corner::LowerRight, 0},
        {"LowerLeft", {0.2f, 0.2f}, bubble->_bottomLeftPosition, 10, Corner::UpperLeft, 180},
        {"LowerRight", {0.8f, 0.2f}, bubble->_bottomRightPosition, 10, Corner::UpperRight, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* element = Element(c.name, c.anchor);
        Step();
        bubble->HideMessage();
        bubble->ShowMessageObject(element->transform(), {Reward("Coin", "C", 5)});
        EXPECT_EQ(bubble->_rectTransformObjectBackground->anchoredPosition, c.background);
        EXPECT_NEAR(bubble->_rectTransformArrow->position().y,
                    element->transform().position().y + c.arrowShift, 1e-3);
        EXPECT_EQ(bubble->gridLayout->startCorner, c.corner);
        ASSERT_TRUE(bubble->_rectTransformPointer);
        EXPECT_NEAR(bubble->_rectTransformPointer->localEulerAngles().z, c.pointerTurn, 1e-3);
    }
}

TEST_F(PassMessageTest, RewardsFillOneGridLineUpToFourAndTwoFromFive) {
    engine::GameObject* a = Element("A", {0.3f, 0.5f});
    const std::pair<int, int> cases[] = {{4, 1}, {5, 2}, {1, 1}};
    for (const auto& [count, lines] : cases) {
        SCOPED_TRACE(count);
        bubble->HideMessage();
        bubble->ShowMessageObject(a->transform(), std::vector(count, Reward("Coin", "C", 5)));
        EXPECT_TRUE(Shown());
        EXPECT_EQ(bubble->gridLayout->constraintCount, lines);
        Step();
        EXPECT_EQ(ItemsUnderBackground(), count) << "the earlier bubble's items are gone";
    }
}

TEST_F(PassMessageTest, ATimeRewardReadsAsADurationWithTheClock) {
    engine::GameObject* a = Element("A", {0.3f, 0.5f});
    bubble->ShowMessageObject(a->transform(),
                              {Reward("InfiniteTime", "ITime", 90), Reward("Coin", "C", 50)});
    ASSERT_EQ(bubble->listRewardObjectInMessage.size(), 2u);
    const std::pair<const char*, bool> expected[] = {{"1h30m", true}, {"50", false}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        engine::Transform& item = bubble->listRewardObjectInMessage[i]->transform();
        EXPECT_EQ(item.Find("Quantity")->gameObject().GetComponent<engine::ui::Text>()->text,
                  expected[i].first);
        EXPECT_EQ(item.Find("IconTime")->gameObject().activeSelf(), expected[i].second);
    }
}

}  // namespace
