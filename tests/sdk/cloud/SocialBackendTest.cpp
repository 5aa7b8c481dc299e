#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalBackend.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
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
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* uid : {"ann", "bob", "cat", "dan"})
            store().Write("User", uid, {{"firebaseUserId", uid}});
    }
    sdk::LocalDocumentStore& store() { return sdk::LocalDocumentStore::Shared(); }
    sdk::FunctionResult Call(const std::string& as, const std::string& name,
                             const ordered_json& data) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(as);
        std::optional<sdk::FunctionResult> out;
        sdk::LocalCloudFunctions::Shared().Call(name, data,
                                                [&](sdk::FunctionResult r) { out = std::move(r); });
        Step(2);
        EXPECT_TRUE(out) << name << " never answered";
        return out.value_or(sdk::FunctionResult{});
    }
    std::string TeamOf(const std::string& uid) {
        auto doc = store().Read("User", uid);
        return doc && (*doc)["guild"].is_string() ? (*doc)["guild"].get<std::string>() : "";
    }
    // A team led by ann, with bob as a member.
    std::string TeamOfTwo() {
        auto made = Call("ann", "createGuild", {{"name", "Tilers"}, {"description", "hi"}});
        EXPECT_TRUE(made.ok) << made.message;
        const std::string team = made.value["data"].value("guildId", "");
        EXPECT_TRUE(Call("bob", "sendGuildApplication", {{"guildId", team}}).ok);
        EXPECT_TRUE(
            Call("ann", "replyGuildApplication", {{"memberId", "bob"}, {"isAccept", true}}).ok);
        return team;
    }
    json Team(const std::string& id) { return store().Read("UserGuild", id).value_or(json()); }
    sdk::QueryResult QueryAs(const std::string& as, const std::string& collection,
                             std::vector<QueryStep> steps) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(as);
        sdk::QueryResult out;
        store().Query(collection, steps, [&](sdk::QueryResult r) { out = std::move(r); });
        Step(2);
        return out;
    }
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
    const Case cases[] = {{"last", "desc", 4},
                          {"minimum", "desc", 2},
                          {"maximum", "desc", 9},
                          {"sum", "desc", 15},
                          {"maximum", "asc", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.aggregation) + " " + c.sorting);
        const std::string board = std::string("b_") + c.aggregation + c.sorting;
        Board(board, c.aggregation, c.sorting);
        for (int v : {2, 9, 4})
            ASSERT_TRUE(Call("ann", "pushLeaderboardData",
                             {{"displayName", "Ann"}, {"leaderboardId", board}, {"value", v}})
                            .ok);
        auto top = Call("bob", "getTopRanks", {{"leaderboardId", board}, {"filterValue", nullptr}});
        ASSERT_TRUE(top.ok) << top.message;
        ASSERT_EQ(top.value.size(), 1u);
        EXPECT_EQ(top.value[0]["value"], c.expected);
        EXPECT_EQ(top.value[0]["uid"], "ann");
        EXPECT_EQ(top.value[0]["displayName"], "Ann");  // custom fields kept
    }
    EXPECT_EQ(Call("ann", "pushLeaderboardData", {{"leaderboardId", "none"}, {"value", 1}}).code,
              "not-found");
    EXPECT_EQ(Call("", "pushLeaderboardData", {{"leaderboardId", "b_lastdesc"}, {"value", 1}}).code,
              "unauthenticated");
}

TEST_F(SocialBackendTest, RanksNeighboursAndTopListsFollowTheSortingAndTheFilter) {
    Board("week", "last");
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
    ASSERT_EQ(top.value.size(), 1u);
    EXPECT_EQ(top.value[0]["uid"], team);
    EXPECT_EQ(top.value[0]["value"], 12);
    auto lone = Call("cat", "pushLeaderboardData",
                     {{"isGuild", true}, {"leaderboardId", "teams"}, {"value", 1}});
    EXPECT_FALSE(lone.ok);
    EXPECT_EQ(lone.message, "User has no guild.");
}

TEST_F(SocialBackendTest, ClosingASeasonWritesItsHistoryAndEmptiesTheBoard) {
    Board("month", "last");
    for (auto [uid, v] : {std::pair{"ann", 5}, {"bob", 9}, {"cat", 7}})
        Call(uid, "pushLeaderboardData", {{"leaderboardId", "month"}, {"value", v}});
    auto id = sdk::backend::CloseSeason("month", 1000, 2000);
    ASSERT_TRUE(id);
    auto season = store().Read("LeaderboardHistory", *id);
    ASSERT_TRUE(season);
    EXPECT_EQ((*season)["leaderboardId"], "month");
    int64_t s = 0;
    int32_t n = 0;
    ASSERT_TRUE(sdk::document::ReadTimestamp((*season)["startTime"], s, n));
    EXPECT_EQ(s, 1000);
    auto items = store().ReadAll("LeaderboardHistory/" + *id + "/TopItems");
    ASSERT_EQ(items.size(), 2u);  // historyTopCount
    std::vector<int> values;
    for (const auto& d : items) values.push_back(d.data["value"]);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{7, 9}));
    EXPECT_EQ(Call("bob", "getRank", {{"leaderboardId", "month"}, {"filtered", false}})
                  .value["currentRank"],
              -1);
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
        if (!r.ok) {
            EXPECT_FALSE(r.message.empty());
        }
    }
    const json doc = Team(team);
    EXPECT_EQ(doc["name"], "Tilers");
    EXPECT_EQ(doc["description"], "new");
    ASSERT_EQ(doc["members"].size(), 2u);  // the whitelist kept "members" out
    EXPECT_EQ(doc["sharedData"]["memberCount"], 2);
    EXPECT_EQ(doc["sharedData"]["gifts"], 3);
    EXPECT_EQ(doc["members"][1]["displayName"], "Bob");
    EXPECT_EQ(doc["members"][1]["role"], "member");  // only the leader's call changes roles
    EXPECT_EQ(TeamOf("cat"), "");
}

TEST_F(SocialBackendTest, KicksInvitationsHandOversAndLeaving) {
    const std::string team = TeamOfTwo();
    ASSERT_TRUE(Call("ann", "kickGuildMember", {{"memberId", "bob"}, {"addToBlackList", true}}).ok);
    EXPECT_EQ(TeamOf("bob"), "");
    EXPECT_EQ(Call("bob", "sendGuildApplication", {{"guildId", team}}).code, "permission-denied");

    ASSERT_TRUE(Call("ann", "sendGuildInvitation", {{"uid", "cat"}, {"message", "join"}}).ok);
    EXPECT_EQ(Call("cat", "replyGuildInvitation", {{"guildId", "other"}, {"isAccept", true}}).code,
              "not-found");
    ASSERT_TRUE(Call("cat", "replyGuildInvitation", {{"guildId", team}, {"isAccept", true}}).ok);
    EXPECT_EQ(TeamOf("cat"), team);
    EXPECT_TRUE(store().ReadAll("GuildInvitation").empty());

    ASSERT_TRUE(Call("ann", "updateGuildMemberRole", {{"memberId", "cat"}, {"role", "leader"}}).ok);
    EXPECT_EQ(Call("ann", "updateGuildInfo", {{"name", "Again"}}).code, "permission-denied");
    ASSERT_TRUE(Call("cat", "leaveGuild", ordered_json::object()).ok);
    json doc = Team(team);
    ASSERT_EQ(doc["members"].size(), 1u);
    EXPECT_EQ(doc["members"][0]["uid"], "ann");
    EXPECT_EQ(doc["members"][0]["role"], "leader");  // the one left leads
    ASSERT_TRUE(Call("ann", "leaveGuild", ordered_json::object()).ok);
    EXPECT_FALSE(store().Read("UserGuild", team));
    EXPECT_EQ(TeamOf("ann"), "");
}

TEST_F(SocialBackendTest, ApplicationsReachOnlyTheLeaderAndInvitationsOnlyTheInvitee) {
    auto made = Call("ann", "createGuild", {{"name", "Tilers"}});
    const std::string team = made.value["data"]["guildId"];
    ASSERT_TRUE(Call("bob", "sendGuildApplication", {{"guildId", team}, {"level", 12}}).ok);
    auto onTeam = [&](const char* as) {
        return QueryAs(as, "GuildApplication", {QueryStep::Where("guildId", WhereOp::Equal, team)});
    };
    auto leader = onTeam("ann");
    ASSERT_TRUE(leader.ok) << leader.error;
    ASSERT_EQ(leader.documents.size(), 1u);
    EXPECT_EQ(leader.documents[0].data["uid"], "bob");
    EXPECT_EQ(leader.documents[0].data["level"], 12);
    EXPECT_FALSE(onTeam("bob").ok);
    EXPECT_FALSE(QueryAs("ann", "GuildApplication", {}).ok);  // a list must name the team

    ASSERT_TRUE(Call("ann", "sendGuildInvitation", {{"uid", "cat"}}).ok);
    auto mine = QueryAs("cat", "GuildInvitation", {QueryStep::Where("uid", WhereOp::Equal, "cat")});
    ASSERT_TRUE(mine.ok);
    ASSERT_EQ(mine.documents.size(), 1u);
    EXPECT_EQ(mine.documents[0].data["inviteBy"], "ann");
    EXPECT_FALSE(
        QueryAs("dan", "GuildInvitation", {QueryStep::Where("uid", WhereOp::Equal, "cat")}).ok);

    // Single reads follow the same owners, and no client writes any of these collections.
    const std::string invitation = mine.documents[0].id;
    for (const char* as : {"cat", "dan"}) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(as);
        std::optional<sdk::DocumentResult> got;
        store().Get("GuildInvitation", invitation, [&](sdk::DocumentResult r) { got = r; });
        Step(2);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->ok, std::string(as) == "cat") << as;
    }
    for (const char* collection : {"UserGuild", "GuildApplication", "GuildInvitation",
                                   "Leaderboard", "LeaderboardHistory/s/TopItems"}) {
        SCOPED_TRACE(collection);
        sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
        std::optional<bool> ok;
        store().Merge(collection, "x", {{"name", "mine"}}, [&](bool o, std::string) { ok = o; });
        Step(2);
        EXPECT_EQ(ok, false);
    }
}

}  // namespace
