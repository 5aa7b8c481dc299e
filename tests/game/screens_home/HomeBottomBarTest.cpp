// The bottom bar inside the home screen: a tab press moves to its page and highlights its tab,
// the screen's own switches drive both, and the buttons of the Home page go with it.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/analytics/TrackingHelper.h"
#include "game/screens/home/BottomController.h"
#include "game/screens/home/BottomPanel.h"
#include "game/screens/home/IconBtnAnimManager.h"
#include "game/screens/home/ItemBottom.h"
#include "game/screens/home/MovingBaseAnim.h"
#include "game/social/screens/SocialGuildManager.h"

namespace home_test {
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
    EXPECT_EQ(home->bottomController->currentItem(), home->ItemBottom_Guild.get());
    EXPECT_TRUE(PageShown("GuildPage"));
    EXPECT_FALSE(PageShown("HomePage"));
    EXPECT_TRUE(SocialGuildManager::IsGuildShown());
    EXPECT_EQ(TrackingHelper::GameScreenId, InGameScreenId::TeamScreen);
    EXPECT_TRUE(home->BottomNavigationBarTabs->MovingBaseAnims()[3]->isDisplay);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MovingBaseAnim::kNotificationKey, 0) & (1 << 3), 1 << 3);

    home->SwitchToHomeView();
    StepSeconds(1);
    EXPECT_TRUE(PageShown("HomePage"));
    EXPECT_FALSE(SocialGuildManager::IsGuildShown());
    EXPECT_TRUE(home->BottomNavigationBarTabs->MovingBaseAnims()[2]->isDisplay);
    EXPECT_FALSE(home->BottomNavigationBarTabs->MovingBaseAnims()[3]->isDisplay);
    // The Play button lives on the Home page and still plays.
    EXPECT_TRUE(Click("Home/Panel/Pages/HomePage/ButtonPlay"));
}

TEST_F(HomeBottomBarTest, TheSwitchToTheGuildViewDrivesPagesAndTabsTogether) {
    BuildHome(14);
    StepSeconds(2);
    home->SwitchToGuildView();
    StepSeconds(1);
    EXPECT_TRUE(PageShown("GuildPage"));
    EXPECT_EQ(home->BottomNavigationBarTabs->usingBtn(),
              home->BottomNavigationBarTabs->_tabItem[3].get());
}

TEST_F(HomeBottomBarTest, EnteringALevelStopsTheIconAnimations) {
    BuildHome(14);
    StepSeconds(2);
    ASSERT_TRUE(home->iconBtnAnimManager->isDoingAnim());
    sm->LoadState("Game", false);
    StepSeconds(1);
    EXPECT_FALSE(home->iconBtnAnimManager->isDoingAnim());
}

}  // namespace
}  // namespace home_test
