// The social screens' actions and badges inside the home screen: the tab switches they ask for
// and the mailbox dot on the home page.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "game/screens/home/BottomPanel.h"
#include "game/social/screens/MailBoxButton.h"
#include "game/social/screens/SocialMailManager.h"
#include "game/social/screens/SocialServiceSupportActions.h"
#include "game/social/screens/TeamChatNotification.h"
#include "tests/support/screens/HomeProbe.h"

namespace home_test {

using testing_support::HomeProbe;
namespace {

class HomeSocialGlueTest : public HomeFixture {
protected:
    bool OnTab(TabType tab) const {
        return HomeProbe(home).BottomNavigationBarTabs()->usingBtn() ==
               HomeProbe(home).BottomNavigationBarTabs()->_tabItem[static_cast<int>(tab)].get();
    }
};

TEST_F(HomeSocialGlueTest, TheTeamTabOpensAtOnceOrAfterItsDelayEvenWithTheGameStopped) {
    BuildHome(14);
    StepSeconds(2);
    SocialServiceSupportActions::OpenGuildAtHome(0);
    EXPECT_TRUE(OnTab(TabType::Guild));
    SocialServiceSupportActions::OpenHomeAtHome(0);
    EXPECT_TRUE(OnTab(TabType::Home));

    engine::Time::SetTimeScale(0);
    SocialServiceSupportActions::OpenGuildAtHome(0.2f);
    StepSeconds(0.15);
    EXPECT_TRUE(OnTab(TabType::Home));
    StepSeconds(0.1);
    EXPECT_TRUE(OnTab(TabType::Guild));
}

TEST_F(HomeSocialGlueTest, TheHomePageCarriesTheMailboxDotAndTheTeamChatBadge) {
    BuildHome(14);
    StepSeconds(2);
    auto* button = engine::FindObjectOfType<MailBoxButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject().name(), "ButtonMailBox");
    const engine::Transform* dot = button->transform().Find("NotificationDot");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->gameObject().activeSelf());
    SocialMailManager::OnMailChange().Invoke(1);
    EXPECT_TRUE(dot->gameObject().activeSelf());
    SocialMailManager::OnMailChange().Invoke(0);
    EXPECT_FALSE(dot->gameObject().activeSelf());

    ASSERT_NE(TeamChatNotification::instance(), nullptr);
    EXPECT_TRUE(TeamChatNotification::Subscription());  // the home screen is entered
}

}  // namespace
}  // namespace home_test
