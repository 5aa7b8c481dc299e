// The leaderboard and team layers of the social screens against the local backend: what a
// player sees on the ranks and team pages, and the rules that turn answers into rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/social/screens/ISocialServicesData.h"
#include "game/social/screens/SocialGuildLayer.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/screens/SocialLeaderboardLayer.h"
#include "game/social/screens/SocialLeaderboardManager.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/GuildManager.h"
#include "game/social/services/LeaderboardManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"
#include "support/level/SocialRig.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using Row = SocialLeaderboardLayer::Row;
using Member = SocialGuildLayer::Member;

// A rank is the number of rows kept so far plus one, not the place in the answer: the own entry,
// fourth in the list, gets rank 3 once the entry with a text value is skipped. The name is
// displayName, or guildName where that is absent, and an empty name becomes "Player".
TEST(SocialLayerRowsTest, TopRanksBecomeRankedNamedRows) {
    struct Case {
        const char* name;
        ordered_json answer;
        size_t limit;
        std::vector<Row> rows;
    };
    const ordered_json mixed = {
        {"topRanks",
         {{{"uid", "a"}, {"value", 9}, {"displayName", "Ann"}},
          {{"uid", "t"}, {"value", 7}, {"guildName", "Tilers"}},
          {{"uid", "x"}, {"value", "8"}},  // not a number: no row, no rank used
          {{"uid", "me"}, {"value", 5}, {"displayName", ""}}}}};
    const Case cases[] = {
        {"names, the skipped entry and the own row",
         mixed,
         10,
         {{1, "Ann", 9, false}, {2, "Tilers", 7, false}, {3, "Player", 5, true}}},
        {"the limit", mixed, 2, {{1, "Ann", 9, false}, {2, "Tilers", 7, false}}},
        {"a failed read's map", {{"leaderboardId", "b"}, {"filterBy", nullptr}}, 10, {}},
        {"not a map", ordered_json::array(), 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SocialLeaderboardLayer::RowsOf(c.answer, "me", c.limit), c.rows);
    }
}

// The two readings treat odd entries differently. MembersOf drops the text entry and gives two
// members, with "Player" for the missing name and 0 for the level that is not a number, while
// MemberCountOf counts all three entries.
TEST(SocialLayerRowsTest, ATeamsMembersAndCount) {
    const json team = {{"members",
                        {{{"uid", "a"}, {"role", "leader"}, {"displayName", "Ann"}, {"level", 40}},
                         {{"uid", "b"}, {"role", "member"}, {"level", "high"}},
                         "not a member"}}};
    EXPECT_EQ(SocialGuildLayer::MembersOf(team),
              (std::vector<Member>{{"Ann", "leader", 40}, {"Player", "member", 0}}));
    EXPECT_EQ(SocialGuildLayer::MemberCountOf(team), 3);  // the listing counts what is listed
    // Without a members list the count is taken from sharedData.memberCount; an array in place of
    // a map counts 0.
    EXPECT_EQ(SocialGuildLayer::MemberCountOf({{"sharedData", {{"memberCount", 12}}}}), 12);
    EXPECT_EQ(SocialGuildLayer::MemberCountOf(json::array()), 0);
}

// The game's side of the social screens, as fixed answers. The 30 turns up again in the tests as
// the pushed score and as the member's level, so changing it here breaks those checks.
class Host : public engine::Behaviour, public ISocialServicesConstant {
public:
    int UserLevel() const override { return 30; }
    int LeaderboardEnableOnLevel() const override { return 5; }
    bool SocialServicesEnable() const override { return true; }
    // -1 stands for a board the host has no score for, and nothing is pushed for it.
    int LeaderboardScore(const std::string& id) const override {
        return id == SocialLeaderboardManager::kPlayerLeaderboardId ? 30 : -1;
    }
    void DeleteDeviceData() override {}
    void DeleteDeviceDataForAccountDeletion() override {}
    void PullPlayerDataFromServer(const json&) override {}
    json PlayerDataToPushToServer() override { return json::object(); }
    void SyncDataWithServerData(const json&) override {}
};

// Runs the screens against the local document store and function backend, with a page for layers
// to be built on. A test builds a layer, calls a static Show method, steps enough frames for the
// answer to arrive, then reads the rows. Sign-in is left to each test, since two of them check the
// signed-out case first.
class SocialLayersTest : public testing_support::EngineFixture {
protected:
    static constexpr const char* kPlayers = SocialLeaderboardManager::kPlayerLeaderboardId;
    static constexpr const char* kTeams = SocialLeaderboardManager::kGuildLeaderboardId;

    void SetUp() override {
        EngineFixture::SetUp();
        // Guest sign-in takes its account from this identifier: the last test changes it to become
        // another player and sets it back to return to the first.
        engine::Device::SetUniqueIdentifier("AB-CD-12");
        social = testing_support::CreateSocialServices();
        auto* host = engine::GameObject::Create("Home")->AddComponent<Host>();
        ISocialServicesData::SetDelegate(host, host);
        // A screen the player can tap.
        page = engine::GameObject::CreateUI("Page", nullptr);
        page->AddComponent<engine::ui::Canvas>();
        page->AddComponent<engine::ui::GraphicRaycaster>();
        Step(3);
    }
    // The sign-in is answered over several frames, hence the steps before the user id is read. A
    // failed ASSERT leaves this helper, not the test that called it. The id in me is overwritten
    // by every call, so a test with two players copies it first.
    void SignIn() {
        social->GetComponent<LoginManager>()->SignIn(SignInType::Guest, AuthData{true, {}, ""});
        Step(8);
        ASSERT_TRUE(LoginManager::IsLoggedIn());
        me = LoginManager::CurrentUserId();
    }
    sdk::LocalDocumentStore& store() { return sdk::LocalDocumentStore::Shared(); }
    // Writes a board in two places: its rules in the document store and its entries, keyed by uid,
    // in the database. With no entries the board exists but is empty, which a layer reports
    // differently from a board that was never written.
    void Board(const std::string& id, const std::vector<std::pair<std::string, int>>& entries) {
        store().Write("Leaderboard", id,
                      {{"name", id}, {"aggregation", "maximum"}, {"sorting", "desc"}});
        for (const auto& [uid, value] : entries)
            sdk::CloudDatabase::Shared().Put(
                "server", "leaderboardEntries/" + id, uid,
                {{"uid", uid}, {"leaderboardId", id}, {"value", value}, {"displayName", uid}});
    }
    // A missing label gives "(none)" rather than a crash or a skipped row, so a column keeps one
    // entry per row and its indexes stay those of the rows.
    static std::string Text(engine::GameObject& row, const char* label) {
        engine::Transform* t = row.transform().Find(label);
        auto* text = t ? t->gameObject().GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "(none)";
    }
    static std::vector<std::string> Column(SocialLayer& layer, const char* label) {
        std::vector<std::string> out;
        for (int i = 0; i < layer.RowCount(); ++i)
            out.push_back(Text(layer.rows->GetChild(i)->gameObject(), label));
        return out;
    }
    // A running total, so a check that nothing more was sent compares with the earlier count, not
    // with 0.
    int Calls(const std::string& function) const {
        return sdk::CloudControl::Shared().Count(sdk::CloudCall::Function, function);
    }
    engine::GameObject* social = nullptr;
    engine::GameObject* page = nullptr;
    std::string me;
};

// Three layers are built, yet one push and one read are made: the answer is asked for once, not
// once per layer. The layer of the other board and the one in the closed popup stay unshown.
TEST_F(SocialLayersTest, TheShownBoardPushesTheScoreOnceAndListsItForEveryLayerInView) {
    SignIn();
    Board(kPlayers, {{"ann", 50}, {"bob", 12}});
    auto* players = SocialLeaderboardLayer::Build(page->transform(), kPlayers, {}, {900, 1000});
    auto* teams = SocialLeaderboardLayer::Build(page->transform(), kTeams, {}, {900, 1000});
    // The popup's layer of the same board, its popup closed.
    engine::GameObject* closed = engine::GameObject::CreateUI("ClosedPopup", nullptr);
    auto* away = SocialLeaderboardLayer::Build(closed->transform(), kPlayers, {}, {900, 1000});
    closed->SetActive(false);

    SocialLeaderboardManager::ShowLeaderboard(kPlayers, true, true);
    EXPECT_EQ(players->Status(), SocialLayer::kLoadingText);
    Step(10);
    EXPECT_TRUE(players->IsShown());
    EXPECT_FALSE(teams->IsShown());
    EXPECT_FALSE(away->IsShown());
    EXPECT_EQ(Calls("pushLeaderboardData"), 1);
    EXPECT_EQ(Calls("getTopRanks"), 1);
    EXPECT_EQ(players->Status(), "");
    // Three on the board, then generated players, ranked on without a score, fill the page.
    EXPECT_EQ(Column(*players, "Rank"),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    const std::vector<std::string> values = Column(*players, "Value");
    // The host's 30 falls between ann's 50 and bob's 12, so the player is second and names[1] is
    // the player's row.
    EXPECT_EQ(std::vector(values.begin(), values.begin() + 3),
              (std::vector<std::string>{"50", "30", "12"}));
    EXPECT_EQ(std::vector(values.begin() + 3, values.end()), std::vector<std::string>(7, ""));
    const std::vector<std::string> names = Column(*players, "Name");
    EXPECT_EQ(names[1], "Player");  // a guest has no display name
    const auto& fakes = SocialLeaderboardLayer::FakePlayers();
    EXPECT_EQ(std::vector(names.begin() + 3, names.end()),
              std::vector(fakes.begin(), fakes.begin() + 7));

    // The team board pushes nothing (the host has no team score) and says it is empty.
    Board(kTeams, {});
    SocialLeaderboardManager::ShowLeaderboard(kTeams, true, true);
    Step(10);
    EXPECT_FALSE(players->IsShown());
    EXPECT_EQ(Calls("pushLeaderboardData"), 1);
    // The board exists, so this is the empty text and not the offline one. The team board is not
    // filled with generated players either.
    EXPECT_EQ(teams->Status(), SocialLeaderboardLayer::kEmptyText);
    EXPECT_EQ(teams->RowCount(), 0);

    // Opened again, the player board shows the same generated players.
    SocialLeaderboardManager::ShowLeaderboard(kPlayers, false, true);
    Step(10);
    EXPECT_EQ(Column(*players, "Name"), names);

    SocialLeaderboardManager::HideAllLeaderboard();
    EXPECT_FALSE(teams->IsShown());
}

// Generated players continue the ranks after the real rows, with value 0 and the last field set.
// With 2 rows, a limit of 10 and 3 names the result is 5 rows: of the 8 free places and the 3
// names, the smaller number is added. With no rows the first of them gets rank 1.
TEST(SocialLayerRowsTest, GeneratedPlayersFillTheRowsTheBoardLacks) {
    const std::vector<Row> two = {{1, "Ann", 9, false}, {2, "Me", 5, true}};
    const std::vector<std::string> fakes = {"Aaren ", "Bea ", "Cleo "};
    struct Case {
        const char* name;
        std::vector<Row> rows;
        size_t limit;
        std::vector<Row> filled;
    };
    const Case cases[] = {
        {"filled up to the limit",
         two,
         4,
         {two[0], two[1], {3, "Aaren ", 0, false, true}, {4, "Bea ", 0, false, true}}},
        {"more room than generated players",
         two,
         10,
         {two[0],
          two[1],
          {3, "Aaren ", 0, false, true},
          {4, "Bea ", 0, false, true},
          {5, "Cleo ", 0, false, true}}},
        {"a full board takes none", two, 2, two},
        {"an empty board", {}, 1, {{1, "Aaren ", 0, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SocialLeaderboardLayer::FilledRows(c.rows, fakes, c.limit), c.filled);
    }
}

TEST_F(SocialLayersTest, TheLocalBackendServesTheGamesBoardsWithoutLosingTheirEntries) {
    SocialLeaderboardManager::ProvideLocalBoards();
    SignIn();
    auto* players = SocialLeaderboardLayer::Build(page->transform(), kPlayers, {}, {900, 1000});
    SocialLeaderboardManager::ShowLeaderboard(kPlayers, true, true);
    Step(10);
    EXPECT_EQ(players->Status(), "");
    // One real entry, the player's 30, and nine generated rows make the ten.
    ASSERT_EQ(players->RowCount(), 10);
    EXPECT_EQ(Column(*players, "Value")[0], "30");
    // Provided again (every launch): the board and its entries stay.
    SocialLeaderboardManager::ProvideLocalBoards();
    ASSERT_TRUE(LeaderboardManager::instance());
    // A cached answer would let the second listing pass even if the entries had been lost.
    LeaderboardManager::instance()->Caching->Clear();
    StepSeconds(1.5);  // past the refusal of an identical call
    SocialLeaderboardManager::ShowLeaderboard(kPlayers, false, true);
    Step(10);
    ASSERT_EQ(players->RowCount(), 10);
    EXPECT_EQ(Column(*players, "Value")[0], "30");
    auto board = store().Read("Leaderboard", kPlayers);
    ASSERT_TRUE(board);
    EXPECT_EQ((*board)["aggregation"], "maximum");
}

TEST_F(SocialLayersTest, ABoardThatCannotBeReadSaysSoAndALateAnswerIsDropped) {
    auto* players = SocialLeaderboardLayer::Build(page->transform(), kPlayers, {}, {900, 1000});
    SocialLeaderboardManager::ShowLeaderboard(kPlayers, true, true);  // not signed in
    // No frame is stepped here: without a sign-in the text is set at once.
    EXPECT_EQ(players->Status(), SocialLayer::kOfflineText);

    SignIn();
    SocialLeaderboardManager::ShowLeaderboard(kPlayers, false, true);  // no such board
    Step(10);
    EXPECT_EQ(players->Status(), SocialLayer::kOfflineText);

    Board(kPlayers, {{"ann", 50}});
    SocialLeaderboardManager::ShowLeaderboard(kPlayers, false, true);
    // Hidden before any frame passes, while ann's entry is there to be listed. The answer comes
    // during the ten frames, and a layer that did not drop it would end with rows.
    SocialLeaderboardManager::HideAllLeaderboard();
    Step(10);
    EXPECT_EQ(players->RowCount(), 0);  // hidden before the answer came
}

TEST_F(SocialLayersTest, AMemberSeesTheTeamWithTheLevelItNowKnows) {
    SignIn();
    // The stored level is 3 and the host says 30, so finding 30 in the document shows that opening
    // the team writes the player's level back. The player's own entry has no displayName and is
    // listed as "Player".
    store().Write("UserGuild", "g1",
                  {{"name", "Tilers"},
                   {"description", "Three a day"},
                   {"members",
                    {{{"uid", me}, {"role", "member"}, {"level", 3}},
                     {{"uid", "ann"}, {"role", "leader"}, {"displayName", "Ann"}}}}});
    store().MergeFields("User", me, {{"guild", "g1"}});
    // The team was put into the user document after the sign-in, so the user is loaded again
    // before the screen asks which team to show.
    social->GetComponent<UserManager>()->LoadUser(nullptr);
    Step(3);
    auto* layer = SocialGuildLayer::Build(page->transform(), {}, {900, 1100});

    SocialGuildManager::ShowGuild();
    Step(10);
    auto team = store().Read("UserGuild", "g1");
    ASSERT_TRUE(team);
    EXPECT_EQ((*team)["members"][0]["level"], 30);
    EXPECT_EQ(layer->TeamShown(), "g1");
    EXPECT_EQ(layer->Status(), "");
    // Member rows do not begin at index 0: the team's name comes first, then a row without a Name
    // label, so Ann is at index 3.
    EXPECT_EQ(Column(*layer, "Name"),
              (std::vector<std::string>{"Tilers", "(none)", "Player", "Ann"}));
    EXPECT_EQ(Column(*layer, "Role")[3], "leader");

    SocialGuildManager::HideGuild();
    EXPECT_FALSE(layer->IsShown());
}

TEST_F(SocialLayersTest, APlayerWithoutATeamAsksToJoinOneOfTheListed) {
    auto* layer = SocialGuildLayer::Build(page->transform(), {}, {900, 1100});
    SocialGuildManager::ShowGuild();  // not signed in
    EXPECT_EQ(layer->Status(), SocialLayer::kOfflineText);

    SignIn();
    SocialGuildManager::ShowGuild();
    Step(10);
    EXPECT_EQ(layer->Status(), SocialGuildLayer::kNoTeamsText);

    store().Write(
        "UserGuild", "g1",
        {{"name", "Tilers"}, {"members", json::array()}, {"sharedData", {{"memberCount", 4}}}});
    // Drops the empty listing from before, so that the new team is read from the store.
    social->GetComponent<GuildManager>()->Caching->Clear();
    SocialGuildManager::ShowGuild();
    Step(10);
    ASSERT_EQ(layer->RowCount(), 1);
    // The members list is empty here, so the 4 has to come from sharedData.memberCount.
    EXPECT_EQ(Column(*layer, "Members"), std::vector<std::string>{"4 members"});
    ASSERT_TRUE(Click("Page/GuildLayer/Rows/Team0/Join"));
    Step(10);
    EXPECT_EQ(Calls("sendGuildApplication"), 1);
    engine::Transform* join = layer->rows->GetChild(0)->Find("Join");
    ASSERT_TRUE(join);
    // The button changes its text and stops taking taps, so the same application is not sent twice
    // from this row.
    EXPECT_EQ(Text(join->gameObject(), "Text"), SocialGuildLayer::kSentText);
    EXPECT_FALSE(join->gameObject().GetComponent<engine::ui::Button>()->interactable());
}

TEST_F(SocialLayersTest, APlayerCreatesATeamByItsTypedNameAndIsItsLeader) {
    SignIn();
    auto* layer = SocialGuildLayer::Build(page->transform(), {}, {900, 1100});
    SocialGuildManager::ShowGuild();
    Step(10);
    engine::ui::InputField* name = layer->NameField();
    ASSERT_TRUE(name && name->isActiveAndEnabled());
    EXPECT_EQ(name->byteLimit, 64u);

    // Nothing typed, or only blanks: nothing is sent.
    name->SetText("   ");
    ASSERT_TRUE(Click("Page/GuildLayer/Form/Create"));
    Step(5);
    EXPECT_EQ(layer->Status(), SocialGuildLayer::kNameFirstText);
    EXPECT_EQ(Calls("createGuild"), 0);

    // Blanks at both ends are cut from the name: the team's row below reads "Tile Titans".
    name->SetText("  Tile Titans ");
    ASSERT_TRUE(Click("Page/GuildLayer/Form/Create"));
    // Read before any frame is stepped, while the call is still under way.
    EXPECT_EQ(layer->Status(), SocialGuildLayer::kCreatingText);
    Step(15);
    EXPECT_EQ(Calls("createGuild"), 1);
    ASSERT_FALSE(layer->TeamShown().empty());
    EXPECT_FALSE(name->isActiveAndEnabled()) << "a player with a team sees no create form";
    // Row 0 is the team itself, so the leader's role and level are at index 1. "Level 30" comes
    // from the host.
    EXPECT_EQ(Column(*layer, "Name"), (std::vector<std::string>{"Tile Titans", "Player"}));
    EXPECT_EQ(Column(*layer, "Role")[1], "leader");
    EXPECT_EQ(Column(*layer, "Level")[1], "Level 30");
    auto user = store().Read("User", me);
    ASSERT_TRUE(user);
    EXPECT_EQ((*user)["guild"], layer->TeamShown());
}

TEST_F(SocialLayersTest, ATeamMadeAfterTheSignInHasItsChannelAtOnce) {
    SignIn();
    auto* layer = SocialGuildLayer::Build(page->transform(), {}, {900, 1100});
    SocialGuildManager::ShowGuild();
    Step(10);
    EXPECT_FALSE(SocialGuildManager::IsChatListening()) << "no team, no channel";
    layer->NameField()->SetText("Tile Titans");
    ASSERT_TRUE(Click("Page/GuildLayer/Form/Create"));
    Step(15);
    const std::string team = layer->TeamShown();
    ASSERT_FALSE(team.empty());

    // Without waiting for the next start: the mailbox's "Ask team" reaches the new team.
    ASSERT_TRUE(SocialGuildManager::IsChatListening());
    SocialGuildManager::SendGiftRequest();
    Step(5);
    const auto chat = store().ReadAll("UserChat");
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].data["channel"], team);
    EXPECT_EQ(chat[0].data["message"], SocialGuildManager::kGiftRequestText);

    // Showing the team again keeps the one channel.
    SocialGuildManager::ShowGuild();
    Step(10);
    EXPECT_TRUE(SocialGuildManager::IsChatListening());
}

// The typed name differs from the stored one in case alone, so names must be compared without
// regard to it. The one team left at the end is the one written here.
TEST_F(SocialLayersTest, ATakenNameIsSaidAndCreatesNothing) {
    store().Write("UserGuild", "g1", {{"name", "Tile Titans"}, {"members", json::array()}});
    SignIn();
    auto* layer = SocialGuildLayer::Build(page->transform(), {}, {900, 1100});
    SocialGuildManager::ShowGuild();
    Step(10);
    layer->NameField()->SetText("tile titans");
    ASSERT_TRUE(Click("Page/GuildLayer/Form/Create"));
    Step(15);
    EXPECT_EQ(layer->Status(), SocialGuildLayer::kNameTakenText);
    EXPECT_TRUE(layer->TeamShown().empty());
    EXPECT_TRUE(layer->NameField()->isActiveAndEnabled()) << "the player may try another name";
    EXPECT_EQ(store().ReadAll("UserGuild").size(), 1u);
}

// Two players take turns in one process and share one store, so changing hands takes a sign-out of
// both the login and the user data, a new device identifier and another SignIn. The same layer
// serves both of them.
TEST_F(SocialLayersTest, AnotherPlayerFindsTheTeamByNameAndJoinsOnceTheLeaderAccepts) {
    // The leader makes the team on one device.
    engine::Device::SetUniqueIdentifier("LEADER-01");
    SignIn();
    const std::string leader = me;
    auto* layer = SocialGuildLayer::Build(page->transform(), {}, {900, 1100});
    SocialGuildManager::ShowGuild();
    Step(10);
    layer->NameField()->SetText("Tile Titans");
    ASSERT_TRUE(Click("Page/GuildLayer/Form/Create"));
    Step(15);
    const std::string team = layer->TeamShown();
    ASSERT_FALSE(team.empty());

    // A second player, on another device, searches by the start of its name.
    LoginManager::SignOut();
    social->GetComponent<UserManager>()->SignOut();
    engine::Device::SetUniqueIdentifier("JOINER-02");
    SignIn();
    ASSERT_NE(me, leader);
    // Clears answers fetched for the first player, so that the second one's listing is read
    // afresh.
    social->GetComponent<GuildManager>()->Caching->Clear();
    SocialGuildManager::ShowGuild();
    Step(10);
    ASSERT_TRUE(layer->NameField()->isActiveAndEnabled());
    layer->NameField()->SetText("Nobody");
    ASSERT_TRUE(Click("Page/GuildLayer/Form/Search"));
    Step(10);
    EXPECT_EQ(layer->Status(), SocialGuildLayer::kNoMatchText);
    layer->NameField()->SetText("Tile");
    ASSERT_TRUE(Click("Page/GuildLayer/Form/Search"));
    Step(10);
    ASSERT_EQ(Column(*layer, "Name"), std::vector<std::string>{"Tile Titans"});
    EXPECT_EQ(Column(*layer, "Members"), std::vector<std::string>{"1 member"});
    ASSERT_TRUE(Click("Page/GuildLayer/Rows/Team0/Join"));
    Step(10);
    engine::Transform* join = layer->rows->GetChild(0)->Find("Join");
    ASSERT_TRUE(join);
    EXPECT_EQ(Text(join->gameObject(), "Text"), SocialGuildLayer::kSentText);

    // The leader accepts; the player then sees the team.
    LoginManager::SignOut();
    social->GetComponent<UserManager>()->SignOut();
    engine::Device::SetUniqueIdentifier("LEADER-01");
    const std::string joiner = me;
    SignIn();
    // The same identifier must lead back to the same account, or the reply below would come from
    // someone who is not the leader.
    ASSERT_EQ(me, leader);
    social->GetComponent<GuildManager>()->ReplyApplication(joiner, true);
    Step(10);
    // Accepting changes two documents: the team gains the player as its second member, and the
    // player's own document gets the team's id, though that player is signed out by then.
    auto user = store().Read("User", joiner);
    ASSERT_TRUE(user);
    EXPECT_EQ((*user)["guild"], team);
    auto doc = store().Read("UserGuild", team);
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["members"].size(), 2u);
    EXPECT_EQ((*doc)["members"][1]["level"], 30) << "the application told the leader its level";
}

}  // namespace
