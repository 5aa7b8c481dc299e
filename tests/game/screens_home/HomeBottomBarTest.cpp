// The bottom bar inside the home screen: a tab press moves to its page and highlights its tab,
// the screen's own switches drive both, and the buttons of the Home page go with it.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/analytics/TrackingHelper.h"
#include "game/screens/home/BottomController.h"
#include "game/screens/home/BottomPanel.h"
#include "game/screens/home/IconBtnAnimManager.h"
#include "game/screens/home/ItemBottom.h"
#include "game/screens/home/MovingBaseAnim.h"
#include "game/shop/ShopNode.h"
#include "game/shop/StateShop.h"
#include "game/social/screens/SocialGuildManager.h"
#include "tests/support/screens/HomeProbe.h"
#include "tests/support/screens/ShopProbe.h"

namespace home_test {

using testing_support::HomeProbe;

using testing_support::ShopProbe;
namespace {

class HomeBottomBarTest : public HomeFixture {
protected:
    static constexpr const char* kTabs = "Home/Panel/BottomPanel/BottomNavigationBar/Tabs/";
    bool PageShown(const char* page) const {
        const engine::Transform* t = home->transform().Find(std::string("Panel/Pages/") + page);
        return t && t->gameObject().activeSelf();
    }
};

TEST_F(HomeBottomBarTest, ATabPressMovesToItsPageAndHighlightsIt) {
    BuildHome(14);
    StepSeconds(2);
    ASSERT_TRUE(PageShown("HomePage"));
    ASSERT_TRUE(Click(std::string(kTabs) + "TabGuild"));
    StepSeconds(1);
    EXPECT_EQ(HomeProbe(home).bottomController()->currentItem(),
              HomeProbe(home).ItemBottom_Guild().get());
    EXPECT_TRUE(PageShown("GuildPage"));
    EXPECT_FALSE(PageShown("HomePage"));
    EXPECT_TRUE(SocialGuildManager::IsGuildShown());
    EXPECT_EQ(TrackingHelper::GameScreenId, InGameScreenId::TeamScreen);
    EXPECT_TRUE(HomeProbe(home).BottomNavigationBarTabs()->MovingBaseAnims()[3]->isDisplay);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MovingBaseAnim::kNotificationKey, 0) & (1 << 3), 1 << 3);

    home->SwitchToHomeView();
    StepSeconds(1);
    EXPECT_TRUE(PageShown("HomePage"));
    EXPECT_FALSE(SocialGuildManager::IsGuildShown());
    EXPECT_TRUE(HomeProbe(home).BottomNavigationBarTabs()->MovingBaseAnims()[2]->isDisplay);
    EXPECT_FALSE(HomeProbe(home).BottomNavigationBarTabs()->MovingBaseAnims()[3]->isDisplay);
    // The Play button lives on the Home page and still plays.
    EXPECT_TRUE(Click("Home/Panel/Pages/HomePage/ButtonPlay"));
}

// A player who reaches level 10 while home stays built: the refresh shows the dots of the tabs
// not yet opened, but not on Home, the tab in view, which counts as opened from then on.
TEST_F(HomeBottomBarTest, TheTabInViewGetsNoDotWhenTheDotsFirstAppear) {
    BuildHome(8);
    StepSeconds(2);
    const auto& anims = HomeProbe(home).BottomNavigationBarTabs()->MovingBaseAnims();
    ASSERT_EQ(anims.size(), 5u);
    ASSERT_FALSE(anims[2]->NotificationDot->activeSelf());
    ASSERT_FALSE(anims[0]->NotificationDot->activeSelf());

    GameData::ForceUpdateLevel(9);
    home->RefreshHome();
    std::string dots;
    for (const auto& a : anims) dots += a->NotificationDot->activeSelf() ? '*' : '.';
    EXPECT_EQ(dots, "**.**");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MovingBaseAnim::kNotificationKey, 0), 1 << 2);
}

TEST_F(HomeBottomBarTest, ADragOverThePagesFollowsTheFingerAndPast200BringsTheNeighbour) {
    struct Case {
        float units;  // the finger's travel in the pages' units, leftwards positive
        TabType landsOn;
    };
    const Case cases[] = {
        {200, TabType::Home},
        {201, TabType::Guild},
        {-200, TabType::Home},
        {-201, TabType::Collection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        TearDown();
        SetUp();
        BuildHome(14);
        StepSeconds(2);
        const engine::RectTransform& pages =
            *HomeProbe(home).bottomController()->gameObject().rectTransform();
        const engine::Rect screen = engine::ui::RectTransformUtility::ScreenRect(pages);
        const float pixelsPerUnit = screen.width / pages.rect().width;
        const engine::Vec2 start{screen.x + screen.width / 2, screen.y + screen.height / 2};
        engine::InputInjector::PointerDown(start);
        Step();
        // In four moves, a frame apart, then held until the pages have caught up.
        for (int k = 1; k <= 4; ++k) {
            engine::InputInjector::PointerMove(
                {start.x - c.units * pixelsPerUnit * k / 4, start.y});
            Step();
        }
        StepSeconds(0.3);
        EXPECT_NEAR(HomeProbe(home).ItemBottom_Home()->Content()->anchoredPosition.x, -c.units,
                    0.01f);
        engine::InputInjector::PointerUp();
        StepSeconds(1);
        const int landed = static_cast<int>(c.landsOn);
        EXPECT_EQ(HomeProbe(home).bottomController()->currentItem(),
                  HomeProbe(home).bottomController()->m_ListItem[landed].get());
        EXPECT_NEAR(
            HomeProbe(home).bottomController()->currentItem()->Content()->anchoredPosition.x, 0,
            0.5f);
        // The tab row follows the page that came in.
        EXPECT_EQ(HomeProbe(home).BottomNavigationBarTabs()->usingBtn(),
                  HomeProbe(home).BottomNavigationBarTabs()->_tabItem[landed].get());
    }
}

TEST_F(HomeBottomBarTest, TheShopPageHostsTheSharedShopPanelAndTakesItBackFromThePopup) {
    BuildHome(14);
    StateShop* popup = StateShop::Create(nullptr, 30);
    sm->popups.emplace_back(popup);
    StepSeconds(2);
    ShopNode* node = ShopNode::instance();
    ASSERT_NE(node, nullptr);
    const engine::Transform* page = home->transform().Find("Panel/Pages/ShopPage");
    auto hostedByPage = [&] {
        return node->transform().parent() == page &&
               ShopProbe(node).CoinValue() == HomeProbe(home).CoinQuanlity().get() &&
               ShopProbe(node).Coin() == HomeProbe(home).Coin().get();
    };
    auto hostedByPopup = [&] {
        return node->transform().parent() == popup->shopNodeParent.get() &&
               ShopProbe(node).CoinValue() == popup->CoinValue.get();
    };
    ASSERT_EQ(node->transform().parent(), popup->shopNodeParent.get());

    ASSERT_TRUE(Click(std::string(kTabs) + "TabShop"));
    StepSeconds(1);
    EXPECT_TRUE(hostedByPage());
    // The page shows the full list of offers at once.
    EXPECT_FALSE(ShopProbe(node).ButtonMoreOffers()->gameObject().activeSelf());
    EXPECT_EQ(TrackingHelper::GameScreenId, InGameScreenId::ShopScreen);

    // The popup borrows it and, closing while the Shop page is up, hands it back.
    home->OnShopClicked();
    StepSeconds(1);
    EXPECT_TRUE(hostedByPopup());
    sm->ExitPopUp();
    StepSeconds(1);
    EXPECT_TRUE(hostedByPage());

    // With another tab up, the panel stays where the popup left it.
    home->SwitchToHomeView();
    StepSeconds(1);
    home->OnShopClicked();
    StepSeconds(1);
    sm->ExitPopUp();
    StepSeconds(1);
    EXPECT_TRUE(hostedByPopup());
}

TEST_F(HomeBottomBarTest, TheSwitchToTheGuildViewDrivesPagesAndTabsTogether) {
    BuildHome(14);
    StepSeconds(2);
    home->SwitchToGuildView();
    StepSeconds(1);
    EXPECT_TRUE(PageShown("GuildPage"));
    EXPECT_EQ(HomeProbe(home).BottomNavigationBarTabs()->usingBtn(),
              HomeProbe(home).BottomNavigationBarTabs()->_tabItem[3].get());
}

TEST_F(HomeBottomBarTest, EnteringALevelStopsTheIconAnimations) {
    BuildHome(14);
    StepSeconds(2);
    ASSERT_TRUE(HomeProbe(home).iconBtnAnimManager()->isDoingAnim());
    sm->LoadState("Game", false);
    StepSeconds(1);
    EXPECT_FALSE(HomeProbe(home).iconBtnAnimManager()->isDoingAnim());
}

}  // namespace
}  // namespace home_test
