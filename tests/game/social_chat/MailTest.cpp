/*
 * Runs the mail service against a local document store and a local sign-in, with the clock fixed
 * and time advanced by stepping. Listener callbacks append to two records, one of start and stop
 * events and one of the mail ids in each reload, and the tests compare these with what they wrote.
 * Results from the store are checked after stepping, while some refusals and the start and stop
 * events are expected before any step. One test skips the mail service and puts requests to the
 * store directly, to check its access rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/MailManager.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"
#include "support/level/SocialRig.h"

namespace {

using nlohmann::json;

// Fixed current time in Unix seconds; creation and expiry times in the tests are offsets from it.
constexpr int64_t kT = 1800000000;

// Signs in "ann" once the services have been created and stepped, so the tests act as her unless
// they sign out. The callbacks capture the fixture and write into its records.
class MailTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetNow(engine::DateTime::FromUnixSeconds(kT));
        services = testing_support::CreateSocialServices();
        Step(3);
        sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
        mail = MailManager::instance();
        MailListener::OnListening().AddListener([this](bool, const std::optional<std::string>&,
                                                       auto) { events.push_back("listening"); });
        MailListener::OnStopListening().AddListener(
            [this](bool, const std::optional<std::string>&, auto) { events.push_back("stopped"); });
        MailListener::OnReloaded().AddListener(
            [this](bool faulted, const std::optional<std::string>&,
                   const std::vector<sdk::DocumentSnapshot>* mails) {
                // A failed ASSERT in here leaves only this callback, so the reload goes unrecorded
                // and the test body runs on.
                ASSERT_FALSE(faulted);
                ASSERT_NE(mails, nullptr);
                std::vector<std::string> ids;
                for (const auto& m : *mails) ids.push_back(m.id);
                reloads.push_back(ids);
            });
    }
    // Writes straight into the store as test setup. The access rules don't apply on this path:
    // mails from "bob" are stored while "ann" is signed in, which an Add would refuse.
    void Inbox(const std::string& id, const std::string& uid, int64_t created) {
        ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(
            "UserMail", id,
            {{"uid", uid},
             {"sender", "bob"},
             {"createdAt", Utils::ToDocumentValue({created, 0})}}));
    }
    engine::GameObject* services = nullptr;
    MailManager* mail = nullptr;
    std::vector<std::string> events;
    std::vector<std::vector<std::string>> reloads;
};

TEST_F(MailTest, TheInboxHoldsTheNewestMailsUpToItsLimit) {
    ASSERT_NE(mail, nullptr);
    // Creation times rise with the index, from kT - 100 for m0 to kT - 89 for m11. With a limit of
    // 10, newest first, the inbox runs from m11 to m2.
    for (int i = 0; i < 12; ++i) Inbox("m" + std::to_string(i), "ann", kT - 100 + i);
    // Newer than all of ann's mails, so it would head the list if the query didn't filter by
    // recipient.
    Inbox("bobs", "bob", kT);
    mail->Listen(10);
    Step(3);
    ASSERT_EQ(reloads.size(), 1u);
    ASSERT_EQ(reloads[0].size(), 10u);
    EXPECT_EQ(reloads[0].front(), "m11");
    EXPECT_EQ(reloads[0].back(), "m2");

    // A mail taken elsewhere leaves the next result.
    ASSERT_TRUE(mail->IsListening());
    bool deleted = false;
    mail->Delete("m11", [&](FirestoreQueryResult r) { deleted = r.Success; });
    // The running query delivers again without another Listen. Removing m11 frees a place, so the
    // window slides to m10 through m1.
    Step(4);
    EXPECT_TRUE(deleted);
    ASSERT_EQ(reloads.size(), 2u);
    EXPECT_EQ(reloads[1].front(), "m10");
    EXPECT_EQ(reloads[1].back(), "m1");
}

TEST_F(MailTest, ListeningAgainRestartsTheOneQuery) {
    // Stopping with no query running raises no event.
    mail->StopListening();
    EXPECT_TRUE(events.empty());
    mail->Listen(10);
    mail->Listen(10);
    // The second call ends the first query before starting its own, and the listener count of one
    // shows that the old query is gone from the store.
    EXPECT_EQ(events, (std::vector<std::string>{"listening", "stopped", "listening"}));
    EXPECT_EQ(sdk::LocalDocumentStore::Shared().listenerCount(), 1);
    Step(3);
    EXPECT_EQ(reloads.size(), 1u);

    // Without a signed-in user the running query stays.
    sdk::LocalCloudAuth::Shared().SignOut();
    events.clear();
    // The sign-out went straight to the auth object, not through LoginManager, so the query is
    // still running. Listen has to check for a user before it stops anything, or a "stopped" event
    // would appear here.
    mail->Listen(10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(mail->IsListening());
}

TEST_F(MailTest, SendStampsTheMailAndWritesOnlyWithARecipient) {
    MailMessage lost;
    FirestoreQueryResult answer;
    // Starts as true so that a false afterwards proves the callback ran, here before any step.
    answer.Success = true;
    mail->Send(lost, 0, [&](FirestoreQueryResult r) { answer = r; });
    EXPECT_FALSE(answer.Success);
    // The sender and both times are filled in on the caller's own object, even though the send is
    // refused.
    EXPECT_EQ(lost.sender(), "ann");
    EXPECT_EQ(lost.createdAt(), Utils::CurrentFirestoreTimestamp());
    EXPECT_EQ(lost.ttl().seconds, kT);  // expireTime 0: expires as it is sent
    // Gives a delayed write time to reach the store, so that the count of zero means something.
    Step(3);
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Add, "UserMail"), 0);

    MailMessage gift;
    gift.uid("bob");
    mail->Send(gift, 7 * 86400.0, [&](FirestoreQueryResult r) { answer = r; });
    Step(3);
    ASSERT_TRUE(answer.Success);
    ASSERT_TRUE(answer.DocReference);
    const json stored =
        *sdk::LocalDocumentStore::Shared().Read("UserMail", answer.DocReference->id);
    EXPECT_EQ(stored["uid"], "bob");
    EXPECT_EQ(stored["sender"], "ann");
    EXPECT_TRUE(Utils::FromDocumentValue(stored["createdAt"]));
    // The expiry is the creation time plus the given seconds: 1800000000 + 604800 = 1800604800.
    EXPECT_EQ(Utils::FromDocumentValue(stored["ttl"])->seconds, kT + 7 * 86400);

    // Only bob takes it out of his inbox.
    mail->Delete(answer.DocReference->id, [&](FirestoreQueryResult r) { answer = r; });
    Step(3);
    // Having sent the mail gives ann no right to delete it. The earlier send left Success true, so
    // false can only come from this call.
    EXPECT_FALSE(answer.Success);
    answer.Success = true;
    mail->Delete("", [&](FirestoreQueryResult r) { answer = r; });
    // An empty id is refused at once, without a step.
    EXPECT_FALSE(answer.Success);
}

TEST_F(MailTest, TheServerRefusesForeignInboxesAndForgedSenders) {
    struct Case {
        const char* what;
        std::function<void(sdk::IDocumentStore::Done)> call;
        bool allowed;
    };
    auto& store = sdk::LocalDocumentStore::Shared();
    Inbox("bobs", "bob", kT);
    Inbox("mine", "ann", kT);
    auto add = [&](json fields) {
        // The fields are copied because the request runs later, from the loop, after this helper
        // has returned.
        return [&store, fields](sdk::IDocumentStore::Done done) {
            store.Add("UserMail", fields,
                      [done](bool ok, std::string e, std::string) { done(ok, e); });
        };
    };
    auto list = [&](const char* uid) {
        return [&store, uid](sdk::IDocumentStore::Done done) {
            store.Query("UserMail", {sdk::QueryStep::Where("uid", sdk::WhereOp::Equal, uid)},
                        [done](sdk::QueryResult r) { done(r.ok, r.error); });
        };
    };
    // The cases share one store and run in order. Deleting "mine" comes last because the rewrite
    // case before it needs that mail to exist.
    const Case cases[] = {
        {"a mail from the caller", add({{"uid", "bob"}, {"sender", "ann"}}), true},
        {"a forged sender", add({{"uid", "bob"}, {"sender", "bob"}}), false},
        {"no recipient", add({{"sender", "ann"}}), false},
        {"the own inbox", list("ann"), true},
        {"another inbox", list("bob"), false},
        {"every inbox",
         [&store](sdk::IDocumentStore::Done done) {
             // A query without a recipient filter is refused as a whole, not cut down to the
             // caller's own mails.
             store.Query("UserMail", {}, [done](sdk::QueryResult r) { done(r.ok, r.error); });
         },
         false},
        {"a rewrite of the own mail",
         [&store](sdk::IDocumentStore::Done done) {
             store.Merge("UserMail", "mine", {{"sender", "ann"}}, done);
         },
         false},
        {"deleting another's mail",
         [&store](sdk::IDocumentStore::Done done) { store.Delete("UserMail", "bobs", done); },
         false},
        {"deleting the own mail",
         [&store](sdk::IDocumentStore::Done done) { store.Delete("UserMail", "mine", done); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty until the callback runs, which keeps a request that never answers apart from one
        // that is refused.
        std::optional<bool> ok;
        std::string error;
        c.call([&](bool o, std::string e) {
            ok = o;
            error = e;
        });
        Step(2);
        ASSERT_TRUE(ok);
        EXPECT_EQ(*ok, c.allowed) << error;
        if (!c.allowed) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix and lets the rest of the message vary.
            EXPECT_EQ(error.rfind("permission-denied", 0), 0u) << error;
        }
    }
}

TEST_F(MailTest, ASignOutStopsTheInbox) {
    mail->Listen(10);
    Step(3);
    reloads.clear();
    // Written while the query is still running but not yet delivered, since no step follows before
    // the sign-out. It must not arrive afterwards.
    Inbox("late", "ann", kT);
    LoginManager::SignOut();
    Step(4);
    EXPECT_TRUE(reloads.empty());
    EXPECT_FALSE(mail->IsListening());
    EXPECT_EQ(events.back(), "stopped");

    ClearLog();
    services->GetComponent<FirebaseManager>()->OnAddMailManager();
    // The services already hold a mail manager, so asking for one again must not add a second.
    EXPECT_EQ(services->GetComponents<MailManager>().size(), 1u);
}

}  // namespace
