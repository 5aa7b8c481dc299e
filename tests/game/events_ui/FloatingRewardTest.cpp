#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/events/framework/ui/GameEventTemplates.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace {

using namespace QVXGameEvent::DynamicReward;
using events_ui::KitEvent;

class FloatingReward : public events_ui::EventUiFixture {
protected:
    void SetUp() override {
        EventUiFixture::SetUp();
        event = MakeEvent();
        burst = GameEventFloatingReward::Create(nullptr, 60);
    }
    bool CanvasOn() const { return burst->_canvas->enabled(); }
    KitEvent* event = nullptr;
    GameEventFloatingReward* burst = nullptr;
};

void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(FloatingReward, ItemsSitAroundAPointAboveThePosition) {
    const engine::Vec3 at{500, 300, 0};
    const float s45 = 108 * std::sqrt(0.5f);
    const struct {
        int n;
        bool local;
        std::vector<engine::Vec3> expected;
    } cases[] = {
        {1, false, {{500, 400, 0}}},
        // radius 60 x 1.8 for world positions, left then right
        {2, false, {{392, 400, 0}, {608, 400, 0}}},
        {4,
         false,
         {{500 - s45, 400 + s45, 0},
          {500 - s45, 400 - s45, 0},
          {500 + s45, 400 - s45, 0},
          {500 + s45, 400 + s45, 0}}},
        // local positions keep the radius: top, lower left, lower right
        {3,
         true,
         {{500, 460, 0},
          {500 - 60 * std::sqrt(0.75f), 370, 0},
          {500 + 60 * std::sqrt(0.75f), 370, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto got = burst->ItemPositions(at, c.n, c.local);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) ExpectNear(got[i], c.expected[i]);
    }
    burst->customPosition.IsEnable = true;
    burst->customPosition.Cases = {{{{0, 10}}}, {{{-50, 0}, {50, 0}}}};
    const auto custom = burst->ItemPositions(at, 3, false);  // more items than cases: the last
    ASSERT_EQ(custom.size(), 2u);
    ExpectNear(custom[0], {450, 300, 0});
    ExpectNear(custom[1], {550, 300, 0});
}

TEST_F(FloatingReward, OneLineIsDeliveredAtOnceSeveralAfterTheirItems) {
    burst->PlayAnimation(event, {RewardData("C", 10)}, {0, 0, 0}, true, 3, false, true);
    ASSERT_EQ(host->granted.size(), 1u);  // inside the call
    EXPECT_EQ(host->granted[0].rewards, (GameEventRewards{{"C", 30}}));
    EXPECT_EQ(host->granted[0].from, event);
    EXPECT_EQ(host->tracked.back(), R"(ges_claim{"type":"collectobject"})");
    EXPECT_TRUE(burst->_graphicRaycaster->enabled());

    host->granted.clear();
    const double start = engine::Time::realtimeSinceStartup();
    burst->PlayAnimation(nullptr, {RewardData("C", 5), RewardData("Pearl", 2), RewardData("H", 1)},
                         {0, 0, 0}, false, 1, true, true);
    EXPECT_FALSE(burst->_graphicRaycaster->enabled());
    while (host->granted.empty() && engine::Time::realtimeSinceStartup() - start < 2) Step();
    ASSERT_EQ(host->granted.size(), 1u);
    // Three items 0.15 s apart, then the delivery.
    EXPECT_NEAR(host->granted[0].at - start, 0.45, 0.04);
    EXPECT_EQ(host->granted[0].rewards, (GameEventRewards{{"C", 5}, {"Pearl", 2}, {"H", 1}}));
    EXPECT_EQ(host->granted[0].from, nullptr);
    EXPECT_EQ(event->pearls, 2);  // the event's own item went to the event
}

TEST_F(FloatingReward, WithoutDeliveryTheBurstIsOnlyShown) {
    burst->PlayAnimation(event, {RewardData("C", 10), RewardData("H", 2)}, {0, 0, 0}, true, 1,
                         false, false);
    StepSeconds(3);
    EXPECT_TRUE(host->granted.empty());
    EXPECT_FALSE(CanvasOn());
}

TEST_F(FloatingReward, AnItemPopsWaitsThenRisesTwoHundredAsItFades) {
    burst->PlayAnimation(event, {RewardData("C", 10)}, {40, 0, 0}, false, 1, true, false);
    auto* item = burst->Items().back().get();
    auto height = [item] { return GameEventTemplates::LocalPlace(item->transform()).y; };
    const struct {
        double at;     // real seconds since the burst began
        float height;  // 100 above the given point, then rising in-quad over 1.2 s
        float alpha;   // of the quantity text, fading in-quad over the same 1.2 s
    } cases[] = {{0.1, 100, 1}, {0.55, 100, 1}, {1.2, 150, 0.75f}, {1.65, 253.1f, 0.234f}};
    const double start = engine::Time::realtimeSinceStartup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        while (engine::Time::realtimeSinceStartup() - start < c.at) Step();
        EXPECT_NEAR(height(), c.height, 8);
        EXPECT_NEAR(item->_textQuantity->color.a, c.alpha, 0.04);
        EXPECT_NEAR(GameEventTemplates::LocalPlace(item->transform()).x, 40, 1e-3);
    }
    StepSeconds(0.3);
    EXPECT_FALSE(item->gameObject().activeSelf());  // risen, faded and put away
}

TEST_F(FloatingReward, ABurstEndsWhenItsLastItemHasFadedAndOverlappingBurstsKeepTheCanvas) {
    burst->PlayAnimation(event, {RewardData("C", 10)}, {0, 0, 0}, true, 1, false, true);
    StepSeconds(0.5);
    burst->PlayAnimation(event, {RewardData("H", 1)}, {0, 0, 0}, true, 1, false, true);
    EXPECT_EQ(burst->RunningBursts(), 2);
    // Pop 0.3 s, wait 0.3 s, rise and fade 1.2 s, overlay 0.2 s: the first ends near 2 s.
    StepSeconds(1.7);
    EXPECT_EQ(burst->RunningBursts(), 1);
    EXPECT_TRUE(CanvasOn());
    StepSeconds(0.6);
    EXPECT_EQ(burst->RunningBursts(), 0);
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(burst->_graphicRaycaster->enabled());
    for (const auto& item : burst->Items()) EXPECT_FALSE(item->gameObject().activeSelf());
}

TEST_F(FloatingReward, ABurstWithoutLinesEndsAtOnce) {
    burst->PlayAnimation(event, {}, {0, 0, 0}, true, 1, false, true);
    ASSERT_EQ(host->granted.size(), 1u);
    EXPECT_TRUE(host->granted[0].rewards.empty());
    StepSeconds(0.3);
    EXPECT_EQ(burst->RunningBursts(), 0);
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(burst->_graphicRaycaster->enabled());
}

TEST_F(FloatingReward, ABonusPopsTwiceAndShowsTheMultipliedAmount) {
    const struct {
        RewardData line;
        const char* before;
        const char* after;
    } cases[] = {{{"C", 10}, "+10", "+20"}, {{"ETime", 90}, "+1h30m", "+3h"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.ToString());
        burst->PlayAnimation(event, {c.line}, {0, 0, 0}, false, 2, false, true);
        auto* item = burst->Items().back().get();
        EXPECT_EQ(item->_textQuantity->text, c.before);
        StepSeconds(0.65);  // popped in and waited
        EXPECT_EQ(item->_textQuantity->text, c.before);
        StepSeconds(0.55);  // two pops of 0.24 s
        EXPECT_EQ(item->_textQuantity->text, c.after);
        StepSeconds(2);
        EXPECT_FALSE(item->gameObject().activeSelf());
    }
    EXPECT_EQ(host->granted[0].rewards, (GameEventRewards{{"C", 20}}));
    EXPECT_EQ(host->granted[1].rewards, (GameEventRewards{{"ETime", 180}}));
}

TEST_F(FloatingReward, AReusedItemStartsFromItsNewLine) {
    burst->PlayAnimation(event, {RewardData("C", 10)}, {0, 0, 0}, false, 2, false, false);
    StepSeconds(3.5);
    ASSERT_EQ(burst->Items().size(), 1u);
    burst->PlayAnimation(event, {RewardData("H", 4)}, {0, 0, 0}, false, 1, false, false);
    ASSERT_EQ(burst->Items().size(), 1u);  // the same item again
    auto* item = burst->Items()[0].get();
    EXPECT_EQ(item->_textQuantity->text, "+4");
    EXPECT_EQ(item->_imageIcon->sprite.path, "Icons/hint");
    StepSeconds(1.3);
    EXPECT_EQ(item->_textQuantity->text, "+4");  // bonus 1: no pops
    EXPECT_TRUE(Logged("PanelFloatingReward - PlayAnimation 2"));
}

TEST_F(FloatingReward, TheSceneWithoutTheItemTemplateShowsNothing) {
    engine::Resources::RegisterPrefab("GameEvent/Templates/GE_FloatingRewardItem_Variant", {});
    auto* bare = GameEventFloatingReward::Create(nullptr, 61);
    engine::Resources::RegisterPrefab("GameEvent/Templates/GE_FloatingRewardItem_Variant", {});
    bare->PlayAnimation(event, {RewardData("C", 1)}, {0, 0, 0}, false, 1, false, true);
    EXPECT_TRUE(Logged("No prefab GE_FloatingRewardItem to load."));
    EXPECT_TRUE(bare->Items().empty());
    EXPECT_EQ(host->granted.size(), 1u);  // still delivered
}

}  // namespace
