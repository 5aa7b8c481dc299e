#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/utils/ActionExtension.h"
#include "game/core/utils/ExtensionMethods.h"
#include "game/core/utils/IListExtensions.h"
#include "game/core/utils/NonRepeatRandomPickList.h"
#include "game/core/utils/ObjectExtensions.h"
#include "support/EngineFixture.h"

using AFramework::ExtensionMethods::IListExtensions;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

class SlideTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        panel = GameObject::CreateUI("Panel", &canvas->transform())->rectTransform();
    }
    RectTransform* panel = nullptr;
};

TEST_F(SlideTest, ShowSlidesInFromOffScreenOnRealTimeWhilePaused) {
    engine::Time::SetTimeScale(0);
    panel->gameObject().SetActive(false);
    int calls = 0;
    ExtensionMethods::Show(
        *panel, eDirection::Top, {0, 0}, {1, 1}, [&] { ++calls; }, nullptr, engine::Ease::Linear,
        0.3f, 0.1f);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(panel->anchorMax, (Vec2{1, 2}));
    StepSeconds(0.25);
    EXPECT_GT(panel->anchorMin.y, 0.0f);
    EXPECT_LT(panel->anchorMin.y, 1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(panel->anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(panel->anchorMax, (Vec2{1, 1}));
    StepSeconds(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SlideTest, ShowDuringHideKillsTheHideAndItsCallback) {
    int hidden = 0, shown = 0;
    ExtensionMethods::Hide(*panel, eDirection::Left, {0, 0}, {1, 1}, [&] { ++hidden; });
    StepSeconds(0.1);
    EXPECT_LT(panel->anchorMin.x, 0.0f);
    ExtensionMethods::Show(*panel, eDirection::Right, {0, 0}, {1, 1}, [&] { ++shown; });
    EXPECT_EQ(panel->anchorMin, (Vec2{1, 0}));
    StepSeconds(1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(panel->anchorMin, (Vec2{0, 0}));
}

TEST_F(SlideTest, HideSlidesOutAndLeavesTheElementActive) {
    int calls = 0;
    ExtensionMethods::Hide(*panel, eDirection::Bottom, {0, 0}, {1, 1}, [&] { ++calls; });
    StepSeconds(1);
    EXPECT_EQ(panel->anchorMin, (Vec2{0, -1}));
    EXPECT_EQ(panel->anchorMax, (Vec2{1, 0}));
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(calls, 1);
}

TEST_F(SlideTest, HideNoAnimPlacesOffScreenAtOnceAndStopsRunningSlides) {
    ExtensionMethods::Show(*panel, eDirection::Top, {0, 0}, {1, 1});
    ExtensionMethods::HideNoAnim(*panel, eDirection::Right, {0, 0}, {1, 1});
    StepSeconds(1);
    EXPECT_EQ(panel->anchorMin, (Vec2{1, 0}));
    EXPECT_EQ(panel->anchorMax, (Vec2{2, 1}));
}

TEST_F(SlideTest, MoveAlitteAndGoBack) {
    engine::Time::SetTimeScale(0);
    ExtensionMethods::MoveAlitte(*panel, eDirection::Left, {0, 0}, {1, 1}, 0.2f,
                                 engine::Ease::Linear, 0.1f);
    StepSeconds(0.5);
    EXPECT_NEAR(panel->anchorMin.x, -0.1f, 1e-5);
    EXPECT_NEAR(panel->anchorMax.x, 0.9f, 1e-5);
    ExtensionMethods::GoBack(*panel, {0, 0}, {1, 1}, 0.3f, engine::Ease::OutBack);
    StepSeconds(0.5);
    EXPECT_NEAR(panel->anchorMin.x, 0.0f, 1e-5);
    EXPECT_NEAR(panel->anchorMax.x, 1.0f, 1e-5);
}

TEST_F(SlideTest, ScaleAndFadeTransitionsEndActiveOrInactive) {
    engine::Time::SetTimeScale(0);
    auto* image = panel->gameObject().AddComponent<engine::ui::Image>();
    panel->gameObject().SetActive(false);
    ExtensionMethods::ShowByFade(*image);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(image->color.a, 0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(image->color.a, 1.0f);
    ExtensionMethods::HideByFade(*image, 0.1f);
    StepSeconds(0.3);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(panel->gameObject().activeSelf());

    panel->SetLocalScale({0, 0, 0});
    ExtensionMethods::ShowByScale(*panel);
    StepSeconds(0.2);
    EXPECT_EQ(panel->localScale().x, 1.0f);
    ExtensionMethods::HideByScale(*panel);
    StepSeconds(0.2);
    EXPECT_EQ(panel->localScale().x, 0.0f);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(SlideTest, ColourSettersKeepTheOtherChannels) {
    auto* image = panel->gameObject().AddComponent<engine::ui::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 0.8f};
    ExtensionMethods::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    ExtensionMethods::SetColorWithOutAlpha(*image, {1, 0, 0, 0});
    EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 0.5f}));
    panel->SetAnchoredPosition({7, 3});
    ExtensionMethods::UpdateAnchorPosY(*panel, 9);
    EXPECT_EQ(panel->anchoredPosition, (Vec2{7, 9}));
}

TEST(PieceCells, AddCanAddAndComplete) {
    struct Case {
        std::vector<int> cells, piece, expected;
    } cases[] = {
        {{1, 0, 0}, {1, 1, 0}, {1, 0, 0}},  // index 0 taken in both
        {{1, 0, 0}, {0, 1, 1}, {1, 1, 1}},
        {{0, 0}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtensionMethods::Add(c.cells, c.piece), c.expected);
    EXPECT_FALSE(ExtensionMethods::CanAdd({1, 0, 0}, {1, 1, 0}));
    EXPECT_TRUE(ExtensionMethods::CheckComplete({1, 1, 1}));
    EXPECT_FALSE(ExtensionMethods::CheckComplete({1, 0, 1}));
    EXPECT_TRUE(ExtensionMethods::CheckComplete({}));
}

class PieceLogTest : public testing_support::EngineFixture {};

TEST_F(PieceLogTest, AddOfDifferentLengthsWarnsAndChangesNothing) {
    EXPECT_EQ(ExtensionMethods::Add({0, 0, 0}, {1, 1}), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Logged("2 arrays must have same lenght"));
}

TEST(PieceCells, V2ToPieceDataWrapsAndAlwaysSetsTheStart) {
    struct Case {
        int count, start;
        std::vector<int> expected;
    } cases[] = {
        {3, 4, {1, 0, 0, 0, 1, 1}},  {2, 0, {1, 1, 0, 0, 0, 0}},  {0, 2, {0, 0, 1, 0, 0, 0}},
        {-1, 5, {0, 0, 0, 0, 0, 1}}, {1, -1, {0, 0, 0, 0, 0, 1}}, {9, 3, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionMethods::V2ToPieceData(c.count, c.start), c.expected)
            << c.count << " from " << c.start;
}

class MiscTest : public testing_support::EngineFixture {};

TEST_F(MiscTest, TextClipboardActionAndCameraHelpers) {
    EXPECT_EQ(ExtensionMethods::GetNameOfLevel("Level_0ab"), "ab");
    EXPECT_EQ(ExtensionMethods::GetNameOfLevel("Level"), "");
    ExtensionMethods::CopyToClipboard("code-42");
    EXPECT_EQ(engine::Clipboard::Get(), "code-42");

    int runs = 0;
    ActionExtension::Execute([&] { ++runs; });
    ActionExtension::Execute({});
    EXPECT_EQ(runs, 1);

    auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    const float upp = ExtensionMethods::UnitsPerPixel(*cam);
    EXPECT_NEAR(upp, 10.0f / cam->pixelHeight(), 1e-4);
    EXPECT_NEAR(ExtensionMethods::PixelsPerUnit(*cam) * upp, 1.0f, 1e-5);
}

TEST_F(MiscTest, ClaimAnimationLogsAndLeavesTheOriginalAloneWhenNoCopyCanBeMade) {
    GameObject* reward = GameObject::CreateUI("Reward");
    ObjectExtensions::PlayClaimAnimation(*reward, 50, 1, 2);
    EXPECT_TRUE(Logged("PlayClaimAnimation called"));
    StepSeconds(1.5);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_EQ(reward->transform().localScale().x, 1.0f);
}

class RandomListTest : public testing_support::EngineFixture {};

TEST_F(RandomListTest, ShufflesKeepTheElementsAndReplayFromTheSeed) {
    const std::vector<int> base{1, 2, 3, 4, 5, 6, 7, 8};
    auto run = [&](auto shuffle) {
        engine::Random::Shared().Seed(7);
        std::vector<int> v = base;
        shuffle(v);
        return v;
    };
    auto a = run([](std::vector<int>& v) { ExtensionMethods::Shuffle(v); });
    auto b = run([](std::vector<int>& v) { ExtensionMethods::Shuffle(v); });
    auto c = run([](std::vector<int>& v) { IListExtensions::Shuffle(v); });
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);  // one algorithm, one source
    EXPECT_NE(a, base);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), base.begin()));

    // Every position is reachable: over many shuffles the first element takes every value.
    std::set<int> firsts;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> v = base;
        ExtensionMethods::Shuffle(v);
        firsts.insert(v[0]);
    }
    EXPECT_EQ(firsts.size(), base.size());
}

TEST_F(RandomListTest, PicksAndSelections) {
    std::vector<std::string> abc{"a", "b", "c"};
    auto picked = IListExtensions::SelectRandomElements(abc, 5);
    EXPECT_TRUE(std::is_permutation(picked.begin(), picked.end(), abc.begin(), abc.end()));
    EXPECT_EQ(IListExtensions::SelectRandomElements(abc, 2).size(), 2u);
    EXPECT_TRUE(IListExtensions::SelectRandomElements(abc, -1).empty());

    for (int i = 0; i < 20; ++i) {
        auto rest = IListExtensions::SelectRandomElements(abc, {"b"}, 5);
        ASSERT_EQ(rest.size(), 2u);
        EXPECT_EQ(std::count(rest.begin(), rest.end(), "b"), 0);
    }
    EXPECT_EQ(IListExtensions::SelectRandomElements(abc, {}, 1).size(), 1u);

    EXPECT_EQ(IListExtensions::MergeLists<std::string>({"a", "b", "a"}, {"b", "c"}),
              (std::vector<std::string>{"a", "b", "c"}));

    std::vector<std::string> list = abc;
    const std::string item = IListExtensions::RandomItem(list);
    EXPECT_NE(std::find(abc.begin(), abc.end(), item), abc.end());
    const std::string removed = IListExtensions::RemoveRandom(list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(std::find(list.begin(), list.end(), removed), list.end());

    std::vector<std::string> empty;
    EXPECT_THROW(IListExtensions::RandomItem(empty), std::out_of_range);
    EXPECT_THROW(IListExtensions::RemoveRandom(empty), std::out_of_range);
}

TEST_F(RandomListTest, NonRepeatPickerGivesEveryElementOncePerCycle) {
    NonRepeatRandomPickList<char> picker({'a', 'b', 'c'});
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::multiset<char> seen;
        for (int i = 0; i < 3; ++i) seen.insert(picker.RandomPick());
        EXPECT_EQ(seen, (std::multiset<char>{'a', 'b', 'c'})) << "cycle " << cycle;
    }
    NonRepeatRandomPickList<int> none({});
    EXPECT_THROW(none.RandomPick(), std::out_of_range);
}

}  // namespace
