#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "game/events/framework/host/GESocial_SocialServiceAdapter.h"
#include "game/social/services/CachedReads.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/GuildManager.h"
#include "game/social/services/LeaderboardManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/MailManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalBackend.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"
#include "support/level/SocialRig.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using sdk::CloudCall;

constexpr const char* kBoard = "board1";

// One answer of a leaderboard or team operation, as a handler saw it.
struct Answer {
    bool faulted = false;
    std::optional<std::string> failure;
    ordered_json parameters;
    CloudValue result;
};

class BoardsAndTeamsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Device::SetUniqueIdentifier("AB-CD-12");
        go = testing_support::CreateSocialServices();
        login = go->GetComponent<LoginManager>();
        users = go->GetComponent<UserManager>();
        boards = go->GetComponent<LeaderboardManager>();
        teams = go->GetComponent<GuildManager>();
        Step(3);
        ASSERT_TRUE(FirebaseManager::IsInitialized());
        ASSERT_TRUE(boards && teams);
    }
    void GuestSignIn(const std::string& device = "AB-CD-12") {
        engine::Device::SetUniqueIdentifier(device);
        login->SignIn(SignInType::Guest, AuthData{true, {}, ""});
        Step(8);
        ASSERT_TRUE(LoginManager::IsLoggedIn());
    }
    sdk::LocalDocumentStore& store() { return sdk::LocalDocumentStore::Shared(); }
    int Reads(CloudCall kind, const std::string& name) const {
        return sdk::CloudControl::Shared().Count(kind, name);
    }
    LeaderboardCallback Keep(std::vector<Answer>& into) {
        return [&into](bool f, std::optional<std::string> e, ordered_json p, CloudValue r) {
            into.push_back({f, std::move(e), std::move(p), std::move(r)});
        };
    }
    // Records what each call of the function carried, and lets the server answer.
    std::vector<ordered_json>& Spy(const std::string& function) {
        auto& seen = sent[function];
        for (auto& [name, handler] : sdk::backend::LeaderboardFunctions()) {
            if (name != function) continue;
            sdk::LocalCloudFunctions::Shared().Register(
                name, [&seen, handler = handler](const std::string& caller, const ordered_json& d) {
                    seen.push_back(d);
                    return handler(caller, d);
                });
        }
        return seen;
    }
    void MakeBoard() {
        store().Write("Leaderboard", kBoard,
                      {{"name", "Players"},
                       {"aggregation", "maximum"},
                       {"topItemsLimit", 50},
                       {"sorting", "desc"},
                       {"type", "seasonal"},
                       {"seasonal", {{"lifeCycle", "monthly"}, {"historyTopCount", 10}}},
                       {"onProcessing", false}});
    }
    // Listens to a team event for the rest of the test.
    std::vector<Answer>& Hear(GuildEvent& event) {
        heard.emplace_back();
        auto* into = &heard.back();
        event.AddListener([into](bool f, std::optional<std::string> e, CloudValue r) {
            into->push_back({f, std::move(e), {}, std::move(r)});
        });
        return *into;
    }
    engine::GameObject* go = nullptr;
    LoginManager* login = nullptr;
    UserManager* users = nullptr;
    LeaderboardManager* boards = nullptr;
    GuildManager* teams = nullptr;
    std::map<std::string, std::vector<ordered_json>> sent;
    std::list<std::vector<Answer>> heard;
};

TEST_F(BoardsAndTeamsTest, BoardInformationIsReadOnceAndAMissingBoardIsNotCached) {
    MakeBoard();
    GuestSignIn();
    std::vector<Answer> events, calls;
    LeaderboardListener::OnGetInfo().AddListener(Keep(events));
    boards->GetInfo(kBoard, Keep(calls));
    EXPECT_TRUE(calls.empty());
    Step(3);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_FALSE(calls[0].faulted);
    auto info = LeaderboardInfo::FromDocument(*SnapshotFromValue(*calls[0].result));
    EXPECT_EQ(info.name, "Players");
    EXPECT_EQ(info.topItemsLimit, 50);
    auto seasonal = SeasonalLeaderboardInfo::FromDocument(*SnapshotFromValue(*calls[0].result));
    EXPECT_EQ(seasonal.seasonal.historyTopCount, 10);
    EXPECT_EQ(calls[0].parameters, ordered_json({{"leaderboardId", kBoard}}));

    boards->GetInfo(kBoard, Keep(calls));
    ASSERT_EQ(calls.size(), 2u);                  // inside the call
    EXPECT_EQ(calls[1].result, calls[0].result);  // the very snapshot
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Reads(CloudCall::Get, "Leaderboard"), 1);

    for (int attempt = 0; attempt < 2; ++attempt) {
        boards->GetInfo("missing", Keep(calls));
        Step(3);
        ASSERT_TRUE(calls.back().faulted);
        EXPECT_EQ(calls.back().failure, "Leaderboard load failed.");
        EXPECT_EQ(events.back().failure, "Leaderboard load failed.");
    }
    EXPECT_EQ(Reads(CloudCall::Get, "Leaderboard"), 3);
}

TEST_F(BoardsAndTeamsTest, PushesAndRankQuestionsSendTheirParametersAndCacheByThem) {
    MakeBoard();
    GuestSignIn();
    auto& pushes = Spy("pushLeaderboardData");
    std::vector<bool> pushed;
    boards->PushToLeaderboard(kBoard, 40, ordered_json{{"displayName", "Ann"}}, "VN",
                              [&](bool ok) { pushed.push_back(ok); });
    boards->PushToLeaderboard(kBoard, 30, std::nullopt, "", [&](bool ok) { pushed.push_back(ok); });
    Step(3);
    EXPECT_EQ(pushed, (std::vector<bool>{true, true}));
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0].dump(),
              R"({"displayName":"Ann","leaderboardId":"board1","value":40,"filterValue":"VN"})");
    EXPECT_EQ(pushes[1].dump(), R"({"leaderboardId":"board1","value":30})");

    auto& tops = Spy("getTopRanks");
    std::vector<Answer> got;
    boards->GetTopRanks(kBoard, std::nullopt, Keep(got));
    Step(3);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_FALSE(got[0].faulted);
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_TRUE(tops[0].contains("filterValue") && tops[0]["filterValue"].is_null());
    EXPECT_TRUE(boards->Caching->InCaching(std::string("getTopRanks#") + kBoard));
    EXPECT_EQ((*got[0].result)["leaderboardId"], kBoard);
    EXPECT_TRUE((*got[0].result)["filterBy"].is_null());
    ASSERT_EQ((*got[0].result)["topRanks"].size(), 1u);
    EXPECT_EQ((*got[0].result)["topRanks"][0]["value"], 40);  // the board keeps the maximum

    // With and without a uid: two questions, each answered once by the server.
    const std::string me = LoginManager::CurrentUserId();
    for (int round = 0; round < 2; ++round) {
        boards->GetRank(kBoard, std::nullopt, false, Keep(got));
        boards->GetRank(kBoard, me, false, Keep(got));
        Step(3);
    }
    EXPECT_EQ(Reads(CloudCall::Function, "getRank"), 2);
    EXPECT_TRUE(boards->Caching->InCaching(std::string("getRank#") + kBoard + "#false"));
    EXPECT_TRUE(boards->Caching->InCaching(std::string("getRank#") + kBoard + "#false#" + me));
    EXPECT_EQ((*got.back().result)["currentRank"], 0);

    boards->GetAroundRanks(kBoard, 4, std::nullopt, false, Keep(got));
    Step(3);
    ASSERT_FALSE(got.back().faulted);
    EXPECT_EQ((*got.back().result)["aroundPlayers"].size(), 1u);
    EXPECT_EQ(got.back().parameters.dump(),
              R"({"leaderboardId":"board1","count":4,"filtered":false})");

    // A refused or failed call reaches callers faulted and is not cached.
    sdk::CloudControl::Shared().FaultNext(CloudCall::Function, 1);
    boards->GetTopRanks(kBoard, "VN", Keep(got));
    Step(3);
    EXPECT_TRUE(got.back().faulted);
    EXPECT_FALSE((*got.back().result).contains("topRanks"));
    EXPECT_FALSE(boards->Caching->InCaching(std::string("getTopRanks#") + kBoard + "#VN"));

    // A sign-out empties the cache: the next account asks the server again.
    ASSERT_TRUE(boards->Caching->InCaching(std::string("getTopRanks#") + kBoard));
    LoginManager::SignOut();
    EXPECT_FALSE(boards->Caching->InCaching(std::string("getTopRanks#") + kBoard));
}

// A display name no layer could write out failed the push as an internal error.
TEST_F(BoardsAndTeamsTest, APushWithAnInvalidUtf8NameGoesWithTheBadBytesReplaced) {
    MakeBoard();
    GuestSignIn();
    auto& pushes = Spy("pushLeaderboardData");
    std::vector<bool> pushed;
    boards->PushToLeaderboard(kBoard, 40, ordered_json{{"displayName", "Ann\xFF\xC3"}}, "VN",
                              [&](bool ok) { pushed.push_back(ok); });
    Step(3);
    EXPECT_EQ(pushed, std::vector<bool>{true});
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0]["displayName"], "Ann\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(BoardsAndTeamsTest, SeasonsComeNewestFirstAndTheirEntriesByValue) {
    MakeBoard();
    GuestSignIn();
    std::vector<std::string> seasons;
    for (int64_t start : {1000, 3000, 2000}) {
        boards->PushToLeaderboard(kBoard, static_cast<int32_t>(start / 100), std::nullopt,
                                  std::nullopt);
        Step(3);
        seasons.push_back(*sdk::backend::CloseSeason(kBoard, start, start + 999));
    }
    // Another board's season stays out of this board's history.
    store().Write("LeaderboardHistory", "other",
                  {{"leaderboardId", "other"}, {"startTime", sdk::document::Timestamp(9000, 0)}});
    const std::vector<FirestoreQueryParameter> newest = {
        {FirestoreQueryMethod::ORDER_DESCENDING, "startTime", std::nullopt}};
    std::vector<Answer> got;
    boards->LoadHistory(kBoard, 0, newest, std::nullopt, Keep(got));
    Step(3);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_FALSE(got[0].faulted);
    std::vector<int64_t> starts;
    for (const auto& v : *got[0].result)
        starts.push_back(SeasonalHistory::FromDocument(*SnapshotFromValue(v)).StartTime);
    EXPECT_EQ(starts, (std::vector<int64_t>{3000, 2000, 1000}));  // limit 0: all seasons
    EXPECT_EQ(got[0].parameters.dump(),
              R"({"leaderboardId":"board1","limit":0,"orderByDescending":"startTime"})");

    // A page after the newest season, keyed by that season's id.
    const auto after = SnapshotFromValue((*got[0].result)[0]);
    boards->LoadHistory(kBoard, 1, newest, after, Keep(got));
    Step(3);
    ASSERT_EQ(got.back().result->size(), 1u);
    EXPECT_EQ(SeasonalHistory::FromDocument(*SnapshotFromValue((*got.back().result)[0])).StartTime,
              2000);
    EXPECT_TRUE(boards->Caching->InCaching(
        std::string("LEADERBOARD_LOAD_HISTORY#board1#1#startTime#") + after->id));

    // Entries by value; a season that nobody played answers and caches an empty array.
    store().Write("LeaderboardHistory/" + seasons[1] + "/TopItems", "zed",
                  {{"uid", "zed"}, {"value", 99}});
    const std::vector<FirestoreQueryParameter> byValue = {
        {FirestoreQueryMethod::ORDER_DESCENDING, "value", std::nullopt}};
    boards->LoadHistoryRanks(seasons[1], 0, byValue, std::nullopt, Keep(got));
    Step(3);
    std::vector<int> values;
    for (const auto& v : *got.back().result)
        values.push_back(LeaderboardRank::FromDocument(*SnapshotFromValue(v)).value);
    EXPECT_EQ(values, (std::vector<int>{99, 30}));
    store().Write("LeaderboardHistory", "empty", {{"leaderboardId", kBoard}});
    const int queries = Reads(CloudCall::Query, "LeaderboardHistory/empty/TopItems");
    for (int round = 0; round < 2; ++round) {
        boards->LoadHistoryRanks("empty", 0, byValue, std::nullopt, Keep(got));
        Step(3);
        ASSERT_FALSE(got.back().faulted);
        EXPECT_TRUE(got.back().result->is_array() && got.back().result->empty());
    }
    EXPECT_EQ(Reads(CloudCall::Query, "LeaderboardHistory/empty/TopItems"), queries + 1);

    sdk::CloudControl::Shared().FaultNext(CloudCall::Query, 1);
    boards->LoadHistory("else", 0, {}, std::nullopt, Keep(got));
    Step(3);
    EXPECT_EQ(got.back().failure, "Leaderboard load history failed.");
}

TEST_F(BoardsAndTeamsTest, ASeasonsTimesDropTheirSubSecondPart) {
    const auto history = SeasonalHistory::FromDocument(
        {"LeaderboardHistory",
         "s",
         {{"startTime", sdk::document::Timestamp(1700000000, 999999999)},
          {"endTime", sdk::document::Timestamp(1700000100, 0)}}});
    EXPECT_EQ(history.StartTime, 1700000000);
    EXPECT_EQ(history.EndTime, 1700000100);
    EXPECT_EQ(history.Ttl, 0);
}

class TeamsTest : public BoardsAndTeamsTest {
protected:
    void SetUp() override {
        BoardsAndTeamsTest::SetUp();
        GuestSignIn();
        me = LoginManager::CurrentUserId();
        store().Write("UserGuild", "g1", {{"name", "Tilers"}, {"description", "d"}});
        for (const char* uid : {"m1", "m2", "m3"}) store().Write("User", uid, {{"guild", "g1"}});
    }
    // The server puts the signed-in player in a team and the client reloads its document.
    void Join(const std::string& team) {
        store().MergeFields("User", me, {{"guild", team}});
        users->LoadUser(nullptr);
        Step(3);
    }
    std::string me;
};

TEST_F(TeamsTest, ReadsAreCachedByTheirQuestionButSearchesNever) {
    auto& info = Hear(GuildListener::OnGetInfo());
    teams->GetInfo("g1");
    Step(3);
    teams->GetInfo("g1");
    ASSERT_EQ(info.size(), 2u);  // the second inside the call
    EXPECT_EQ(info[1].result, info[0].result);
    EXPECT_EQ(GuildInfo::FromDocument(*SnapshotFromValue(*info[0].result)).name, "Tilers");
    EXPECT_EQ(Reads(CloudCall::Get, "UserGuild"), 1);
    StepSeconds(61);
    teams->GetInfo("g1");
    Step(3);
    EXPECT_EQ(Reads(CloudCall::Get, "UserGuild"), 2);
    teams->GetInfo("nothing");
    Step(3);
    EXPECT_EQ(info.back().failure, "Load guild failed.");
    EXPECT_FALSE(teams->Caching->InCaching("GUILD_GET_INFO#nothing"));

    auto& members = Hear(GuildListener::OnLoadMembers());
    struct Case {
        int limit;
        size_t count;
    };
    for (const Case& c : {Case{-1, 3}, Case{0, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.limit);
        teams->LoadMembers("g1", c.limit);
        Step(3);
        ASSERT_FALSE(members.back().faulted);
        EXPECT_EQ(members.back().result->size(), c.count);
        EXPECT_TRUE(teams->Caching->InCaching("GUILD_LOAD_MEMBERS#g1#" + std::to_string(c.limit)));
    }

    auto& found = Hear(GuildListener::OnSearch());
    teams->Search("name", "Tile", 10);
    teams->Search("name", "Tile", 10);
    Step(3);
    EXPECT_EQ(Reads(CloudCall::Query, "UserGuild"), 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].result->size(), 1u);

    auto& list = Hear(GuildListener::OnLoadList());
    teams->LoadGuildList(10, {{FirestoreQueryMethod::ORDER_DESCENDING, "name", std::nullopt}},
                         std::nullopt);
    Step(3);
    ASSERT_FALSE(list.back().faulted);
    EXPECT_TRUE(teams->Caching->InCaching("GUILD_LOAD_LIST#10#name"));
}

TEST_F(TeamsTest, TheOwnTeamNeedsTheUserDocumentAndATeam) {
    auto& own = Hear(GuildListener::OnLoadInfo());
    auto& applications = Hear(GuildListener::OnLoadApplications());
    teams->LoadInfo();
    teams->LoadApplications();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].failure, "User has no guild.");
    EXPECT_EQ(applications[0].failure, "User has no guild.");

    Join("gone");
    teams->LoadInfo();
    Step(3);
    EXPECT_EQ(own.back().failure, "Load guild failed.");

    std::vector<bool> has;
    teams->HasGuild([&](bool h) { has.push_back(h); });
    users->SetCurrentUser(std::nullopt);
    teams->LoadInfo();
    EXPECT_EQ(own.back().failure, "User not found.");
    teams->HasGuild([&](bool h) { has.push_back(h); });  // loads the document again
    Step(3);
    EXPECT_EQ(has, (std::vector<bool>{true, true}));
}

TEST_F(TeamsTest, ChangesGoThroughTheFunctionsAndRaiseTheirOwnEvents) {
    auto& created = Hear(GuildListener::OnCreate());
    teams->Create({{"name", "Mine"}, {"description", "ours"}});
    Step(3);
    ASSERT_EQ(created.size(), 1u);
    ASSERT_FALSE(created[0].faulted) << created[0].failure.value_or("");
    const std::string team = (*created[0].result)["data"]["guildId"];
    users->LoadUser(nullptr);
    Step(3);

    auto& accepted = Hear(GuildListener::OnAcceptApplication());
    auto& denied = Hear(GuildListener::OnDenyApplication());
    teams->ReplyApplication("nobody", false);
    Step(3);
    EXPECT_TRUE(accepted.empty());
    ASSERT_EQ(denied.size(), 1u);
    EXPECT_TRUE(denied[0].faulted);  // no such application, still the deny event

    auto& applications = Hear(GuildListener::OnLoadApplications());
    store().Write("GuildApplication", "a1", {{"guildId", team}, {"uid", "m9"}});
    teams->LoadApplications();
    Step(3);
    ASSERT_FALSE(applications.back().faulted) << applications.back().failure.value_or("");
    ASSERT_EQ(applications.back().result->size(), 1u);
    EXPECT_EQ(
        GuildApplication::FromDocument(*SnapshotFromValue((*applications.back().result)[0])).uid,
        "m9");

    auto& left = Hear(GuildListener::OnLeave());
    teams->Leave();
    teams->Leave();
    ASSERT_EQ(left.size(), 1u);  // refused inside the call
    EXPECT_TRUE(left[0].faulted);
    EXPECT_EQ(left[0].failure, "Function error.");
    Step(3);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_FALSE(left[1].faulted);
    EXPECT_FALSE(store().Read("UserGuild", team));

    GuildListener::RemoveAllListeners();
    teams->Leave();
    StepSeconds(1.2);
    EXPECT_EQ(left.size(), 2u);
}

TEST_F(TeamsTest, AnotherAccountNeverSeesTheCachedTeamApplicationsOrInvitations) {
    Join("g1");
    store().Write("GuildInvitation", "i1", {{"uid", me}, {"guildId", "g2"}});
    auto& own = Hear(GuildListener::OnLoadInfo());
    auto& invitations = Hear(GuildListener::OnLoadInvitations());
    auto& applications = Hear(GuildListener::OnLoadApplications());
    auto loadAll = [&] {
        teams->LoadInfo();
        teams->LoadInvitations();
        teams->LoadApplications();
        Step(3);
    };
    loadAll();
    ASSERT_FALSE(own.back().faulted);
    ASSERT_FALSE(invitations.back().faulted) << invitations.back().failure.value_or("");
    EXPECT_EQ(invitations.back().result->size(), 1u);
    EXPECT_TRUE(applications.back().faulted);  // a member, not the leader
    const int gets = Reads(CloudCall::Get, "UserGuild");
    const int invitationQueries = Reads(CloudCall::Query, "GuildInvitation");

    LoginManager::SignOut();
    Step(2);
    GuestSignIn("EF-99");
    ASSERT_NE(LoginManager::CurrentUserId(), me);
    me = LoginManager::CurrentUserId();
    store().Write("UserGuild", "g2",
                  {{"name", "Second"}, {"members", {{{"uid", me}, {"role", "leader"}}}}});
    store().Write("GuildApplication", "a2", {{"guildId", "g2"}, {"uid", "m7"}});
    Join("g2");
    loadAll();
    ASSERT_FALSE(own.back().faulted);
    EXPECT_EQ(GuildInfo::FromDocument(*SnapshotFromValue(*own.back().result)).name, "Second");
    EXPECT_EQ(Reads(CloudCall::Get, "UserGuild"), gets + 1);
    EXPECT_EQ(invitations.back().result->size(), 0u);
    EXPECT_EQ(Reads(CloudCall::Query, "GuildInvitation"), invitationQueries + 1);
    ASSERT_FALSE(applications.back().faulted);
    EXPECT_EQ(applications.back().result->size(), 1u);
}

template <class M>
size_t CountOf(engine::GameObject& go) {
    return go.GetComponents<M>().size();
}

TEST_F(BoardsAndTeamsTest, TheRegistryAddsEachManagerOnce) {
    auto* firebase = go->GetComponent<FirebaseManager>();
    struct Case {
        const char* name;
        void (FirebaseManager::*add)();
        size_t (*count)(engine::GameObject&);
    };
    const Case cases[] = {
        {"LeaderboardManager", &FirebaseManager::OnAddLeaderboardManager,
         &CountOf<LeaderboardManager>},
        {"FriendManager", &FirebaseManager::OnAddFriendManager, &CountOf<FriendManager>},
        {"GuildManager", &FirebaseManager::OnAddGuildManager, &CountOf<GuildManager>},
        {"MailManager", &FirebaseManager::OnAddMailManager, &CountOf<MailManager>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        (firebase->*c.add)();
        EXPECT_EQ(c.count(*go), 1u);
        EXPECT_TRUE(Logged(std::string(c.name) + " has already added."));
    }
    // The managers the rig added are the ones still in use.
    EXPECT_EQ(go->GetComponent<LeaderboardManager>(), boards);
    EXPECT_EQ(go->GetComponent<GuildManager>(), teams);
}

TEST_F(BoardsAndTeamsTest, TheEventsSocialAdapterHearsThePlayersAroundTheUser) {
    MakeBoard();
    for (const char* uid : {"p1", "p2", "p3"})
        store().Write("User", uid, {{"firebaseUserId", uid}});
    GuestSignIn();
    const std::string me = LoginManager::CurrentUserId();
    auto push = [&](const std::string& as, int value, const std::string& name) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(as);
        boards->PushToLeaderboard(kBoard, value, ordered_json{{"displayName", name}}, "FR");
        Step(3);
    };
    push("p1", 90, "Ann");
    push("p2", 80, "Bob");
    push("p3", 10, "Cid");
    push(me, 50, "Me");
    auto* social = engine::GameObject::Create("Events")
                       ->AddComponent<QVXGameEvent::GESocial_SocialServiceAdapter>();
    std::vector<std::vector<QVXGameEvent::GameEventUser>> answers;
    social->GetAroundUsers(kBoard, 2, [&](auto users) { answers.push_back(std::move(users)); });
    EXPECT_TRUE(answers.empty());
    Step(3);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 2u);
    // Three around the user (one more than asked), the user left out.
    EXPECT_EQ(answers[0][0]["displayName"], "Bob");
    EXPECT_EQ(answers[0][1]["displayName"], "Cid");
    EXPECT_EQ(answers[0][1]["country"], "FR");
}

}  // namespace
