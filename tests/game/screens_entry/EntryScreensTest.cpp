// The entry screens that open other subsystems' content from home: the team invitation's rule
// (team level, 120 hours, once a run, never for a player with a team) and its Join, the mailbox's
// team gifts (only known rewards, capped, while the mailbox is up, each tracked as a team
// donation), and the leaderboard and team popups passing their entry and exit on to the social
// screens.
#include <gtest/gtest.h>

#include "../screens_home/HomeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/analytics/EventTracking.h"
#include "game/screens/home/BottomController.h"
#include "game/screens/home/ItemBottom.h"
#include "game/screens/home/StateGuildAutoShow.h"
#include "game/screens/social/StateGuild.h"
#include "game/screens/social/StateLeaderboard.h"
#include "game/screens/social/StateMailBox.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/screens/SocialLeaderboardManager.h"
#include "game/social/screens/SocialMailManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "tests/support/screens/HomeProbe.h"

namespace {

using testing_support::HomeProbe;

class EntryScreensTest : public home_test::HomeFixture {};

TEST_F(EntryScreensTest, TheTeamInvitationWaitsForTheTeamLevelAnd120HoursAndShowsOnceARun) {
    // The shipped social settings offer teams from level 20.
    BuildHome(18);
    EXPECT_FALSE(StateGuildAutoShow::NeedToAutoShow());
    EXPECT_TRUE(Logged("StateGuildAutoShow false 4"));
    GameData::ForceUpdateLevel(19);
    EXPECT_TRUE(StateGuildAutoShow::NeedToAutoShow());

    const engine::DateTime start = TimeFromEventHelper::Now();
    TimeFromEventHelper::OnEventExecute(StateGuildAutoShow::AUTO_SHOW_KEY);
    SetNow(start + engine::TimeSpan::FromHours(119));
    EXPECT_FALSE(StateGuildAutoShow::NeedToAutoShow());
    EXPECT_TRUE(Logged("StateGuildAutoShow false 2"));
    SetNow(start + engine::TimeSpan::FromHours(121));
    EXPECT_TRUE(StateGuildAutoShow::NeedToAutoShow());

    // A join noted elsewhere starts the 120 hours again, once (the gate is open at the very
    // instant of its record, as every hours gate is).
    engine::PlayerPrefs::SetInt(StateGuildAutoShow::kDidJoinKey, 1);
    StateGuildAutoShow::NeedToAutoShow();
    EXPECT_TRUE(Logged("StateGuildAutoShow reset count"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateGuildAutoShow::kDidJoinKey));
    SetNow(start + engine::TimeSpan::FromHours(122));
    EXPECT_FALSE(StateGuildAutoShow::NeedToAutoShow());

    SetNow(start + engine::TimeSpan::FromHours(300));
    ASSERT_TRUE(StateGuildAutoShow::NeedToAutoShow());
    StateGuildAutoShow::DidShowInThisSeasion() = true;
    EXPECT_FALSE(StateGuildAutoShow::NeedToAutoShow());
    EXPECT_TRUE(Logged("StateGuildAutoShow false 1"));
}

TEST_F(EntryScreensTest, TheInvitationWaitsUntilAReturningAccountsTeamIsKnown) {
    BuildHome(19);
    auto* users = engine::GameObject::Create("Users")->AddComponent<UserManager>();
    // The account of an earlier run signs in again; its user document has not come yet.
    LoginManager::SetLastLoginInfo(
        nlohmann::json{{"signInType", static_cast<int>(SignInType::Guest)}});
    EXPECT_FALSE(StateGuildAutoShow::NeedToAutoShow());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateGuildAutoShow::AUTO_SHOW_KEY))
        << "not counted as shown: the next visit home asks again";

    users->SetCurrentUser(nlohmann::json{{"guild", ""}});
    EXPECT_TRUE(StateGuildAutoShow::NeedToAutoShow()) << "known to be in no team";
    users->SetCurrentUser(nlohmann::json{{"guild", "team1"}});
    EXPECT_FALSE(StateGuildAutoShow::NeedToAutoShow());
    EXPECT_TRUE(Logged("StateGuildAutoShow false 5"));
}

TEST_F(EntryScreensTest, JoiningFromTheInvitationClosesItAndShowsTheTeamTab) {
    // No chest due: the home sequence leaves no chest popup open over the team tab.
    engine::PlayerPrefs::SetInt("LevelChestReward", 100);
    BuildHome(19);
    Add<StateGuildAutoShow>();
    StepSeconds(2);
    sm->LoadPopup("StateGuildAutoShow");
    StepSeconds(1);
    ASSERT_TRUE(OnTop("StateGuildAutoShow"));
    EXPECT_TRUE(StateGuildAutoShow::DidShowInThisSeasion());
    // Shown: the next 120 hours offer nothing.
    StateGuildAutoShow::DidShowInThisSeasion() = false;
    EXPECT_FALSE(StateGuildAutoShow::NeedToAutoShow());

    ASSERT_TRUE(Click("StateGuildAutoShow/Panel/ButtonJoin"));
    StepSeconds(1.5);
    EXPECT_TRUE(sm->ShowingPopups().empty());
    EXPECT_EQ(HomeProbe(home).bottomController()->currentItem(),
              HomeProbe(home).ItemBottom_Guild().get());
    EXPECT_TRUE(SocialGuildManager::IsGuildShown());
}

TEST_F(EntryScreensTest, TheMailboxsTeamButtonsCloseItAndShowTheTeamTab) {
    engine::PlayerPrefs::SetInt("LevelChestReward", 100);
    BuildHome(19);
    Add<StateMailBox>();
    StepSeconds(2);
    // A player without a team: "Join a team" and "Ask team" both lead to the team page.
    for (const char* button :
         {"StateMailBox/Panel/ButtonJoin", "StateMailBox/Panel/ButtonRequest"}) {
        SCOPED_TRACE(button);
        home->SwitchToHomeView();
        StepSeconds(1);
        sm->LoadPopup("StateMailBox");
        StepSeconds(1);
        ASSERT_TRUE(OnTop("StateMailBox"));
        ASSERT_TRUE(Click(button));
        StepSeconds(1.5);
        EXPECT_TRUE(sm->ShowingPopups().empty());
        EXPECT_EQ(HomeProbe(home).bottomController()->currentItem(),
                  HomeProbe(home).ItemBottom_Guild().get())
            << "the mailbox closed onto the home page: no team to join in sight";
        EXPECT_TRUE(SocialGuildManager::IsGuildShown());
    }
}

TEST_F(EntryScreensTest, ATeamGiftGrantsOnlyKnownRewardsUpToTheirCaps) {
    struct Case {
        const char* item;
        int amount;
        const char* name;  // nullptr: ignored
        int granted;
    };
    const Case cases[] = {
        {"coin", 50, "C", 50},
        {"coin", 1000000, "C", StateMailBox::kMaxGiftCoins},
        {"H", 3, "H", 3},
        {"T", 500, "T", StateMailBox::kMaxGiftBoosters},
        {"ETime", 10000, "ETime", StateMailBox::kMaxGiftMinutes},
        {"TTime", 30, "TTime", 30},
        {"coin", 0, nullptr, 0},
        {"coin", -20, nullptr, 0},
        {"Star", 100, nullptr, 0},
        {"diamond", 100, nullptr, 0},
        {"C", 10, "C", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.amount));
        const auto gift = StateMailBox::GiftOf(c.item, c.amount);
        ASSERT_EQ(gift.has_value(), c.name != nullptr);
        if (!gift) continue;
        EXPECT_EQ(gift->name, c.name);
        EXPECT_EQ(gift->amount, c.granted);
    }
}

TEST_F(EntryScreensTest, TheMailboxGrantsTeamGiftsOnlyWhileItIsUp) {
    BuildHome(19);
    Add<StateMailBox>();
    StepSeconds(2);
    const int coins = GameData::GetGem();
    sm->LoadPopup("StateMailBox");
    StepSeconds(1);
    ASSERT_TRUE(OnTop("StateMailBox"));
    EXPECT_TRUE(SocialMailManager::IsMailShown());

    SocialMailManager::OnReceiveDonate().Invoke("coin", 5000);
    SocialMailManager::OnReceiveDonate().Invoke("gold-bars", 7);
    StepSeconds(1);
    EXPECT_EQ(GameData::GetGem(), coins + StateMailBox::kMaxGiftCoins);
    EXPECT_TRUE(Logged("OnReceiveDonate: coin, 5000"));

    ASSERT_TRUE(Click("StateMailBox/Panel/Title/GameStateTitle(Clone)/ButtonClose"));
    StepSeconds(0.5);
    EXPECT_FALSE(SocialMailManager::IsMailShown());
    // Within a second of closing a gift still arrives; after it, none.
    SocialMailManager::OnReceiveDonate().Invoke("coin", 10);
    StepSeconds(1);
    SocialMailManager::OnReceiveDonate().Invoke("coin", 10);
    StepSeconds(0.5);
    EXPECT_EQ(GameData::GetGem(), coins + StateMailBox::kMaxGiftCoins + 10);
}

TEST_F(EntryScreensTest, AClaimedTeamGiftIsTrackedAsATeamDonationOfWhatWasGranted) {
    using EventTracking::ItemType;
    BuildHome(19);
    Add<StateMailBox>();
    StepSeconds(2);
    sm->LoadPopup("StateMailBox");
    StepSeconds(1);
    ASSERT_TRUE(OnTop("StateMailBox"));

    struct Case {
        const char* item;
        int amount;
        bool tracked;
        ItemType currency;
        int trackedAmount;
        bool timed;
    };
    const Case cases[] = {
        {"coin", 40, true, ItemType::Coin, 40, false},
        {"coin", 5000, true, ItemType::Coin, StateMailBox::kMaxGiftCoins, false},
        {"H", 2, true, ItemType::Hint, 2, false},
        {"R", 4, true, ItemType::TileReturn, 4, false},
        // The boosters themselves, not their unlimited minutes.
        {"E", 1, true, ItemType::ExtraTime, 1, false},
        {"T", 3, true, ItemType::Thunder, 3, false},
        {"ETime", 30, true, ItemType::ExtraTime, 30, true},
        {"TTime", 500, true, ItemType::Thunder, StateMailBox::kMaxGiftMinutes, true},
        {"gold-bars", 7, false, ItemType::Coin, 0, false},
        {"Star", 3, false, ItemType::Coin, 0, false},
        {"coin", 0, false, ItemType::Coin, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.amount));
        sdk::AnalyticsJournal::Clear();
        SocialMailManager::OnReceiveDonate().Invoke(c.item, c.amount);
        StepSeconds(1);
        std::vector<sdk::AnalyticsParams> lines;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            if (r.name == "resource_change") lines.push_back(r.params);
        if (!c.tracked) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        const sdk::AnalyticsParams expected{
            {"flowType", std::string("source")},
            {"itemType", EventTracking::ToText(EventTracking::SourceType::Claim)},
            {"itemID", EventTracking::ToText(EventTracking::ItemIDSource::TeamDonate)},
            {"currency", EventTracking::ToText(c.currency)},
            {"amount", int64_t{c.trackedAmount}},
            // 19 levels finished: the player is on level 20.
            {"level", int64_t{20}},
            {"isTime", c.timed}};
        for (const auto& [key, value] : expected) {
            ASSERT_TRUE(lines[0].count(key)) << key;
            EXPECT_EQ(lines[0].at(key), value) << key;
        }
    }
}

TEST_F(EntryScreensTest, TheLeaderboardAndTeamPopupsShowTheirSocialLayersWhileUp) {
    BuildHome(19);
    StateLeaderboard* board = Add<StateLeaderboard>();
    Add<StateGuild>();
    StepSeconds(2);
    home->OnLeaderboardClicked();
    StepSeconds(1);
    ASSERT_TRUE(OnTop("StateLeaderboard"));
    EXPECT_EQ(SocialLeaderboardManager::ShownLeaderboard(),
              SocialLeaderboardManager::kPlayerLeaderboardId);
    EXPECT_FALSE(board->PlayerLeaderBoardButton->interactable());
    ASSERT_TRUE(Click("StateLeaderboard/Panel/GuildLeaderBoardButton"));
    EXPECT_EQ(SocialLeaderboardManager::ShownLeaderboard(),
              SocialLeaderboardManager::kGuildLeaderboardId);
    EXPECT_TRUE(board->PlayerLeaderBoardButton->interactable());
    EXPECT_FALSE(board->GuildLeaderBoardButton->interactable());
    board->OnCloseClicked();
    StepSeconds(1);
    EXPECT_TRUE(SocialLeaderboardManager::ShownLeaderboard().empty());

    home->OnGuildClicked();
    StepSeconds(1);
    ASSERT_TRUE(OnTop("StateGuild"));
    EXPECT_TRUE(SocialGuildManager::IsGuildShown());
    sm->ExitPopUp();
    StepSeconds(1);
    EXPECT_FALSE(SocialGuildManager::IsGuildShown());
}

}  // namespace
