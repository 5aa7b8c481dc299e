#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ui/UiLayout.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;

// A 400 x 400 list in the middle of a 1000 x 1000 screen (its top edge at y 700) holding five
// 200-high rows 20 apart: the first row spans y 700 to 500, the first gap 500 to 480.
class ScrollListTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1000, 1000);
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
    }
    void TearDown() override {
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    UiLayout::VerticalList Build(const UiLayout::ListRows& rows) {
        UiLayout::VerticalList list =
            UiLayout::ScrollList(canvas->transform(), {}, {400, 400}, 380, rows);
        list.scroll->inertia = false;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* row = UiLayout::Create("Row", *list.content, {0.5f, 1},
                                                       {0, -100.0f - 220 * i}, {380, 200});
            UiLayout::Picture(*row, "Sprites/UI/popup_back", true);
        }
        Step();
        return list;
    }
    // A press at `from`, moved in small steps by `by`, then released.
    void Drag(Vec2 from, Vec2 by) {
        engine::InputInjector::PointerDown(from);
        Step();
        for (int i = 1; i <= 10; ++i) {
            engine::InputInjector::PointerMove(from + by * (i / 10.0f));
            Step();
        }
        engine::InputInjector::PointerUp();
        Step();
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(ScrollListTest, AFittedListScrollsUpAndDownOnlyAndTakesDragsWhereTheCallerAsks) {
    struct Case {
        const char* name;
        bool dragAnywhere;
        Vec2 pressAt;
        float scrolled;  // how far the content moves up for a drag of 150 up and 150 across
    } cases[] = {
        {"on a row", false, {500, 600}, 150},
        {"between rows, rows only", false, {500, 490}, 0},
        {"between rows, the whole view", true, {500, 490}, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UiLayout::VerticalList list =
            Build({.spacing = 20, .fitContent = true, .dragAnywhere = c.dragAnywhere});
        // The content holds the rows and starts with its top in view.
        EXPECT_FLOAT_EQ(list.content->rect().height, 5 * 200 + 4 * 20);
        EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1, 1e-4f);
        Drag(c.pressAt, {150, 150});
        EXPECT_NEAR(list.content->anchoredPosition.y, c.scrolled, 1e-3f);
        EXPECT_FLOAT_EQ(list.content->anchoredPosition.x, 0);
        engine::GameObject::Destroy(list.viewport);
        Step();
    }
}

TEST_F(ScrollListTest, RowsAreStackedFromTheTopUnlessTheCallerPlacesThem) {
    for (bool stacked : {true, false}) {
        SCOPED_TRACE(stacked ? "stacked" : "placed by the caller");
        // The rows above are placed 220 apart from the top: stacking moves them to 200 + 50.
        const UiLayout::VerticalList list = Build({.stacked = stacked, .spacing = 50});
        const float secondRow =
            static_cast<engine::RectTransform*>(list.content->GetChild(1))->anchoredPosition.y;
        EXPECT_FLOAT_EQ(secondRow, stacked ? -350 : -320);
        // Without a fitter the content keeps the height its caller gives it.
        EXPECT_FLOAT_EQ(list.content->rect().height, 0);
        engine::GameObject::Destroy(list.viewport);
        Step();
    }
}

}  // namespace
