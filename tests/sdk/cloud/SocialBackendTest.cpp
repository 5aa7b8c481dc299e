/*
 * Plays several players against the local backend: leaderboards, teams, chat, mail and the access
 * rules that guard their documents. The helpers sign the named player in, send one request, run
 * Step so that the callback can fire, and return the answer, which lets a test read as a plain
 * sequence of calls. The signed-in player, the documents, the leaderboard entries and the server
 * clock are shared state, so later steps of a test build on earlier ones. The last tests go below
 * the functions and compare the database's ranking with a list sorted by the test itself.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/LocalBackend.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloudstore/ChatMailRules.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/cloudstore/TextRules.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using sdk::QueryStep;
using sdk::WhereOp;

// The server's leaderboard and team functions and the access rules beside them, called as the
// signed-in player each case names.
class SocialBackendTest : public testing_support::EngineFixture {
protected:
    // Gives four players a User document, written as the server would. Names such as "eve" that
    // turn up later have none.
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* uid : {"ann", "bob", "cat", "dan"})
            store().Write("User", uid, {{"firebaseUserId", uid}});
    }
    sdk::LocalDocumentStore& store() { return sdk::LocalDocumentStore::Shared(); }
    // The player stays signed in after the call, so a later request made straight on the store
    // runs as that player. An empty name means that nobody is signed in.
    sdk::FunctionResult Call(const std::string& as, const std::string& name,
                             const ordered_json& data) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(as);
        // An optional tells a function that did not answer from one that answered with a failure.
        std::optional<sdk::FunctionResult> out;
        sdk::LocalCloudFunctions::Shared().Call(name, data,
                                                [&](sdk::FunctionResult r) { out = std::move(r); });
        Step(2);
        EXPECT_TRUE(out) << name << " never answered";
        // The missing answer is already recorded as a failure, so an empty result lets the test go
        // on without reading an empty optional.
        return out.value_or(sdk::FunctionResult{});
    }
    // Gives "" for a missing document as well as for a "guild" field that is absent, null or not a
    // text. On a json that is not const, operator[] adds a null for a missing key and does not
    // throw.
    std::string TeamOf(const std::string& uid) {
        auto doc = store().Read("User", uid);
        return doc && (*doc)["guild"].is_string() ? (*doc)["guild"].get<std::string>() : "";
    }
    // A team led by ann, with bob as a member.
    std::string TeamOfTwo() {
        // The order matters to callers: ann creates the team and becomes members[0], then bob
        // applies and is accepted as members[1]. The id comes from the "data" part of the answer.
        auto made = Call("ann", "createGuild", {{"name", "Tilers"}, {"description", "hi"}});
        EXPECT_TRUE(made.ok) << made.message;
        const std::string team = made.value["data"].value("guildId", "");
        EXPECT_TRUE(Call("bob", "sendGuildApplication", {{"guildId", team}}).ok);
        EXPECT_TRUE(
            Call("ann", "replyGuildApplication", {{"memberId", "bob"}, {"isAccept", true}}).ok);
        return team;
    }
    // A client's write as the signed-in player as: (ok, error).
    std::pair<bool, std::string> AddAs(const std::string& as, const std::string& collection,
                                       const json& fields) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(as);
        // Preset as a refusal with its own text, so a missing answer shows up in the message of a
        // failed check and does not pass for success.
        std::pair<bool, std::string> out{false, "never answered"};
        store().Add(collection, fields, [&](bool ok, std::string e, std::string) {
            out = {ok, std::move(e)};
        });
        Step(2);
        return out;
    }
    // Like AddAs, but for a document whose id the caller already knows.
    std::pair<bool, std::string> MergeAs(const std::string& as, const std::string& collection,
                                         const std::string& id, const json& fields) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(as);
        std::pair<bool, std::string> out{false, "never answered"};
        store().Merge(collection, id, fields, [&](bool ok, std::string e) {
            out = {ok, std::move(e)};
        });
        Step(2);
        return out;
    }
    // Counts from the server's clock and not the device's. A test that moves the server clock
    // still gets a time one hour ahead of it.
    static json InAnHour() {
        int64_t s = 0;
        int32_t n = 0;
        sdk::CloudControl::Shared().ServerNow(s, n);
        return sdk::document::Timestamp(s + 3600, 0);
    }
    // Builds a chat message the rules accept when sender is the signed-in player and team is that
    // player's team. The text is passed on unchecked, so cases can put broken bytes into it.
    json Message(const std::string& sender, const std::string& team, json text) {
        return {{"channel", team},
                {"sender", sender},
                {"message", std::move(text)},
                {"ttl", InAnHour()},
                {"createdAt", sdk::document::ServerTimestamp()}};
    }
    // Fields in extra are laid over the basic ones, so a case can add a field or replace one of
    // the defaults.
    json Mail(const std::string& sender, const std::string& to, json extra = json::object()) {
        json m = {{"uid", to},
                  {"sender", sender},
                  {"ttl", InAnHour()},
                  {"createdAt", sdk::document::ServerTimestamp()}};
        m.update(extra);
        return m;
    }
    // A team that no longer exists comes back as a null json.
    json Team(const std::string& id) { return store().Read("UserGuild", id).value_or(json()); }
    sdk::QueryResult QueryAs(const std::string& as, const std::string& collection,
                             std::vector<QueryStep> steps) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(as);
        sdk::QueryResult out;
        store().Query(collection, steps, [&](sdk::QueryResult r) { out = std::move(r); });
        Step(2);
        return out;
    }
    // Writes the board's settings straight into the store, since a client may not. Tests rely on
    // two numbers here: top lists end after 3 entries and a closed season keeps its best 2.
    void Board(const std::string& id, const std::string& aggregation,
               const std::string& sorting = "desc") {
        store().Write("Leaderboard", id,
                      {{"name", id},
                       {"aggregation", aggregation},
                       {"sorting", sorting},
                       {"topItemsLimit", 3},
                       {"type", "seasonal"},
                       {"seasonal", {{"lifeCycle", "monthly"}, {"historyTopCount", 2}}}});
    }
};

TEST_F(SocialBackendTest, APushAppliesTheBoardsAggregation) {
    struct Case {
        const char* aggregation;
        const char* sorting;
        int expected;
    };
    // The pushes are 2, 9 and 4 in that order, so the last is 4, the minimum 2, the maximum 9 and
    // the sum 15. The final case turns the sorting round and still expects 9: sorting orders the
    // entries, it does not change how pushes combine.
    const Case cases[] = {{"last", "desc", 4},
                          {"minimum", "desc", 2},
                          {"maximum", "desc", 9},
                          {"sum", "desc", 15},
                          {"maximum", "asc", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.aggregation) + " " + c.sorting);
        // A board of its own for each case, so no entry is carried over. "b_lastdesc" is used
        // again after the loop.
        const std::string board = std::string("b_") + c.aggregation + c.sorting;
        Board(board, c.aggregation, c.sorting);
        for (int v : {2, 9, 4})
            ASSERT_TRUE(Call("ann", "pushLeaderboardData",
                             {{"displayName", "Ann"}, {"leaderboardId", board}, {"value", v}})
                            .ok);
        // A null filterValue asks for the whole board, the same as no filter.
        auto top = Call("bob", "getTopRanks", {{"leaderboardId", board}, {"filterValue", nullptr}});
        ASSERT_TRUE(top.ok) << top.message;
        // Three pushes by one player leave a single entry.
        ASSERT_EQ(top.value.size(), 1u);
        EXPECT_EQ(top.value[0]["value"], c.expected);
        EXPECT_EQ(top.value[0]["uid"], "ann");
        EXPECT_EQ(top.value[0]["displayName"], "Ann");  // custom fields kept
    }
    EXPECT_EQ(Call("ann", "pushLeaderboardData", {{"leaderboardId", "none"}, {"value", 1}}).code,
              "not-found");
    // The board exists, so the refusal is about the caller and nothing else.
    EXPECT_EQ(Call("", "pushLeaderboardData", {{"leaderboardId", "b_lastdesc"}, {"value", 1}}).code,
              "unauthenticated");
}

TEST_F(SocialBackendTest, RanksNeighboursAndTopListsFollowTheSortingAndTheFilter) {
    Board("week", "last");
    // Sorted downwards this gives bob 80, dan 70, cat 60, ann 50, and ranks count from 0. ann and
    // cat carry the filter value "VN", the other two "US".
    const std::pair<const char*, int> scores[] = {
        {"ann", 50}, {"bob", 80}, {"cat", 60}, {"dan", 70}};
    for (auto [uid, v] : scores)
        Call(uid, "pushLeaderboardData",
             {{"leaderboardId", "week"},
              {"value", v},
              {"filterValue",
               std::string(uid) == "ann" || std::string(uid) == "cat" ? "VN" : "US"}});
    struct RankCase {
        const char* caller;
        ordered_json data;
        int rank;
    };
    // The request says just "filtered"; which value to filter by comes from the subject's own
    // entry. A uid asks about another player, and -1 means there is no entry for that player.
    const RankCase ranks[] = {
        {"ann", {{"leaderboardId", "week"}, {"filtered", false}}, 3},
        {"ann", {{"leaderboardId", "week"}, {"filtered", true}}, 1},  // behind cat in VN
        {"ann", {{"leaderboardId", "week"}, {"filtered", false}, {"uid", "bob"}}, 0},
        {"ann", {{"leaderboardId", "week"}, {"filtered", false}, {"uid", "eve"}}, -1},
    };
    for (const auto& c : ranks) {
        SCOPED_TRACE(c.data.dump());
        auto r = Call(c.caller, "getRank", c.data);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value["currentRank"], c.rank);
    }
    // cat has rank 2. For a count of 2 the window starts 2 / 2 = 1 place ahead of her, so it holds
    // ranks 1 and 2: dan and cat.
    auto around = Call("cat", "getAroundPlayers",
                       {{"leaderboardId", "week"}, {"count", 2}, {"filtered", false}});
    ASSERT_TRUE(around.ok);
    EXPECT_EQ(around.value["currentRank"], 2);
    ASSERT_EQ(around.value["aroundPlayers"].size(), 2u);
    EXPECT_EQ(around.value["aroundPlayers"][0]["uid"], "dan");
    EXPECT_EQ(around.value["aroundPlayers"][0]["currentRank"], 1);
    EXPECT_EQ(around.value["aroundPlayers"][1]["uid"], "cat");

    auto top = Call("ann", "getTopRanks", {{"leaderboardId", "week"}, {"filterValue", nullptr}});
    std::vector<std::string> order;
    for (const auto& e : top.value) order.push_back(e["uid"]);
    EXPECT_EQ(order, (std::vector<std::string>{"bob", "dan", "cat"}));  // topItemsLimit 3
    // With the filter, the two "VN" entries are ranked among themselves and the others are left
    // out.
    top = Call("ann", "getTopRanks", {{"leaderboardId", "week"}, {"filterValue", "VN"}});
    order.clear();
    for (const auto& e : top.value) order.push_back(e["uid"]);
    EXPECT_EQ(order, (std::vector<std::string>{"cat", "ann"}));
}

TEST_F(SocialBackendTest, ATeamEntryIsAlwaysTheCallersOwnTeam) {
    Board("teams", "sum");
    const std::string team = TeamOfTwo();
    // The data cannot name another team: the entry goes to the caller's.
    ASSERT_TRUE(
        Call("bob", "pushLeaderboardData",
             {{"isGuild", true}, {"uid", "someone-else"}, {"leaderboardId", "teams"}, {"value", 5}})
            .ok);
    ASSERT_TRUE(Call("ann", "pushLeaderboardData",
                     {{"isGuild", true}, {"leaderboardId", "teams"}, {"value", 7}})
                    .ok);
    auto top = Call("cat", "getTopRanks", {{"leaderboardId", "teams"}, {"filterValue", nullptr}});
    // Both members pushed into the same entry: 5 from bob and 7 from ann make 12 under the team's
    // id.
    ASSERT_EQ(top.value.size(), 1u);
    EXPECT_EQ(top.value[0]["uid"], team);
    EXPECT_EQ(top.value[0]["value"], 12);
    // cat is in no team, so there is no entry her points could go to.
    auto lone = Call("cat", "pushLeaderboardData",
                     {{"isGuild", true}, {"leaderboardId", "teams"}, {"value", 1}});
    EXPECT_FALSE(lone.ok);
    EXPECT_EQ(lone.message, "User has no guild.");
}

TEST_F(SocialBackendTest, ClosingASeasonWritesItsHistoryAndEmptiesTheBoard) {
    Board("month", "last");
    for (auto [uid, v] : {std::pair{"ann", 5}, {"bob", 9}, {"cat", 7}})
        Call(uid, "pushLeaderboardData", {{"leaderboardId", "month"}, {"value", v}});
    // The two numbers are the season's start and end in seconds; the first is read back below as a
    // timestamp. The result is the id of the history document.
    auto id = sdk::backend::CloseSeason("month", 1000, 2000);
    ASSERT_TRUE(id);
    auto season = store().Read("LeaderboardHistory", *id);
    ASSERT_TRUE(season);
    EXPECT_EQ((*season)["leaderboardId"], "month");
    int64_t s = 0;
    int32_t n = 0;
    ASSERT_TRUE(sdk::document::ReadTimestamp((*season)["startTime"], s, n));
    EXPECT_EQ(s, 1000);
    // The best entries lie in a collection beneath the season's own document.
    auto items = store().ReadAll("LeaderboardHistory/" + *id + "/TopItems");
    ASSERT_EQ(items.size(), 2u);  // historyTopCount
    std::vector<int> values;
    for (const auto& d : items) values.push_back(d.data["value"]);
    // Sorted here so that the check does not depend on the order in which ReadAll lists the
    // documents. Of 5, 9 and 7 the two best remain.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{7, 9}));
    // bob led the board, and -1 now shows that his entry went with the season.
    EXPECT_EQ(Call("bob", "getRank", {{"leaderboardId", "month"}, {"filtered", false}})
                  .value["currentRank"],
              -1);
    // An unknown board gives no id.
    EXPECT_FALSE(sdk::backend::CloseSeason("nothing", 0, 1));
}

TEST_F(SocialBackendTest, TeamFunctionsCheckTheCallersRoleAndMembership) {
    const std::string team = TeamOfTwo();
    EXPECT_EQ(TeamOf("ann"), team);
    EXPECT_EQ(TeamOf("bob"), team);
    EXPECT_EQ(Team(team)["sharedData"]["memberCount"], 2);
    struct Case {
        const char* caller;
        const char* function;
        ordered_json data;
        bool ok;
    };
    // The cases run in order on one team. The refused ones must leave no trace, and the accepted
    // ones at the end are what the checks after the loop look for.
    const Case cases[] = {
        {"ann", "createGuild", {{"name", "Second"}}, false},  // already in a team
        {"bob", "sendGuildApplication", {{"guildId", team}}, false},
        {"cat", "createGuild", {{"description", "no name"}}, false},
        {"bob", "updateGuildInfo", {{"name", "Mine"}}, false},  // leader only
        {"bob", "kickGuildMember", {{"memberId", "ann"}, {"addToBlackList", false}}, false},
        {"bob", "updateGuildMemberRole", {{"memberId", "ann"}, {"role", "member"}}, false},
        {"cat", "updateGuildSharedData", {{"gifts", 1}}, false},  // not a member
        {"bob", "updateGuildSharedData", {{"memberCount", 99}}, false},
        {"", "leaveGuild", ordered_json::object(), false},
        {"cat", "leaveGuild", ordered_json::object(), false},
        {"ann", "updateGuildInfo", {{"description", "new"}, {"members", json::array()}}, true},
        {"bob", "updateGuildSharedData", {{"gifts", 3}}, true},
        {"bob", "updateGuildMemberInfo", {{"displayName", "Bob"}, {"role", "leader"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caller) + " " + c.function + " " + c.data.dump());
        auto r = Call(c.caller, c.function, c.data);
        EXPECT_EQ(r.ok, c.ok) << r.code << " " << r.message;
        // A refusal has to carry a text as well as its code.
        if (!r.ok) {
            EXPECT_FALSE(r.message.empty());
        }
    }
    const json doc = Team(team);
    EXPECT_EQ(doc["name"], "Tilers");
    EXPECT_EQ(doc["description"], "new");
    ASSERT_EQ(doc["members"].size(), 2u);  // the whitelist kept "members" out
    // The server keeps this number itself: bob's attempt to set 99 was refused, and the later
    // accepted change to "gifts" left it alone.
    EXPECT_EQ(doc["sharedData"]["memberCount"], 2);
    EXPECT_EQ(doc["sharedData"]["gifts"], 3);
    // The call that also asked for the role "leader" succeeded, and its display name was stored.
    EXPECT_EQ(doc["members"][1]["displayName"], "Bob");
    EXPECT_EQ(doc["members"][1]["role"], "member");  // only the leader's call changes roles
    // cat's refused calls put her in no team.
    EXPECT_EQ(TeamOf("cat"), "");
}

TEST_F(SocialBackendTest, KicksInvitationsHandOversAndLeaving) {
    const std::string team = TeamOfTwo();
    // Being put on the black list goes further than being removed: the same player's new
    // application is refused below.
    ASSERT_TRUE(Call("ann", "kickGuildMember", {{"memberId", "bob"}, {"addToBlackList", true}}).ok);
    EXPECT_EQ(TeamOf("bob"), "");
    EXPECT_EQ(Call("bob", "sendGuildApplication", {{"guildId", team}}).code, "permission-denied");

    ASSERT_TRUE(Call("ann", "sendGuildInvitation", {{"uid", "cat"}, {"message", "join"}}).ok);
    // An answer that names the wrong team finds no invitation and uses none up, so the right
    // answer on the next line still works.
    EXPECT_EQ(Call("cat", "replyGuildInvitation", {{"guildId", "other"}, {"isAccept", true}}).code,
              "not-found");
    ASSERT_TRUE(Call("cat", "replyGuildInvitation", {{"guildId", team}, {"isAccept", true}}).ok);
    EXPECT_EQ(TeamOf("cat"), team);
    // The accepted invitation is deleted, not just marked.
    EXPECT_TRUE(store().ReadAll("GuildInvitation").empty());

    // Making cat the leader takes the role from ann, as her refused rename on the next line shows.
    ASSERT_TRUE(Call("ann", "updateGuildMemberRole", {{"memberId", "cat"}, {"role", "leader"}}).ok);
    EXPECT_EQ(Call("ann", "updateGuildInfo", {{"name", "Again"}}).code, "permission-denied");
    // A leader may leave. The team then has to find a new one among those who stay.
    ASSERT_TRUE(Call("cat", "leaveGuild", ordered_json::object()).ok);
    json doc = Team(team);
    ASSERT_EQ(doc["members"].size(), 1u);
    EXPECT_EQ(doc["members"][0]["uid"], "ann");
    EXPECT_EQ(doc["members"][0]["role"], "leader");  // the one left leads
    // With its last member gone the team's document is deleted, and the player's own document no
    // longer points to it.
    ASSERT_TRUE(Call("ann", "leaveGuild", ordered_json::object()).ok);
    EXPECT_FALSE(store().Read("UserGuild", team));
    EXPECT_EQ(TeamOf("ann"), "");
}

TEST_F(SocialBackendTest, ApplicationsReachOnlyTheLeaderAndInvitationsOnlyTheInvitee) {
    auto made = Call("ann", "createGuild", {{"name", "Tilers"}});
    const std::string team = made.value["data"]["guildId"];
    ASSERT_TRUE(Call("bob", "sendGuildApplication", {{"guildId", team}, {"level", 12}}).ok);
    auto onTeam = [&](const char* as) {
        // The rule judges the question asked, so the team has to be named in the query's own
        // condition.
        return QueryAs(as, "GuildApplication", {QueryStep::Where("guildId", WhereOp::Equal, team)});
    };
    auto leader = onTeam("ann");
    ASSERT_TRUE(leader.ok) << leader.error;
    ASSERT_EQ(leader.documents.size(), 1u);
    EXPECT_EQ(leader.documents[0].data["uid"], "bob");
    // Further fields sent with an application are kept for the leader to see.
    EXPECT_EQ(leader.documents[0].data["level"], 12);
    // bob wrote the application himself and still may not list what the team received.
    EXPECT_FALSE(onTeam("bob").ok);
    EXPECT_FALSE(QueryAs("ann", "GuildApplication", {}).ok);  // a list must name the team

    ASSERT_TRUE(Call("ann", "sendGuildInvitation", {{"uid", "cat"}}).ok);
    auto mine = QueryAs("cat", "GuildInvitation", {QueryStep::Where("uid", WhereOp::Equal, "cat")});
    ASSERT_TRUE(mine.ok);
    ASSERT_EQ(mine.documents.size(), 1u);
    EXPECT_EQ(mine.documents[0].data["inviteBy"], "ann");
    // dan asks for cat's invitations by name; the uid in the condition has to be the caller's own.
    EXPECT_FALSE(
        QueryAs("dan", "GuildInvitation", {QueryStep::Where("uid", WhereOp::Equal, "cat")}).ok);

    // Single reads follow the same owners, and no client writes any of these collections.
    const std::string invitation = mine.documents[0].id;
    // cat is the invitee and may read the document. dan knows its id, and that gives him no
    // access.
    for (const char* as : {"cat", "dan"}) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(as);
        std::optional<sdk::DocumentResult> got;
        store().Get("GuildInvitation", invitation, [&](sdk::DocumentResult r) { got = r; });
        Step(2);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->ok, std::string(as) == "cat") << as;
    }
    // ann leads a team and still may not write to it directly; changes to these collections go
    // through the server's functions.
    for (const char* collection : {"UserGuild", "GuildApplication", "GuildInvitation",
                                   "Leaderboard", "LeaderboardHistory/s/TopItems"}) {
        SCOPED_TRACE(collection);
        sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
        // An optional that stays empty is not equal to false, so a missing answer fails the check
        // too.
        std::optional<bool> ok;
        store().Merge(collection, "x", {{"name", "mine"}}, [&](bool o, std::string) { ok = o; });
        Step(2);
        EXPECT_EQ(ok, false);
    }
}

}  // namespace

namespace {

TEST_F(SocialBackendTest, TextsOthersReadAreSoundUtf8OfBoundedSize) {
    const std::string team = TeamOfTwo();
    // Both limits are counted in bytes, not letters. One more "a" or "n" is the smallest text past
    // them.
    const std::string atLimit(sdk::backend::kMaxChatTextBytes, 'a');
    const std::string nameAtLimit(sdk::backend::kMaxDisplayNameBytes, 'n');
    // The write is kept as a function because it signs a player in and steps the loop; it has to
    // run in its turn, not while the table is being built.
    struct Case {
        const char* name;
        std::function<std::pair<bool, std::string>()> write;
        bool ok;
    };
    // The broken texts fail in different ways. 0xFF and 0xFE do not occur in UTF-8 at all, 0x80 is
    // a continuation byte with nothing before it, 0xC0 0xAF spells "/" in two bytes where one is
    // enough, and 0xED 0xA0 0x80 encodes the surrogate U+D800. Valid letters and emoji of several
    // bytes have to pass.
    const Case cases[] = {
        {"chat text at the limit",
         [&] { return AddAs("bob", "UserChat", Message("bob", team, atLimit)); }, true},
        {"chat text past the limit",
         [&] { return AddAs("bob", "UserChat", Message("bob", team, atLimit + "a")); }, false},
        {"chat text with a stray byte",
         [&] { return AddAs("bob", "UserChat", Message("bob", team, "hi \xff")); }, false},
        {"chat text with an overlong form",
         [&] { return AddAs("bob", "UserChat", Message("bob", team, "\xc0\xaf")); }, false},
        {"chat text with a surrogate",
         [&] { return AddAs("bob", "UserChat", Message("bob", team, "\xed\xa0\x80")); }, false},
        {"chat text of letters beyond ASCII",
         [&] { return AddAs("bob", "UserChat", Message("bob", team, "Xin chào 👋")); }, true},
        {"a chat message grown by another field",
         [&] {
             json m = Message("bob", team, "hi");
             // The text itself is short here. The limit on the whole document catches size hidden
             // in another field.
             m["extra"] = std::string(sdk::backend::kMaxChatDocumentBytes, 'x');
             return AddAs("bob", "UserChat", m);
         },
         false},
        {"mail text past the limit",
         [&] {
             return AddAs(
                 "bob", "UserMail",
                 Mail("bob", "ann",
                      {{"message", std::string(sdk::backend::kMaxMailTextBytes + 1, 'm')}}));
         },
         false},
        {"mail text with a stray byte",
         [&] {
             return AddAs("bob", "UserMail", Mail("bob", "ann", {{"message", "\x80"}}));
         },
         false},
        {"mail of 10 MB",
         [&] {
             return AddAs("bob", "UserMail",
                          Mail("bob", "ann", {{"note", std::string(10 << 20, 'm')}}));
         },
         false},
        {"display name at the limit",
         [&] {
             return MergeAs("ann", "User", "ann", {{"displayName", nameAtLimit}});
         },
         true},
        {"display name of 5 MB",
         [&] {
             return MergeAs("ann", "User", "ann", {{"displayName", std::string(5 << 20, 'n')}});
         },
         false},
        {"display name past the limit",
         [&] {
             return MergeAs("ann", "User", "ann", {{"displayName", nameAtLimit + "n"}});
         },
         false},
        {"display name with a stray byte",
         [&] {
             return MergeAs("ann", "User", "ann", {{"displayName", "An\xfe"}});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [ok, error] = c.write();
        EXPECT_EQ(ok, c.ok) << error;
        if (!c.ok) {
            // The refusal has to come from the access rules, also for the texts of several
            // megabytes.
            EXPECT_NE(error.find("permission-denied"), std::string::npos) << error;
        }
    }
    // The three display names tried after the accepted one were refused, so the accepted one is
    // still there.
    EXPECT_EQ((*store().Read("User", "ann"))["displayName"], nameAtLimit);
    // A leaderboard entry carries its display name to every reader of the board.
    Board("names", "last");
    // Here a server function does the checking, so a bad name is an invalid argument and not a
    // denied permission.
    EXPECT_EQ(Call("ann", "pushLeaderboardData",
                   {{"leaderboardId", "names"}, {"value", 1}, {"displayName", "An\xfe"}})
                  .code,
              "invalid-argument");
    EXPECT_EQ(Call("ann", "pushLeaderboardData",
                   {{"leaderboardId", "names"}, {"value", 1}, {"displayName", nameAtLimit + "n"}})
                  .code,
              "invalid-argument");
    // The refused pushes left no entry behind, not even one without a name.
    EXPECT_TRUE(Call("ann", "getTopRanks", {{"leaderboardId", "names"}}).value.empty());
}

TEST_F(SocialBackendTest, AMessageIsChangedOnlyWhileItsSenderIsOnItsChannel) {
    const std::string team = TeamOfTwo();
    std::string id;
    sdk::LocalCloudAuth::Shared().SetSignedInUser("bob");
    // Sent without AddAs because the new document's id is needed for the edits below.
    store().Add("UserChat", Message("bob", team, "hello"),
                [&](bool ok, std::string, std::string newId) { id = ok ? newId : ""; });
    Step(2);
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(MergeAs("bob", "UserChat", id, {{"message", "hello!"}}).first);
    // An edit is held to the same text rules as a new message.
    EXPECT_FALSE(MergeAs("bob", "UserChat", id, {{"message", "\xff"}}).first);
    // Bob leaves and leads a team of his own: the old channel's message is no longer his to edit.
    ASSERT_TRUE(Call("bob", "leaveGuild", json::object()).ok);
    // In a team again, bob may chat, just not on the channel this message belongs to. That sets
    // the case apart from a player without a team.
    ASSERT_TRUE(Call("bob", "createGuild", {{"name", "Bobs"}}).ok);
    auto [ok, error] = MergeAs("bob", "UserChat", id, {{"message", "rewritten"}});
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("no longer on the message's channel"), std::string::npos) << error;
    // The last accepted edit is what remains; neither the broken text nor the late rewrite was
    // stored.
    EXPECT_EQ((*store().Read("UserChat", id))["message"], "hello!");
}

TEST_F(SocialBackendTest, GiftMailsNeverGoToTheirSenderAndMailsKeepToARate) {
    const json gift = {{"gifts", json::array({{{"item", "coin"}, {"amount", 50}}})}};
    // The same gift is refused when sender and receiver are one player and accepted on the next
    // line for another receiver.
    EXPECT_FALSE(AddAs("ann", "UserMail", Mail("ann", "ann", gift)).first);
    EXPECT_TRUE(AddAs("ann", "UserMail", Mail("ann", "bob", gift)).first);
    json many = json::array();
    // The loop runs up to and including the limit, which makes one gift too many.
    for (size_t i = 0; i <= sdk::backend::kMaxGiftsPerMail; ++i)
        many.push_back({{"item", "coin"}, {"amount", 1}});
    EXPECT_FALSE(AddAs("ann", "UserMail", Mail("ann", "bob", {{"gifts", many}})).first);
    // "gifts" has to be a list, so a plain text is refused.
    EXPECT_FALSE(AddAs("ann", "UserMail", Mail("ann", "bob", {{"gifts", "coin"}})).first);

    // Starts at 1 because the accepted gift mail above already counts. The refused ones do not, or
    // this loop would hit the limit too early.
    for (int i = 1; i < sdk::backend::kMaxMailsPerHour; ++i)
        ASSERT_TRUE(AddAs("ann", "UserMail", Mail("ann", "cat")).first) << i;
    // ann has now sent exactly kMaxMailsPerHour mails, and this is the first beyond them.
    auto [ok, error] = AddAs("ann", "UserMail", Mail("ann", "cat"));
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("too many mails"), std::string::npos) << error;
    EXPECT_TRUE(AddAs("bob", "UserMail", Mail("bob", "cat")).first);  // the rate is per sender
    // Moves the server clock one second past the window, so the earlier mails no longer count
    // against ann.
    sdk::CloudControl::Shared().SetServerClockOffset(sdk::backend::kMailRateWindowSeconds + 1);
    EXPECT_TRUE(AddAs("ann", "UserMail", Mail("ann", "cat")).first);
}

TEST_F(SocialBackendTest, TeamNamesAreTrimmedSoundAndUnique) {
    // dan's team holds the name "Tilers" for the whole test; the clashes below are with it.
    ASSERT_TRUE(Call("dan", "createGuild", {{"name", "Tilers"}}).ok);
    struct Case {
        const char* name;
        std::string given;
        const char* code;  // empty when made
        const char* kept;
    };
    // The wide spaces are U+3000 and U+00A0, which trimming removes like ordinary ones. The NUL
    // case needs its length of 7, since a plain literal would end at the NUL. The two texts with
    // direction marks are split because a hex escape takes in every hex digit that follows:
    // "\xa6B" would be read as one number.
    const Case cases[] = {
        {"trimmed", "  Matchers\t ", "", "Matchers"},
        {"blank", " \t ", "invalid-argument", ""},
        {"wide spaces only", "\xe3\x80\x80\xc2\xa0", "invalid-argument", ""},
        {"with a NUL", std::string("Ti\0lers", 7), "invalid-argument", ""},
        {"with a right-to-left override",
         "Evil\xe2\x80\xae"
         "nam",
         "invalid-argument", ""},
        {"with an isolate",
         "A\xe2\x81\xa6"
         "B",
         "invalid-argument", ""},
        {"not UTF-8", "Til\xff", "invalid-argument", ""},
        {"too long", std::string(sdk::backend::kMaxTeamNameBytes + 1, 't'), "invalid-argument", ""},
        {"another team's name", "Tilers", "already-exists", ""},
        {"another team's name in other letters", " tILERS ", "already-exists", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = Call("ann", "createGuild", {{"name", c.given}});
        // A successful call has an empty code, so one comparison serves both outcomes.
        EXPECT_EQ(made.code, c.code) << made.message;
        if (std::string(c.code).empty()) {
            ASSERT_TRUE(made.ok);
            EXPECT_EQ(Team(made.value["data"].value("guildId", ""))["name"], c.kept);
            // ann has to leave again, or the next case would be refused because she is already in
            // a team. Leaving also frees the name just used.
            ASSERT_TRUE(Call("ann", "leaveGuild", json::object()).ok);
        }
    }
    // A rename keeps to the same rules; keeping one's own name is no clash.
    const std::string team =
        Call("ann", "createGuild", {{"name", "Stars"}}).value["data"].value("guildId", "");
    // Names are compared without regard to case, for renames as well as for new teams.
    EXPECT_EQ(Call("ann", "updateGuildInfo", {{"name", "tilers"}}).code, "already-exists");
    // The bytes are U+200F, an invisible direction mark, so nothing readable would be left of the
    // name.
    EXPECT_EQ(Call("ann", "updateGuildInfo", {{"name", "\xe2\x80\x8f"}}).code, "invalid-argument");
    EXPECT_TRUE(Call("ann", "updateGuildInfo", {{"name", " Stars "}}).ok);
    EXPECT_EQ(Team(team)["name"], "Stars");

    // A name given up (renamed from, or its team gone when the last member left) is free again.
    EXPECT_TRUE(Call("ann", "updateGuildInfo", {{"name", "Comets"}}).ok);
    // "stars" became free when ann's team turned into "Comets" on the line before, so dan's team
    // can take it.
    auto other = Call("dan", "updateGuildInfo", {{"name", "stars"}});
    EXPECT_TRUE(other.ok) << other.message;
    EXPECT_EQ(Call("dan", "updateGuildInfo", {{"name", "COMETS"}}).code, "already-exists");
    // ann was the last member, so her team goes and "Comets" is free for dan. His rename then
    // gives up "stars", which ann can use again at the end.
    ASSERT_TRUE(Call("ann", "leaveGuild", json::object()).ok);
    EXPECT_TRUE(Call("dan", "updateGuildInfo", {{"name", "Comets"}}).ok);
    EXPECT_TRUE(Call("ann", "createGuild", {{"name", "Stars"}}).ok) << "dan's team gave it up";
}

// Teams stored before names had an index keep their names: the first team to ask for a name
// reads every team once, and a name kept only in the team's own document is still refused.
TEST_F(SocialBackendTest, TeamNamesOfADatabaseFromBeforeTheNameIndexStayUnique) {
    // Written straight into the store, so no index record is made for this name, as with a team
    // from an older database.
    ASSERT_TRUE(
        store().Write("UserGuild", "old1", {{"name", "Old Guard"}, {"members", json::array()}}));
    ASSERT_TRUE(store().Write("User", "ann", {{"firebaseUserId", "ann"}}));
    // The clash is found although the stored name differs in case and is known from the team's
    // document alone.
    EXPECT_EQ(Call("ann", "createGuild", {{"name", "old guard"}}).code, "already-exists");
    EXPECT_TRUE(Call("ann", "createGuild", {{"name", "New Guard"}}).ok);
    // A record of the index whose team is named otherwise since is no claim.
    ASSERT_TRUE(
        store().Write("UserGuild", "old1", {{"name", "Renamed"}, {"members", json::array()}}));
    // The team's document decides: it is now called "Renamed", so the old name can be given to
    // bob.
    EXPECT_TRUE(Call("bob", "createGuild", {{"name", "Old Guard"}}).ok);
}

TEST_F(SocialBackendTest, ScoresAreBoundedSumsSaturateAndCountIsAnIntegerInRange) {
    // The largest whole number up to which a double holds all whole numbers exactly.
    constexpr int64_t kMax = 9007199254740991LL;  // 2^53 - 1
    Board("sum", "sum");
    struct Push {
        const char* name;
        ordered_json value;
        const char* code;  // empty when stored
        int64_t stored;
    };
    // Each push builds on the sum left by the one before. From the bound, 1 more stays at the
    // bound; -kMax brings the sum to 0 and another -kMax to the lower bound, where -1 changes
    // nothing. Refused values in between leave the sum as it was, including the fraction and the
    // numbers beyond the range.
    const Push pushes[] = {
        {"the bound", kMax, "", kMax},
        {"one more saturates", 1, "", kMax},
        {"the largest int64", INT64_MAX, "invalid-argument", kMax},
        {"an unsigned beyond int64", UINT64_MAX, "invalid-argument", kMax},
        {"below the bound", -kMax - 1, "invalid-argument", kMax},
        {"a fraction", 1.5, "invalid-argument", kMax},
        {"back down", -kMax, "", 0},
        {"the lower bound", -kMax, "", -kMax},
        {"one less saturates", -1, "", -kMax},
    };
    for (const Push& p : pushes) {
        SCOPED_TRACE(p.name);
        auto r = Call("ann", "pushLeaderboardData", {{"leaderboardId", "sum"}, {"value", p.value}});
        EXPECT_EQ(r.code, p.code) << r.message;
        // Read back after refusals too, since a refused push must not alter the entry.
        auto top = Call("ann", "getTopRanks", {{"leaderboardId", "sum"}});
        ASSERT_EQ(top.value.size(), 1u);
        EXPECT_EQ(top.value[0]["value"].get<int64_t>(), p.stored);
    }
    // An entry stored before the bound counts as the bound.
    sdk::CloudDatabase::Shared().Put(
        "server", "leaderboardEntries/sum", "bob",
        {{"uid", "bob"}, {"leaderboardId", "sum"}, {"value", INT64_MAX}});
    // INT64_MAX plus 1 would overflow. The old value is first brought down to kMax, and the sum
    // then stays there.
    ASSERT_TRUE(Call("bob", "pushLeaderboardData", {{"leaderboardId", "sum"}, {"value", 1}}).ok);
    // bob comes first because ann's sum ended at -kMax.
    EXPECT_EQ(
        Call("bob", "getTopRanks", {{"leaderboardId", "sum"}}).value[0]["value"].get<int64_t>(),
        kMax);

    struct Count {
        ordered_json count;
        bool ok;
        size_t around;
    };
    // The board holds two entries, ann's and bob's, so a count of 2 returns both. A negative count
    // or null is valid and asks for no neighbours. Fractions, texts and whole numbers beyond the
    // range, such as 2^40, are refused and not rounded or cut down.
    const Count counts[] = {{2, true, 2},      {-3, true, 0},   {1e300, false, 0},
                            {2.5, false, 0},   {"2", false, 0}, {int64_t{1} << 40, false, 0},
                            {nullptr, true, 0}};
    for (const Count& c : counts) {
        SCOPED_TRACE(c.count.dump());
        auto r = Call("ann", "getAroundPlayers",
                      {{"leaderboardId", "sum"}, {"count", c.count}, {"filtered", false}});
        EXPECT_EQ(r.ok, c.ok) << r.code;
        if (c.ok) {
            EXPECT_EQ(r.value["aroundPlayers"].size(), c.around);
        } else {
            EXPECT_EQ(r.code, "invalid-argument");
        }
    }
}

}  // namespace

namespace {

// The neighbours come from the board's index; the window is the one the whole ranked list gives:
// count entries with the subject at the middle, moved inwards at either end.
TEST_F(SocialBackendTest, NeighboursMatchTheWindowOfTheWholeRankedList) {
    // ann, cat and eve share 50 points, so the order among equals matters. Downwards the list is
    // fay, bob, dan, ann, cat, eve, gus; upwards it is gus, ann, cat, eve, dan, bob, fay.
    const std::vector<std::pair<std::string, int>> scores = {
        {"ann", 50}, {"bob", 80}, {"cat", 50}, {"dan", 70}, {"eve", 50}, {"fay", 90}, {"gus", 10}};
    for (const char* sorting : {"desc", "asc"}) {
        const std::string board = std::string("around_") + sorting;
        Board(board, "last", sorting);
        for (const auto& [uid, v] : scores)
            ASSERT_TRUE(
                Call(uid, "pushLeaderboardData", {{"leaderboardId", board}, {"value", v}}).ok);
        // The whole list: by value, ties by id.
        std::vector<std::pair<std::string, int>> ranked = scores;
        std::sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
            if (a.second != b.second)
                return std::string(sorting) == "desc" ? a.second > b.second : a.second < b.second;
            // Ties go by id in ascending order for both sortings, so the upward list is not simply
            // the downward one reversed.
            return a.first < b.first;
        });
        const int n = static_cast<int>(ranked.size());
        for (int rank = 0; rank < n; ++rank) {
            // Odd and even counts, the exact size of the board (7) and one beyond it (10).
            for (int count : {1, 2, 3, 4, 7, 10}) {
                SCOPED_TRACE(board + " " + ranked[rank].first + " count " + std::to_string(count));
                auto r = Call(ranked[rank].first, "getAroundPlayers",
                              {{"leaderboardId", board}, {"count", count}, {"filtered", false}});
                ASSERT_TRUE(r.ok) << r.message;
                EXPECT_EQ(r.value["currentRank"], rank);
                // The end of the window, cut off at the list's end. The start is then taken back
                // from it, so the window keeps its size. Rank 6 with count 4 gives 4 + 4 = 8, cut
                // to 7, and so the ranks 3 to 6. Rank 0 with count 3 gives the ranks 0 to 2.
                const int to = std::min(n, std::max(0, rank - count / 2) + count);
                std::vector<std::string> expected, got;
                for (int i = std::max(0, to - count); i < to; ++i)
                    expected.push_back(ranked[i].first);
                // The first neighbour has the window's first rank, and the rank goes up by one
                // with each entry.
                int at = std::max(0, to - count);
                for (const auto& e : r.value["aroundPlayers"]) {
                    got.push_back(e.value("uid", ""));
                    EXPECT_EQ(e["currentRank"], at++);
                }
                EXPECT_EQ(got, expected);
            }
        }
    }
}

}  // namespace

namespace {

// A database file written before boards had an index keeps its entries: they are indexed when
// the file is opened, and ranks and top lists read them as before.
TEST_F(SocialBackendTest, BoardsOfAFileFromBeforeTheIndexAreIndexedOnOpening) {
    // The board's settings go in the normal way and stay in the file; just its entries are written
    // by hand below.
    Board("old", "maximum");
    auto& db = sdk::CloudDatabase::Shared();
    // The shared connection has to let go of the file before the table is dropped, and the next
    // call opens the file anew, which is when the index is built.
    db.Close();
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(
                      engine::Files::InData(sdk::CloudDatabase::kFileName).string().c_str(), &raw),
                  SQLITE_OK);
        // Without this table the file looks like one written before the index existed.
        ASSERT_EQ(sqlite3_exec(raw, "DROP TABLE scores", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_stmt* put = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "INSERT INTO records VALUES ('server', ?1, ?2, ?3)", -1,
                                     &put, nullptr),
                  SQLITE_OK);
        for (auto [uid, v] : {std::pair{"ann", 5}, {"bob", 9}, {"cat", 7}}) {
            // Entries are stored as CBOR like other records, so the database can read them when it
            // builds the index.
            const auto bytes =
                json::to_cbor({{"uid", uid}, {"leaderboardId", "old"}, {"value", v}});
            sqlite3_bind_text(put, 1, "leaderboardEntries/old", -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(put, 2, uid, -1, SQLITE_TRANSIENT);
            sqlite3_bind_blob(put, 3, bytes.data(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
            ASSERT_EQ(sqlite3_step(put), SQLITE_DONE);
            // A statement has to be reset before it can be bound and run again.
            sqlite3_reset(put);
        }
        // Finalized first, because sqlite3_close refuses to close a connection that still has open
        // statements.
        sqlite3_finalize(put);
        sqlite3_close(raw);
    }
    // The first call after closing opens the file. With 9 for bob and 7 for cat, ann's 5 has rank
    // 2.
    EXPECT_EQ(Call("ann", "getRank", {{"leaderboardId", "old"}}).value["currentRank"], 2);
    auto top = Call("ann", "getTopRanks", {{"leaderboardId", "old"}});
    ASSERT_EQ(top.value.size(), 3u);
    EXPECT_EQ(top.value[0]["uid"], "bob");
    EXPECT_EQ(top.value[2]["uid"], "ann");
}

}  // namespace

namespace {

// Works on the database directly, without player documents or calls to server functions.
class RankedBoardTest : public testing_support::EngineFixture {};

// The board's ranked tree in memory follows every committed write (new entries, changed values,
// a changed filter, an entry that stops holding a whole-number value, removals, a cleared space)
// and is read again after the file is closed: every question answers what sorting the stored
// entries gives.
TEST_F(RankedBoardTest, RanksPagesAndNeighboursFollowEveryWrite) {
    auto& db = sdk::CloudDatabase::Shared();
    const std::string group = std::string(sdk::CloudDatabase::kScoredGroupPrefix) + "b";
    const char* filters[] = {"", "US", "VN"};
    // A fixed seed, so a failing step comes up again at the same number on the next run.
    std::mt19937 random(20270101);
    // Gives a number from 0 to n - 1, so n has to be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // The whole board as the stored records give it, in the order's ranking.
    auto ranked = [&](const sdk::CloudDatabase::Order& o) {
        std::vector<std::pair<int64_t, std::string>> all;
        for (const auto& [key, v] : db.List(o.space, o.group)) {
            // Entries without a whole-number value are stored but have no rank, so the expected
            // list leaves them out.
            if (!v.contains("value") || !v["value"].is_number_integer()) continue;
            // An entry without a filterValue counts as having an empty one.
            if (o.filter && v.value("filterValue", "") != *o.filter) continue;
            all.emplace_back(v["value"].get<int64_t>(), key);
        }
        std::sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
            // The direction turns the values round but not the ties, which go by key in ascending
            // order either way.
            if (a.first != b.first) return o.descending ? a.first > b.first : a.first < b.first;
            return a.second < b.second;
        });
        return all;
    };
    // Asks the four orders made of both directions, with and without the "US" filter, and compares
    // each answer with the freshly sorted list.
    auto check = [&](int step) {
        for (bool descending : {true, false})
            for (const std::optional<std::string>& filter :
                 {std::optional<std::string>(), std::optional<std::string>("US")}) {
                SCOPED_TRACE("step " + std::to_string(step) + (descending ? " desc" : " asc") +
                             (filter ? " US" : ""));
                const sdk::CloudDatabase::Order o{"doc", group, filter, descending};
                const auto all = ranked(o);
                ASSERT_EQ(db.CountScores(o), static_cast<int64_t>(all.size()));
                std::vector<std::string> keys;
                for (const auto& e : all) keys.push_back(e.second);
                // At most 40 keys exist, so a limit of 1000 returns the whole ranking.
                EXPECT_EQ(db.ScoreKeys(o, 0, 1000), keys);
                // An empty ranking has no entry to pick, and pick must not be called with 0.
                if (all.empty()) continue;
                const size_t at = static_cast<size_t>(pick(static_cast<int>(all.size())));
                // A page of three from a random place; near the end of the list it is shorter.
                EXPECT_EQ(db.ScoreKeys(o, static_cast<int64_t>(at), 3),
                          std::vector<std::string>(keys.begin() + at,
                                                   keys.begin() + std::min(at + 3, keys.size())));
                const auto& [value, key] = all[at];
                // The number of entries ahead of one is the same as its place counted from 0.
                EXPECT_EQ(db.CountAhead(o, value, key), static_cast<int64_t>(at));
                std::vector<std::string> ahead, behind;
                // Going ahead starts with the nearest entry and leaves out the entry itself; going
                // behind starts with the entry itself. With the keys a, b, c, d, e and c picked,
                // ahead is b, a and behind is c, d, e.
                for (size_t i = at; i > 0 && ahead.size() < 4; --i) ahead.push_back(keys[i - 1]);
                for (size_t i = at; i < keys.size() && behind.size() < 4; ++i)
                    behind.push_back(keys[i]);
                EXPECT_EQ(db.Neighbours(o, value, key, 4, false), ahead);
                EXPECT_EQ(db.Neighbours(o, value, key, 4, true), behind);
            }
    };
    for (int step = 0; step < 400; ++step) {
        // With just 40 keys over 400 steps, writes keep meeting entries that exist, so values and
        // filters are replaced and not merely added.
        const std::string key = "p" + std::to_string(pick(40));
        switch (pick(10)) {
            case 0: ASSERT_TRUE(db.Remove("doc", group, key)); break;
            // A text in place of the number: the record stays, and the entry has to drop out of
            // the ranking.
            case 1: ASSERT_TRUE(db.Put("doc", group, key, {{"value", "not a number"}})); break;
            default:
                // The values run from -3 to 3, so ties are frequent and the order by key is put to
                // use.
                ASSERT_TRUE(db.Put("doc", group, key,
                                   {{"value", pick(7) - 3}, {"filterValue", filters[pick(3)]}}));
        }
        // The other space's board of the same name is a board of its own.
        if (step % 50 == 0) {
            // 1000 is higher than any value on the board under test, so it would show up at the
            // top at once if the two spaces were mixed.
            ASSERT_TRUE(db.Put("cache", group, key, {{"value", 1000}}));
        }
        if (step % 10 == 0) {
            // An ASSERT inside the lambda ends just the lambda. This wrapper passes the failure on
            // and stops the test at the first bad step.
            ASSERT_NO_FATAL_FAILURE(check(step));
        }
        // Comes after this step's check, so the steps that follow work on a file opened again,
        // with the ranking read from it.
        if (step == 200) db.Close();
        if (step == 300) {
            // Empties the board in the middle of the run; the remaining steps fill it again from
            // nothing.
            ASSERT_TRUE(db.Clear("doc"));
        }
    }
    // The last check inside the loop is at step 390, so this one covers the nine steps after it.
    ASSERT_NO_FATAL_FAILURE(check(400));
}

}  // namespace
