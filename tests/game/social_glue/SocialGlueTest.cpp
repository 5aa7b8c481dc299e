/*
 * Checks the small components that tie the social screens to the rest of the game: notification
 * dots, a label placed by its button's picture, node groups that swap places, enable and disable
 * actions, the banner switch and the coin refresh. The tests build their objects by hand and drive
 * them through static events, by switching objects on and off, or by stepping time. Results are
 * read from active flags, positions, counters and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/ads/BannerCalculator.h"
#include "game/shop/StateShop.h"
#include "game/social/screens/MailBoxButton.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/screens/SocialMailManager.h"
#include "game/social/screens/SocialServiceSupportActions.h"
#include "game/social/screens/TeamChatNotification.h"
#include "game/social/screens/YorpSocialServiceWidgets.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class SocialGlueTest : public testing_support::EngineFixture {
protected:
    // A badge with its dot, hidden at first.
    TeamChatNotification* MakeBadge() {
        GameObject* go = GameObject::Create("TeamChatNotification");
        dot = GameObject::Create("NotificationDot");
        dot->transform().SetParent(&go->transform());
        dot->SetActive(false);
        auto* badge = go->AddComponent<TeamChatNotification>();
        badge->NotificationDot = dot;
        return badge;
    }
    // Counts handler runs for one message count by substring in the log. A search for 1 would also
    // count a line for 12, so use numbers that do not begin another.
    int Handled(int n) const {
        const std::string line = "TeamChatButton OnGetNewMessage call " + std::to_string(n);
        return static_cast<int>(
            std::count_if(LogLines().begin(), LogLines().end(),
                          [&](const auto& l) { return l.find(line) != std::string::npos; }));
    }
    GameObject* dot = nullptr;
};

TEST_F(SocialGlueTest, TheTeamChatBadgeHoldsItsDotBackWhileTheTeamTabShows) {
    MakeBadge();
    TeamChatNotification::Subscription(true);
    // The team tab opens, as the home screen drives it.
    TeamChatNotification::PauseListener();
    TeamChatNotification::OnReadAllMessages();
    // The 3 is stored although the dot stays hidden, and ResumeListener shows the dot because of
    // that stored count. Reading all messages sets it to 0 and hides the dot again.
    SocialGuildManager::OnGetNewMessage().Invoke(3);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(TeamChatNotification::LastReceived(), 3);
    // ...and closes.
    TeamChatNotification::ResumeListener();
    EXPECT_TRUE(dot->activeSelf());
    TeamChatNotification::OnReadAllMessages();
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(TeamChatNotification::LastReceived(), 0);

    SocialGuildManager::OnGetNewMessage().Invoke(2);
    EXPECT_TRUE(dot->activeSelf());
    TeamChatNotification::instance()->OnGetNewMessage(0);
    EXPECT_FALSE(dot->activeSelf());
}

// Subscription(true) adds an entry and Subscription(false) takes one away, so message 5 is handled
// twice, 6 once and 7 not at all. The single run expected for message 4 also needs a start without
// entries left by another test.
TEST_F(SocialGlueTest, TheSubscriptionOutlivesBadgesAndCountsItsEntries) {
    TeamChatNotification::Subscription(true);  // before any badge
    MakeBadge();
    SocialGuildManager::OnGetNewMessage().Invoke(4);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(Handled(4), 1);

    TeamChatNotification::Subscription(true);
    SocialGuildManager::OnGetNewMessage().Invoke(5);
    EXPECT_EQ(Handled(5), 2);  // two entries, the same outcome
    EXPECT_TRUE(dot->activeSelf());
    TeamChatNotification::Subscription(false);
    SocialGuildManager::OnGetNewMessage().Invoke(6);
    EXPECT_EQ(Handled(6), 1);
    TeamChatNotification::Subscription(false);
    SocialGuildManager::OnGetNewMessage().Invoke(7);
    EXPECT_EQ(Handled(7), 0);
    EXPECT_FALSE(TeamChatNotification::Subscription());
}

TEST_F(SocialGlueTest, TheMailboxDotFollowsTheInboxCount) {
    GameObject* button = GameObject::Create("ButtonMailBox");
    GameObject* mailDot = GameObject::Create("NotificationDot");
    mailDot->SetActive(false);
    button->AddComponent<MailBoxButton>()->NotificationDot = mailDot;
    // Any count but 0 shows the dot. The rows share one dot, so their order matters: -1 follows 1
    // and shows that a negative count leaves the dot up, and the closing 0 hides it for the check
    // after the button is destroyed.
    const struct {
        int count;
        bool shown;
    } cases[] = {{2, true}, {0, false}, {1, true}, {-1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        SocialMailManager::OnMailChange().Invoke(c.count);
        EXPECT_EQ(mailDot->activeSelf(), c.shown);
    }
    SocialMailManager::OnReceiveDonate().Invoke("coin", 5);  // heard and ignored
    // The dot is not a child of the button, so it can still be read afterwards; a listener left
    // behind by the button would turn it on.
    GameObject::DestroyImmediate(button);
    SocialMailManager::OnMailChange().Invoke(3);
    EXPECT_FALSE(mailDot->activeSelf());
}

TEST_F(SocialGlueTest, ALabelSitsWhereItsButtonsPictureWantsIt) {
    const engine::ui::Sprite on{"Sprites/UI/button_on", {}}, off{"Sprites/UI/button_off", {}},
        other{"Sprites/UI/other", {}};
    struct Case {
        const char* what;
        engine::ui::Sprite shows;
        engine::Vec3 at;
    };
    const engine::Vec3 pos1{10, 0, 0}, pos2{-10, 5, 0};
    const Case cases[] = {
        {"sprite1", on, pos1}, {"sprite2", off, pos2}, {"any other", other, pos2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* button = GameObject::Create("Button");
        auto* image = button->AddComponent<engine::ui::Image>();
        image->sprite = c.shows;
        auto make = [&](const char* name) {
            GameObject* label = GameObject::Create(name);
            // Kept inactive until its fields are set, since activation starts the 0.2 s wait. The
            // friend is never activated, so its place has to come from the label that lists it.
            label->SetActive(false);
            auto* l = label->AddComponent<YorpSocialServiceTextOnButton>();
            l->targetImage = image;
            l->sprite1 = on;
            l->sprite2 = off;
            l->Pos1 = pos1;
            l->Pos2 = pos2;
            return l;
        };
        auto* label = make("Label");
        auto* buddy = make("Friend");
        label->friends = {buddy};
        label->gameObject().SetActive(true);
        StepSeconds(0.1);
        EXPECT_EQ(label->transform().localPosition(), engine::Vec3{});  // placed after 0.2 s
        StepSeconds(0.2);
        EXPECT_EQ(label->transform().localPosition(), c.at);
        EXPECT_EQ(buddy->transform().localPosition(), c.at);

        // After a change of picture the update is asked for with no delay and has run two frames
        // later. This tells something in the two cases that had left the label at pos2.
        image->sprite = on;
        label->UpdatePosAfter(0);
        Step(2);
        EXPECT_EQ(label->transform().localPosition(), pos1);
    }
}

TEST_F(SocialGlueTest, AShownChildGroupTakesItsParentsPlaceAndGivesItBack) {
    auto group = [](const char* name, GameObject*& node) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        node = GameObject::Create(std::string(name) + "Node");
        auto* g = go->AddComponent<YorpSocialServiceHideAndShow>();
        g->_nodes = {node};
        return g;
    };
    GameObject *parentNode = nullptr, *childNode = nullptr;
    auto* parent = group("Parent", parentNode);
    auto* child = group("Child", childNode);
    // The link is this field, not the transform tree, and it names the parent's component rather
    // than one of its nodes.
    child->_parentNode = parent;
    parent->gameObject().SetActive(true);
    EXPECT_TRUE(parentNode->activeSelf());
    child->gameObject().SetActive(true);
    EXPECT_TRUE(childNode->activeSelf());
    EXPECT_FALSE(parentNode->activeSelf());
    child->gameObject().SetActive(false);
    EXPECT_FALSE(childNode->activeSelf());
    EXPECT_TRUE(parentNode->activeSelf());
}

TEST_F(SocialGlueTest, TheBoundActionsRestWhileTheApplicationQuits) {
    GameObject* go = GameObject::Create("Actions");
    auto* actions = go->AddComponent<SocialServiceSupportActions>();
    int enabled = 0, disabled = 0;
    actions->OnEnableAction.AddListener([&] { ++enabled; });
    actions->OnDisableAction.AddListener([&] { ++disabled; });
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(Logged("SocialServiceSupportActions: Handle Quitting the Player"));

    engine().Quit();
    EXPECT_TRUE(SocialServiceSupportActions::ApplicationQuit());
    EXPECT_TRUE(Logged("SocialServiceSupportActions: Quitting the Player"));
    // The object can still be switched after Quit(), but the quit flag holds the actions back, so
    // both counts stay at 1.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(enabled, 1);
}

TEST_F(SocialGlueTest, TheBannerSwitchAndTheCoinRefresh) {
    GameObject* go = GameObject::Create("Actions");
    auto* actions = go->AddComponent<SocialServiceSupportActions>();
    actions->SetBannerStatic(true);  // no banner component: nothing made
    // Looked up by type because BannerCalculator::instance(), called next, is what creates the
    // component.
    EXPECT_EQ(engine::FindObjectOfType<BannerCalculator>(), nullptr);
    BannerCalculator::instance();
    actions->SetBannerStatic(true);
    EXPECT_TRUE(BannerCalculator::IsBannerBackgroundShown());
    actions->SetBannerStatic(false);
    EXPECT_FALSE(BannerCalculator::IsBannerBackgroundShown());

    int refreshed = 0;
    StateShop::OnUpdateCoin().AddListener([&] { ++refreshed; });
    SocialServiceSupportActions::UpdateCoint(0);
    EXPECT_EQ(refreshed, 1);
    // At time scale 0 scaled time stands still, so the 0.2 s delay must run on unscaled time: 0.1
    // s is too short, 0.25 s in all is enough. The earlier call with a delay of 0 refreshed at
    // once, with no frame stepped.
    engine::Time::SetTimeScale(0);
    SocialServiceSupportActions::UpdateCoint(0.2f);
    StepSeconds(0.1);
    EXPECT_EQ(refreshed, 1);
    StepSeconds(0.15);
    EXPECT_EQ(refreshed, 2);
}

}  // namespace
