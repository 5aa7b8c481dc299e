/*
 * Checks two data-driven UI containers: a list that matches its item objects to its data, and a
 * pager that slides one page object between three anchors while a row of dots shows the position.
 * In both, setting the data and refreshing the display are separate calls. The small subclasses
 * record what the containers hand them, so the tests can check contents, order and the moment of
 * each update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/merge/core/ui/BaseSlidablePageContainer.h"
#include "game/merge/core/ui/BaseUIListContainer.h"
#include "support/EngineFixture.h"

namespace {

// An item that remembers what it was given.
class NameItem : public MergeGame::BaseUIListItem<std::string> {
public:
    void SetUp(const std::string& datum) override { shown = datum; }
    void ResetState() override { ++resets; }
    std::string shown;
    int resets = 0;
};

class NameList : public MergeGame::BaseUIListContainer<std::string> {};

class NamePage : public MergeGame::BaseSlidablePage<int> {
public:
    // Where the page stood when it was given each page's data.
    void SetUpDisplay(const int& page) override {
        // Data and position are recorded together, so a test can tell whether the content was
        // swapped on screen or out of sight.
        shown.push_back(page);
        shownAtX.push_back(transform().position().x);
    }
    std::vector<int> shown;
    std::vector<float> shownAtX;
};

class Pages : public MergeGame::BaseSlidablePageContainer<int> {
public:
    // Records the index on each call, even an unchanged one, so a slide that stays on its page
    // still leaves an entry.
    void HandleDisplayIndexChanged() override { indexes.push_back(_displayingPageIndex); }
    std::vector<int> indexes;
};

class ListContainerTest : public testing_support::EngineFixture {
protected:
    NameList* MakeList() {
        auto* go = engine::GameObject::Create("List");
        auto* list = go->AddComponent<NameList>();
        // The items get a container object of their own, so its child count equals the number of
        // item objects alive.
        list->_itemContainer = &engine::GameObject::Create("Items", &go->transform())->transform();
        list->_itemTemplate =
            engine::Prefab("Item", [](engine::GameObject& root) { root.AddComponent<NameItem>(); });
        return list;
    }
    static std::vector<std::string> Shown(NameList* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->ItemCount(); ++i)
            out.push_back(static_cast<NameItem*>(list->Item(i))->shown);
        return out;
    }
};

TEST_F(ListContainerTest, RefreshingReusesItemObjectsAndMakesOrDestroysOnlyTheDifference) {
    auto* list = MakeList();
    list->SetListData(std::vector<std::string>{"a", "b", "c", "d", "e"});
    list->RefreshListDisplay();
    ASSERT_EQ(list->ItemCount(), 5);
    auto* first = list->Item(0);

    list->SetListData(std::vector<std::string>{"x", "y", "z"});
    EXPECT_EQ(list->ItemCount(), 5);  // nothing changes before the refresh
    EXPECT_EQ(static_cast<NameItem*>(first)->shown, "a");
    // Going from 5 to 3 keeps the first objects and gives them new data. ItemCount drops at once,
    // but the two removed objects remain children until the frame ends, hence the Step before
    // counting children.
    list->RefreshListDisplay();
    EXPECT_EQ(list->ItemCount(), 3);
    EXPECT_EQ(list->Item(0), first);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"x", "y", "z"}));
    Step();  // the two surplus objects are gone at the end of the frame
    EXPECT_EQ(list->_itemContainer->gameObject().children().size(), 3u);

    list->SetListData(std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"});
    // Going from 3 to 7 reuses three objects and appends four, so the first object is still the
    // one from the start.
    list->RefreshListDisplay();
    EXPECT_EQ(list->Item(0), first);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(list->_itemContainer->gameObject().children().size(), 7u);  // 4 new, appended

    list->ResetState();
    EXPECT_EQ(static_cast<NameItem*>(list->Item(6))->resets, 1);
}

TEST_F(ListContainerTest, ATemplateWithoutAnItemMakesNoHole) {
    auto* list = MakeList();
    // The prefab builds an object without a list item. The refresh must log this and leave the
    // list empty, not store a null entry that later loops over the items would meet.
    list->_itemTemplate = engine::Prefab("Bare", [](engine::GameObject&) {});
    list->AddItem("a");
    list->RefreshListDisplay();
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_TRUE(Logged("the item template carries no list item"));
}

class SlidablePageTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Album");
        pages = go->AddComponent<Pages>();
        auto place = [&](const char* name, float x) {
            auto* t = &engine::GameObject::Create(name, &go->transform())->transform();
            t->SetPosition({x, 0, 0});
            return engine::Ref<engine::Transform>(t);
        };
        // The anchors stand 1000 apart on x, so the sign of a recorded position tells which side
        // the page was on.
        pages->_left = place("Left", -1000);
        pages->_center = place("Center", 0);
        pages->_right = place("Right", 1000);
        pages->_pageParent = &go->transform();
        pages->_pageDotContainer =
            &engine::GameObject::Create("Dots", &go->transform())->transform();
        pages->_pageTemplate =
            engine::Prefab("Page", [](engine::GameObject& root) { root.AddComponent<NamePage>(); });
        pages->_dotTemplate = engine::Prefab(
            "Dot", [](engine::GameObject& root) { root.AddComponent<engine::ui::Image>(); });
        pages->_pageActiveDotSprite.path = "on";
        pages->_pageInactiveDotSprite.path = "off";
    }
    std::vector<std::string> Dots() const {
        std::vector<std::string> out;
        for (int i = 0; i < pages->DotCount(); ++i)
            out.push_back(pages->Dot(i)->GetComponent<engine::ui::Image>()->sprite.path);
        return out;
    }
    Pages* pages = nullptr;
};

TEST_F(SlidablePageTest, DotsLieInOneCentredRowAndSurplusDotsGoFromTheEnd) {
    pages->_pageDotContainer->SetLocalPosition({0, 0, 0});
    pages->SetPagesData({10, 20, 30});
    ASSERT_EQ(pages->DotCount(), 3);
    // The dots are 50 apart and centred on 0: three stand at -50, 0 and 50, two at -25 and 25.
    // Taking one away therefore moves the dots that stay.
    const float xs[] = {-50, 0, 50};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(pages->Dot(i)->transform().localPosition().x, xs[i]);
    auto* first = pages->Dot(0);
    pages->SetPagesData({10, 20});
    ASSERT_EQ(pages->DotCount(), 2);
    EXPECT_EQ(pages->Dot(0), first);
    EXPECT_FLOAT_EQ(pages->Dot(0)->transform().localPosition().x, -25);
}

TEST_F(SlidablePageTest, SlidingMovesOutAndBackInAndIgnoresRequestsWhileItRuns) {
    pages->SetPagesData({10, 20, 30});
    pages->RefreshDisplay();
    auto* page = static_cast<NamePage*>(pages->Page());
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->transform().position().x, 0);
    EXPECT_EQ(page->shown, (std::vector<int>{10}));
    EXPECT_EQ(Dots(), (std::vector<std::string>{"on", "off", "off"}));

    pages->SlideLeft();
    pages->SlideLeft();  // ignored: a slide runs
    EXPECT_FALSE(pages->Slideable());
    // By 0.3 s the page has gone out to -1000, received its new data there and jumped to the
    // right, so it is at a positive x on its way in. The recorded -1000 shows that the swap came
    // before the jump.
    StepSeconds(0.3);  // out to the left, then in from the right
    EXPECT_GT(page->transform().position().x, 0);
    EXPECT_EQ(page->shownAtX, (std::vector<float>{0, -1000}));
    StepSeconds(0.2);
    EXPECT_TRUE(pages->Slideable());
    EXPECT_FLOAT_EQ(page->transform().position().x, 0);
    // A single new entry, 20, shows that the second SlideLeft was dropped and not queued;
    // otherwise 30 would follow.
    EXPECT_EQ(page->shown, (std::vector<int>{10, 20}));
    EXPECT_EQ(Dots(), (std::vector<std::string>{"off", "on", "off"}));
}

TEST_F(SlidablePageTest, SlidingPastEitherEndKeepsTheIndexAndStillMoves) {
    struct Case {
        const char* name;
        int startIndex;
        bool left;
        float outX;
    };
    // At either end the index cannot move on, so the page slides out and comes back with the same
    // data: 30 for index 2, 10 for index 0.
    for (const Case c : {Case{"left on the last page", 2, true, -1000},
                         Case{"right on the first page", 0, false, 1000}}) {
        SCOPED_TRACE(c.name);
        // Set before the data and the refresh, so the page starts out showing this index. Both
        // cases share one container, and this also undoes the index left by the first.
        pages->_displayingPageIndex = c.startIndex;
        pages->SetPagesData({10, 20, 30});
        pages->RefreshDisplay();
        auto* page = static_cast<NamePage*>(pages->Page());
        // Drops what the refresh and the earlier case recorded, so that the checks see the slide's
        // own entries.
        page->shown.clear();
        page->shownAtX.clear();
        pages->indexes.clear();
        if (c.left)
            pages->SlideLeft();
        else
            pages->SlideRight();
        StepSeconds(0.5);
        EXPECT_EQ(page->shownAtX, (std::vector<float>{c.outX}));
        EXPECT_EQ(pages->indexes, (std::vector<int>{c.startIndex}));
        EXPECT_EQ(page->shown, (std::vector<int>{c.startIndex == 2 ? 30 : 10}));
        EXPECT_FLOAT_EQ(page->transform().position().x, 0);
    }
}

}  // namespace
