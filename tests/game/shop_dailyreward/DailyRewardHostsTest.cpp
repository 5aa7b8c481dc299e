// The calendar's two other hosts: the plain-canvas popup and the hook that lends the scene's
// calendar manager and reward panel to a screen loaded on demand.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/events/mission_pass/ui/MissionPassMessage.h"
#include "game/shop/StateDailyReward.h"
#include "game/shop/dailyreward/DailyRewardButton.h"
#include "game/shop/dailyreward/DailyRewardManager.h"
#include "game/shop/dailyreward/PopupDailyReward.h"
#include "game/shop/dailyreward/StateDailyRewardDLHelper.h"
#include "game/shop/dailyreward/YorpDailyRewardManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace MetaLayer::DailyReward;
using engine::GameObject;

class DailyRewardHostsTest : public testing_support::EngineFixture {};

TEST_F(DailyRewardHostsTest, TheCanvasPopupOpensOnTheButtonAndClosesOnTheCalendarsClose) {
    int shown = 0, hidden = 0;
    DailyRewardManager::OnShow().AddListener([&] { ++shown; });
    DailyRewardManager::OnHide().AddListener([&] { ++hidden; });
    GameObject* go = GameObject::CreateUI("PopupDailyReward");
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    auto* popup = go->AddComponent<PopupDailyReward>();
    EXPECT_EQ(PopupDailyReward::I(), popup);
    EXPECT_FALSE(canvas->enabled()) << "hidden until asked";
    EXPECT_TRUE(Logged("DailyRewardCount: 0"));

    DailyRewardButton::OnClick().Invoke();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(DailyRewardManager::OnCloseClick());
    DailyRewardManager::OnCloseClick()();
    EXPECT_FALSE(canvas->enabled());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(hidden, 1);

    GameObject::Destroy(go);
    Step();
    EXPECT_EQ(PopupDailyReward::I(), nullptr);
    DailyRewardButton::OnClick().Invoke();
    DailyRewardManager::OnCloseClick()();
    EXPECT_EQ(shown, 1) << "a destroyed popup is not shown";
}

TEST_F(DailyRewardHostsTest, TheLoadingHookLendsTheManagerAndPanelWhileTheScreenShows) {
    GameObject* helperObject = GameObject::CreateUI("DailyRewardHook");
    auto* helper = helperObject->AddComponent<StateDailyRewardDLHelper>();
    auto* manager = helperObject->AddComponent<YorpDailyRewardManager>();
    GameObject* panel = GameObject::CreateUI("RewardPanel", &helperObject->transform());
    helper->dailyRewardManager = manager;
    helper->rewardPanel = &panel->transform();

    StateDailyReward* screen = StateDailyReward::Create();
    auto* bubble = MissionPassMessage::Create(nullptr, 90);
    screen->rewardPreview = bubble;
    engine::Transform& main = *screen->mainPanel;
    const int before = main.childCount();
    ASSERT_GE(before, 2);

    helper->BeforeInit(screen);
    EXPECT_EQ(screen->yorpDailyRewardManager.get(), manager);
    EXPECT_EQ(manager->rewardPreview.get(), bubble);
    EXPECT_EQ(panel->transform().parent(), &main);
    EXPECT_EQ(panel->transform().GetSiblingIndex(), StateDailyRewardDLHelper::kPanelSiblingIndex);

    helper->BeforeExit(screen);
    EXPECT_EQ(panel->transform().parent(), &helperObject->transform());
    EXPECT_EQ(main.childCount(), before);
    EXPECT_FALSE(manager->rewardPreview);

    // Another screen is left as it is.
    helper->BeforeInit(nullptr);
    EXPECT_EQ(panel->transform().parent(), &helperObject->transform());
}

}  // namespace
