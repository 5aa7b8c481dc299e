#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/social/services/ChatHistory.h"
#include "game/social/services/ChatManager.h"
#include "game/social/services/FirestoreChat.h"
#include "game/social/services/LoginManager.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"
#include "support/level/SocialRig.h"

namespace {

using nlohmann::json;

constexpr int64_t kT = 1800000000;

json Ts(int64_t s, int32_t n = 0) { return Utils::ToDocumentValue({s, n}); }

std::shared_ptr<ChatMessage> Msg(const std::string& id, int64_t created, int64_t updated = 0,
                                 const std::string& text = "hi") {
    auto m = std::make_shared<ChatMessage>();
    m->Id = id;
    m->Channel = "team1";
    m->Message = text;
    m->createdAt(Ts(created));
    m->updatedAt(Ts(updated ? updated : created));
    return m;
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<IChatMessage>>& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m->id());
    return out;
}

// A team record with one field more, as the team chat screen keeps it.
struct TeamMessage : ChatMessage {
    std::string Kind;
    void WriteStored(nlohmann::ordered_json& out) const override {
        ChatMessage::WriteStored(out);
        out["Kind"] = Kind;
    }
    void ReadStored(const json& in) override {
        ChatMessage::ReadStored(in);
        Kind = in.value("Kind", "");
    }
};

class ChatHistoryTest : public testing_support::EngineFixture {};

TEST_F(ChatHistoryTest, MergingKeepsTheNewestByCreationAndReplacesById) {
    ChatHistory<ChatMessage> history("team1");
    EXPECT_EQ(history.SaveKey(), "SocialServices_ChatHistory_team1");
    EXPECT_EQ(history.GetLastUpdatedMessage(), nullptr);
    EXPECT_TRUE(history.MessageArray().empty());

    // 60 messages delivered newest first: the 10 oldest go.
    std::vector<std::shared_ptr<ChatMessage>> sixty;
    for (int i = 59; i >= 0; --i) sixty.push_back(Msg("m" + std::to_string(i), kT + i));
    history.Save("team1", sixty, 50);
    Step(1);  // written at the frame's end
    auto kept = Ids(history.MessageArray());
    ASSERT_EQ(kept.size(), 50u);
    EXPECT_EQ(kept.front(), "m10");
    EXPECT_EQ(kept.back(), "m59");
    const json stored = json::parse(engine::Files::ReadText(history.File()).value_or(""));
    EXPECT_EQ(stored["Channel"], "team1");
    EXPECT_EQ(stored["Messages"].size(), 50u);
    EXPECT_EQ(stored["Messages"][0], json({{"Id", "m10"},
                                           {"Channel", "team1"},
                                           {"Sender", ""},
                                           {"Message", "hi"},
                                           {"CreatedAt", kT + 10},
                                           {"UpdatedAt", kT + 10},
                                           {"Ttl", 0}}));

    // An edit of m20 arrives with a late change time: it replaces its copy and keeps its place.
    history.Save("team1", {Msg("m20", kT + 20, kT + 500, "edited")}, 50);
    kept = Ids(history.MessageArray());
    EXPECT_EQ(kept.size(), 50u);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "m20"), 1);
    EXPECT_EQ(kept[10], "m20");
    EXPECT_EQ(history.MessageArray()[10]->message(), "edited");
    EXPECT_EQ(history.GetLastUpdatedMessage()->id(), "m20");

    // A message whose creation time is not set yet sorts oldest and is the first to go...
    auto pending = std::make_shared<ChatMessage>();
    pending->Id = "p";
    pending->createdAt(json());
    history.Save("team1", {pending}, 51);
    EXPECT_EQ(pending->CreatedAt, 0);
    EXPECT_EQ(Ids(history.MessageArray()).front(), "p");
    // ...and once its time is set, the same id takes its place among the newest.
    history.Save("team1", {Msg("p", kT + 100)}, 50);
    kept = Ids(history.MessageArray());
    EXPECT_EQ(kept.back(), "p");
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "p"), 1);
    EXPECT_EQ(kept.front(), "m11");
}

TEST_F(ChatHistoryTest, AReloadedHistoryHasWholeSecondsAndClearingDropsOnlyTheKey) {
    {
        ChatHistory<ChatMessage> history("team1");
        auto exact = Msg("a", kT);
        exact->updatedAt(Ts(kT + 7, 900));
        history.Save("team1", {exact, Msg("b", kT + 1, kT + 7)}, 50);
        // Equal change times at whole seconds would tie; exact times do not.
        EXPECT_EQ(history.GetLastUpdatedMessage()->id(), "a");
    }
    ChatHistory<ChatMessage> reloaded("team1");
    auto newest = reloaded.GetLastUpdatedMessage();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->id(), "a");  // a tie at kT + 7 now: the first in the list
    EXPECT_EQ(newest->updatedAt(), Ts(kT + 7));

    reloaded.ClearHistory();
    EXPECT_FALSE(engine::Files::Exists(reloaded.File()));
    EXPECT_EQ(reloaded.MessageArray().size(), 2u);
    reloaded.Save("team1", {Msg("c", kT + 2)}, 50);
    Step(1);
    EXPECT_EQ(ChatHistory<ChatMessage>("team1").MessageArray().size(), 3u);

    ChatHistory<TeamMessage> team("team2");
    auto gift = std::make_shared<TeamMessage>();
    gift->Id = "g";
    gift->Kind = "gift";
    team.Save("team2", {gift}, 50);
    Step(1);
    ChatHistory<TeamMessage> back("team2");
    ASSERT_EQ(back.SaveData->Messages->size(), 1u);
    EXPECT_EQ(back.SaveData->Messages->front()->Kind, "gift");

    engine::PlayerPrefs::SetString("SocialServices_ChatHistory_bad", "{not json");
    EXPECT_TRUE(ChatHistory<ChatMessage>("bad").MessageArray().empty());
}

sdk::DocumentSnapshot Doc(const std::string& id, const std::string& sender, const std::string& text,
                          int64_t created) {
    return {"UserChat", id,
            json{{"channel", "team1"},
                 {"sender", sender},
                 {"message", text},
                 {"createdAt", Ts(created)},
                 {"updatedAt", Ts(created)}}};
}

// What a teammate can put in a message: each is kept with its bad bytes replaced or left out,
// and the rest of the delivery stays, on this start and the next.
TEST_F(ChatHistoryTest, HostileMessagesNeverStopTheDelivery) {
    struct Case {
        const char* what;
        sdk::DocumentSnapshot doc;
        const char* stored;  // the text read back, or none when the message is left out
    } cases[] = {
        {"an invalid byte in the text", Doc("u1", "bo", "hi \xFF there", kT + 1),
         "hi \xEF\xBF\xBD there"},
        {"a torn character at the end", Doc("u2", "bo", "caf\xC3", kT + 2), "caf\xEF\xBF\xBD"},
        {"an invalid sender", Doc("u3", "\xC0\xAF", "ok", kT + 3), "ok"},
        {"a message longer than a stored record may be",
         Doc("big", "bo", std::string(ChatHistoryStore::kMaxMessageBytes, 'x'), kT + 4), nullptr},
    };
    std::vector<sdk::DocumentSnapshot> delivery = {Doc("a", "ann", "first", kT)};
    for (const Case& c : cases) delivery.push_back(c.doc);
    delivery.push_back(Doc("z", "ann", "last", kT + 9));
    {
        ChatHistory<ChatMessage> history("team1");
        ASSERT_NO_THROW(history.SaveDocuments("team1", delivery, 50));
    }
    ChatHistory<ChatMessage> reloaded("team1");
    std::vector<std::string> expected = {"a"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& kept = *reloaded.SaveData->Messages;
        auto it = std::find_if(kept.begin(), kept.end(),
                               [&](const auto& m) { return m->Id == c.doc.id; });
        if (!c.stored) {
            EXPECT_EQ(it, kept.end());
            continue;
        }
        expected.push_back(c.doc.id);
        ASSERT_NE(it, kept.end());
        EXPECT_EQ((*it)->Message, c.stored);
    }
    expected.push_back("z");
    EXPECT_EQ(Ids(reloaded.MessageArray()), expected);
}

// The history has a file of its own, bounded in count and bytes; the player's settings never
// hold it, and a history an earlier version left there moves over once.
TEST_F(ChatHistoryTest, TheHistoryIsABoundedFileApartFromTheSettings) {
    {
        ChatHistory<ChatMessage> history("team1");
        for (int delivery = 0; delivery < 8; ++delivery) {
            std::vector<std::shared_ptr<ChatMessage>> ten;
            for (int i = delivery * 10; i < delivery * 10 + 10; ++i)
                ten.push_back(
                    Msg("m" + std::to_string(i), kT + i, 0, std::string(9000, 'a' + i % 26)));
            history.Save("team1", ten, 50);
            Step(1);
        }
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(history.SaveKey()));
        const auto size = engine::Files::ReadText(history.File()).value_or("").size();
        EXPECT_LE(size, ChatHistoryStore::kMaxBytes);
        EXPECT_GT(size, ChatHistoryStore::kMaxBytes - 10000);
        // The newest stay; the oldest went first.
        EXPECT_EQ(Ids(history.MessageArray()).back(), "m79");
    }
    {
        ChatHistory<ChatMessage> history("team2");
        for (int i = 0; i < 60; ++i) history.Save("team2", {Msg(std::to_string(i), kT + i)}, 50);
        Step(1);
        EXPECT_EQ(ChatHistory<ChatMessage>("team2").MessageArray().size(), 50u);
    }

    // An old history in the settings store, as large as a hostile teammate made it.
    ChatHistoryData<ChatMessage> old;
    old.Channel = "team3";
    old.Messages.emplace();
    for (int i = 0; i < 50; ++i)
        old.Messages->push_back(
            Msg("o" + std::to_string(i), kT + i, 0, std::string(i < 45 ? 20 : 100000, 'o')));
    engine::PlayerPrefs::SetString("SocialServices_ChatHistory_team3", old.ToJson());
    ChatHistory<ChatMessage> moved("team3");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SocialServices_ChatHistory_team3"));
    EXPECT_EQ(moved.MessageArray().size(), 45u);  // the five too large for a record stay behind
    EXPECT_EQ(ChatHistory<ChatMessage>("team3").MessageArray().size(), 45u);
    EXPECT_LE(engine::Files::ReadText(moved.File()).value_or("").size(),
              ChatHistoryStore::kMaxBytes);
}

// Deliveries within one frame are written once, at its end; the file on disk is whole all the
// while. Going to the background (or losing focus, or quitting) writes what is pending at once.
TEST_F(ChatHistoryTest, AFramesDeliveriesAreWrittenOnceAtItsEndAndAtThePause) {
    auto ids = [](const std::string& text) {
        std::vector<std::string> out;
        const json j = json::parse(text, nullptr, false);
        if (j.is_object())
            for (const auto& m : j["Messages"]) out.push_back(m.value("Id", ""));
        return out;
    };
    using Names = std::vector<std::string>;
    ChatHistory<ChatMessage> history("team1");
    const auto backup = history.File().string() + ".bak";
    history.Save("team1", {Msg("a", kT)}, 50);
    Step(1);
    EXPECT_EQ(ids(engine::Files::ReadText(history.File()).value_or("")), Names{"a"});
    history.Save("team1", {Msg("b", kT + 1)}, 50);
    history.Save("team1", {Msg("c", kT + 2)}, 50);
    EXPECT_EQ(ids(engine::Files::ReadText(history.File()).value_or("")), Names{"a"});
    EXPECT_TRUE(history.HasUnsavedChanges());
    Step(1);
    EXPECT_EQ(ids(engine::Files::ReadText(history.File()).value_or("")), (Names{"a", "b", "c"}));
    // One write for the frame: the backup is the frame before, not the second delivery.
    EXPECT_EQ(ids(engine::Files::ReadText(engine::Files::InData(backup)).value_or("")), Names{"a"});
    Step(3);  // nothing changed: nothing written
    EXPECT_EQ(ids(engine::Files::ReadText(engine::Files::InData(backup)).value_or("")), Names{"a"});

    // The manager's backend writes its listened channels when the app leaves the screen.
    auto* go = engine::GameObject::Create("Chat");
    auto* manager = go->AddComponent<ChatManager>();
    manager->Initialize<ChatMessage>();
    auto* chat = static_cast<FirestoreChat<ChatMessage>*>(manager->Client());
    testing_support::CreateSocialServices();
    Step(3);
    ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write("User", "ann", {{"guild", "team2"}}));
    sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
    chat->Listen({"team2"}, 50);
    Step(3);
    IChatHistory* listened = chat->HistoryOf("team2");
    ASSERT_NE(listened, nullptr);
    listened->SaveDocuments("team2", {Doc("p1", "bob", "hi", kT)}, 50);
    const auto file = engine::Files::InData(ChatHistoryStore::FileOf("team2"));
    EXPECT_TRUE(ids(engine::Files::ReadText(file).value_or("")).empty());
    engine::Engine::Current().SendApplicationPause(true);
    EXPECT_EQ(ids(engine::Files::ReadText(file).value_or("")), Names{"p1"});
}

TEST_F(ChatHistoryTest, ChannelNamesMakeSafeDistinctFileNames) {
    const std::string names[] = {
        "team1", "../x", "a/b", "a%2Fb", "", std::string(300, 'q'), std::string(299, 'q') + "r"};
    std::set<std::string> files;
    for (const auto& n : names) {
        const auto f = ChatHistoryStore::FileOf(n);
        EXPECT_EQ(f.parent_path(), "ChatHistory") << n;
        EXPECT_LE(f.filename().string().size(), 110u) << n;
        files.insert(f.string());
    }
    EXPECT_EQ(files.size(), std::size(names));
}

// Records what the backend asks of the document store and what the listener hears.
class RecordingStore : public sdk::IDocumentStore {
public:
    void Get(const std::string& c, const std::string& id,
             std::function<void(sdk::DocumentResult)> done) override {
        Local().Get(c, id, std::move(done));
    }
    void Merge(const std::string& c, const std::string& id, const json& f, Done done) override {
        Local().Merge(c, id, f, std::move(done));
    }
    void Set(const std::string& c, const std::string& id, const json& f, Done done) override {
        Local().Set(c, id, f, std::move(done));
    }
    void UpdateField(const std::string& c, const std::string& id, const std::string& field,
                     const json& value, Done done) override {
        Local().UpdateField(c, id, field, value, std::move(done));
    }
    void Add(const std::string& c, const json& f,
             std::function<void(bool, std::string, std::string)> done) override {
        Local().Add(c, f, std::move(done));
    }
    void Delete(const std::string& c, const std::string& id, Done done) override {
        Local().Delete(c, id, std::move(done));
    }
    void Query(const std::string& c, const std::vector<sdk::QueryStep>& steps,
               std::function<void(sdk::QueryResult)> done) override {
        Local().Query(c, steps, std::move(done));
    }
    int Listen(const std::string& c, const std::vector<sdk::QueryStep>& steps,
               std::function<void(sdk::QueryResult)> onResult) override {
        listens.push_back(steps);
        return Local().Listen(c, steps, std::move(onResult));
    }
    void StopListening(int r) override { Local().StopListening(r); }
    void SetPersistence(bool on) override { Local().SetPersistence(on); }
    static sdk::LocalDocumentStore& Local() { return sdk::LocalDocumentStore::Shared(); }
    std::vector<std::vector<sdk::QueryStep>> listens;
};

struct Heard : IChatListener {
    void OnConnected() override { log.push_back("connected"); }
    void OnDisconnected() override { log.push_back("disconnected"); }
    void OnChatStateChange(ChatState s) override {
        log.push_back("state " + std::to_string(static_cast<int>(s)));
    }
    void OnListened(const std::vector<std::string>& c, const std::vector<bool>& r) override {
        channels = c;
        results = r;
        log.push_back("listened");
    }
    void OnIgnored(const std::vector<std::string>& c) override { ignored = c; }
    void OnGetPublicMessages(const std::string& channel,
                             const std::vector<std::shared_ptr<IChatMessage>>& m) override {
        deliveries.push_back({channel, m});
    }
    std::vector<std::string> log, channels, ignored;
    std::vector<bool> results;
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<IChatMessage>>>> deliveries;
};

class ChatTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetNow(engine::DateTime::FromUnixSeconds(kT));
        store = std::make_shared<RecordingStore>();
        sdk::IDocumentStore::Install(store);
        testing_support::CreateSocialServices();
        Step(3);
        SignIn("ann", "team1");
        chat = std::make_unique<FirestoreChat<ChatMessage>>();
        chat->Listener(&heard);
    }
    void TearDown() override {
        chat.reset();
        EngineFixture::TearDown();
    }
    void SignIn(const std::string& uid, const std::string& team) {
        ASSERT_TRUE(RecordingStore::Local().Write("User", uid, {{"guild", team}}));
        sdk::LocalCloudAuth::Shared().SetSignedInUser(uid);
    }
    void Put(const std::string& id, const std::string& channel, json created, json updated) {
        ASSERT_TRUE(RecordingStore::Local().Write("UserChat", id,
                                                  {{"channel", channel},
                                                   {"sender", "bob"},
                                                   {"message", id},
                                                   {"createdAt", created},
                                                   {"updatedAt", updated},
                                                   {"ttl", Ts(kT + 86400)}}));
    }
    static bool HasGreater(const std::vector<sdk::QueryStep>& steps, json* value = nullptr) {
        for (const auto& s : steps)
            if (s.kind == sdk::QueryStep::Kind::Where && s.op == sdk::WhereOp::Greater &&
                s.field == "updatedAt") {
                if (value) *value = s.value;
                return true;
            }
        return false;
    }
    std::shared_ptr<RecordingStore> store;
    Heard heard;
    std::unique_ptr<FirestoreChat<ChatMessage>> chat;
};

TEST_F(ChatTest, AFirstListenReadsTheNewestAndALaterOneOnlyWhatChangedSince) {
    Put("a", "team1", Ts(kT - 20, 5), Ts(kT - 20, 5));
    Put("b", "team1", Ts(kT - 10, 5), Ts(kT - 10, 500));
    Put("x", "team2", Ts(kT - 5), Ts(kT - 5));
    chat->Connect();
    EXPECT_EQ(heard.log, (std::vector<std::string>{"state 8", "connected"}));
    chat->Listen({"team1"}, 50);
    ASSERT_EQ(store->listens.size(), 1u);
    EXPECT_FALSE(HasGreater(store->listens[0]));
    Step(3);
    ASSERT_EQ(heard.deliveries.size(), 1u);
    EXPECT_EQ(Ids(heard.deliveries[0].second), (std::vector<std::string>{"a", "b"}));
    // A message read from the database keeps its exact time.
    EXPECT_EQ(heard.deliveries[0].second[1]->updatedAt(), Ts(kT - 10, 500));

    // A relaunch: the kept newest change time, in whole seconds, starts the new query, so the
    // newest message comes once more and stays one copy.
    chat.reset();
    engine::PlayerPrefs::Save();
    Restart();
    store = std::make_shared<RecordingStore>();
    sdk::IDocumentStore::Install(store);
    testing_support::CreateSocialServices();
    Step(3);
    sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
    chat = std::make_unique<FirestoreChat<ChatMessage>>();
    chat->Listener(&heard);
    heard.deliveries.clear();
    chat->Listen({"team1"}, 50);
    json after;
    ASSERT_TRUE(HasGreater(store->listens.at(0), &after));
    EXPECT_EQ(after, Ts(kT - 10));
    Step(3);
    ASSERT_EQ(heard.deliveries.size(), 1u);
    EXPECT_EQ(Ids(heard.deliveries[0].second), (std::vector<std::string>{"a", "b"}));

    // Clearing a channel not listened to forgets it: the next listen starts over.
    chat->StopListening(std::vector<std::string>{"team1"});
    chat->ClearHistory({"team1"});
    EXPECT_FALSE(engine::Files::Exists(ChatHistory<ChatMessage>("other").File().parent_path() /
                                       "team1.json"));
    chat->Listen({"team1"}, 50);
    EXPECT_FALSE(HasGreater(store->listens.back()));
}

TEST_F(ChatTest, ListenFlagsTheNewChannelsAndStopListeningWithNoneReportsAll) {
    chat->Listen({"team1"}, 50);
    chat->Listen({"team1", "team2"}, 50);
    EXPECT_EQ(heard.channels, (std::vector<std::string>{"team1", "team2"}));
    EXPECT_EQ(heard.results, (std::vector<bool>{true, false}));
    EXPECT_EQ(store->listens.size(), 2u);
    EXPECT_TRUE(chat->IsListening("team2"));

    chat->StopListening(std::vector<std::string>{"team2", "nowhere"});
    EXPECT_EQ(heard.ignored, (std::vector<std::string>{"team2", "nowhere"}));
    EXPECT_FALSE(chat->IsListening("team2"));
    chat->Listen({"team2"}, 50);
    chat->StopListening(std::nullopt);
    EXPECT_EQ(heard.ignored, (std::vector<std::string>{"team1", "team2"}));
    EXPECT_FALSE(chat->IsListening("team1"));
    EXPECT_EQ(chat->HistoryOf("team1"), nullptr);
    Step(3);
    EXPECT_TRUE(heard.deliveries.empty());
    EXPECT_EQ(RecordingStore::Local().listenerCount(), 0);

    // Without a signed-in user nothing happens and nothing is reported.
    heard.log.clear();
    sdk::LocalCloudAuth::Shared().SignOut();
    chat->Listen({"team1"}, 50);
    EXPECT_FALSE(chat->IsListening("team1"));
    EXPECT_EQ(store->listens.size(), 3u);
    EXPECT_TRUE(heard.log.empty());
    chat->Disconnect();
    EXPECT_EQ(heard.log, (std::vector<std::string>{"state 12", "disconnected"}));
}

TEST_F(ChatTest, ASentMessageArrivesFirstWithoutItsTimesThenWithThem) {
    RecordingStore::Local().SetLocalEcho(true);
    chat->Listen({"team1"}, 50);
    Step(3);
    ChatMessage m;
    m.Channel = "team1";
    m.Message = "hello";
    chat->SendPublicMessage(m, 86400);
    EXPECT_EQ(m.Sender, "ann");
    EXPECT_EQ(m.createdAt(), Utils::CurrentFirestoreTimestamp());
    EXPECT_EQ(m.updatedAt(), Utils::CurrentFirestoreTimestamp());
    EXPECT_EQ(m.Ttl, kT + 86400);
    Step(4);
    // Empty channel first, then the pending write, then the committed one.
    ASSERT_EQ(heard.deliveries.size(), 3u);
    ASSERT_EQ(heard.deliveries[1].second.size(), 1u);
    EXPECT_TRUE(heard.deliveries[1].second[0]->createdAt() == Ts(0));
    ASSERT_EQ(heard.deliveries[2].second.size(), 1u);
    auto sent = heard.deliveries[2].second[0];
    EXPECT_EQ(sent->message(), "hello");
    EXPECT_EQ(sent->sender(), "ann");
    EXPECT_GE(Utils::FromDocumentValue(sent->createdAt())->seconds, kT);

    // An edit comes back through the query and replaces its copy.
    auto* mine = dynamic_cast<ChatMessage*>(sent.get());
    mine->Message = "hello again";
    chat->UpdatePublicMessage(mine);
    StepSeconds(1.5);
    const auto kept = chat->HistoryOf("team1")->MessageArray();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->message(), "hello again");
}

TEST_F(ChatTest, TheServerKeepsEachTeamToItsChannelAndEachMessageToItsSender) {
    chat->Listen({"team2"}, 50);  // not ann's team: the server refuses the query
    Put("x", "team2", Ts(kT), Ts(kT));
    Step(3);
    EXPECT_TRUE(heard.deliveries.empty());

    ChatMessage other;
    other.Channel = "team2";
    other.Message = "hi";
    chat->SendPublicMessage(other, 86400);
    ChatMessage far;
    far.Channel = "team1";
    chat->SendPublicMessage(far, 604800 * 2);
    Step(3);
    EXPECT_EQ(RecordingStore::Local().ReadAll("UserChat").size(), 1u);

    Put("b1", "team1", Ts(kT), Ts(kT));  // bob's message
    ChatMessage theirs;
    theirs.Id = "b1";
    theirs.Channel = "team1";
    theirs.Sender = "bob";
    theirs.Message = "rewritten";
    chat->UpdatePublicMessage(&theirs);
    Step(3);
    EXPECT_EQ((*RecordingStore::Local().Read("UserChat", "b1"))["message"], "b1");
}

TEST_F(ChatTest, APlayerWhoLeavesTheTeamHearsNoMoreOfItsChannel) {
    chat->Listen({"team1"}, 50);
    Step(3);
    ASSERT_EQ(heard.deliveries.size(), 1u);
    ASSERT_TRUE(RecordingStore::Local().Write("User", "ann", {{"guild", "team9"}}));
    Put("after", "team1", Ts(kT + 1), Ts(kT + 1));
    Step(3);
    EXPECT_EQ(heard.deliveries.size(), 1u);
    EXPECT_EQ(RecordingStore::Local().listenerCount(), 0);
}

TEST_F(ChatTest, ASignOutEndsEveryChannelsDeliveries) {
    chat->Listen({"team1"}, 50);
    Step(3);
    heard.deliveries.clear();
    Put("late", "team1", Ts(kT + 1), Ts(kT + 1));  // its delivery is on its way
    LoginManager::SignOut();
    Step(4);
    EXPECT_TRUE(heard.deliveries.empty());
    EXPECT_EQ(heard.ignored, std::vector<std::string>{"team1"});
    EXPECT_EQ(RecordingStore::Local().listenerCount(), 0);
}

TEST_F(ChatTest, TheManagerKeepsItsFirstBackend) {
    auto* manager = engine::GameObject::Create("Chat")->AddComponent<ChatManager>();
    manager->AddListener(&heard);  // no backend yet: nothing to set
    manager->Initialize<ChatMessage>();
    IChat* first = manager->Client();
    ASSERT_NE(dynamic_cast<FirestoreChat<ChatMessage>*>(first), nullptr);
    manager->Initialize<TeamMessage>();
    EXPECT_EQ(manager->Client(), first);
    manager->AddListener(&heard);
    EXPECT_EQ(first->Listener(), &heard);
    first->Listen({"team1"}, 50);
    engine::GameObject::Destroy(&manager->gameObject());
    Step(1);
    EXPECT_EQ(heard.log.back(), "disconnected");
    EXPECT_EQ(RecordingStore::Local().listenerCount(), 0);

    auto* photon = engine::GameObject::Create("Photon")->AddComponent<ChatManager>();
    photon->_chatType = ChatType::Photon;
    photon->Initialize<ChatMessage>();
    ASSERT_NE(photon->Client(), nullptr);
    EXPECT_FALSE(photon->Client()->IsListening("team1"));
    EXPECT_FALSE(photon->Client()->IsConnected());

    auto* none = engine::GameObject::Create("None")->AddComponent<ChatManager>();
    none->_chatType = static_cast<ChatType>(7);
    none->Initialize<ChatMessage>();
    EXPECT_EQ(none->Client(), nullptr);
    none->ClearHistory({"team1"});
}

}  // namespace
