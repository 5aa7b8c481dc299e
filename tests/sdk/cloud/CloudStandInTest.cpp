/*
 * Exercises the local cloud services: documents and queries, accounts, callable functions and the
 * dependency check. Client calls such as Merge, Query or SignInWithCredential answer through a
 * callback on a later frame, so tests capture locals by reference, step two frames and then look.
 * Write, Read and ReadAll return at once and serve to set up and inspect documents. CloudControl
 * is shared by the services: it makes the next calls of a kind fail, counts calls and shifts the
 * server clock. Several tests restart the engine to see what the data folder kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudApp.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using sdk::QueryStep;
using sdk::WhereOp;
namespace document = sdk::document;

class CloudStandInTest : public testing_support::EngineFixture {
protected:
    // The collections these cases use have no rule of the backend: opened to every client here,
    // since a collection without a rule is closed.
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* c : {"Notes", "Board", "C"})
            store().SetRule(c, {[](const sdk::DocumentAccess&) -> std::optional<std::string> {
                                    return std::nullopt;
                                },
                                nullptr});
    }
    sdk::LocalDocumentStore& store() { return sdk::LocalDocumentStore::Shared(); }
    // Keeps the order of the result, so comparing ids also checks the sorting.
    std::vector<std::string> Ids(const std::vector<sdk::DocumentSnapshot>& docs) {
        std::vector<std::string> ids;
        for (const auto& d : docs) ids.push_back(d.id);
        return ids;
    }
    // Makes a query look synchronous. The callback writes to locals, so the answer must come
    // within the two frames stepped here; without one the expectation fails and a default result
    // is returned.
    sdk::QueryResult RunQuery(const std::string& collection, std::vector<QueryStep> steps) {
        sdk::QueryResult out;
        bool answered = false;
        store().Query(collection, steps, [&](sdk::QueryResult r) {
            out = std::move(r);
            answered = true;
        });
        EXPECT_FALSE(answered) << "answered inside the call";
        Step(2);
        EXPECT_TRUE(answered);
        return out;
    }
};

TEST_F(CloudStandInTest, DocumentsAndTheSignInOutliveARelaunch) {
    ASSERT_TRUE(store().Write("User", "u1", {{"name", "Ann"}, {"blob", json::binary({1, 2, 0})}}));
    sdk::LocalCloudAuth::Shared().SetSignedInUser("u1");
    Restart();
    auto doc = store().Read("User", "u1");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["name"], "Ann");
    // JSON text has no binary type, so the store has to keep the difference between bytes and text
    // itself across the relaunch.
    EXPECT_TRUE((*doc)["blob"].is_binary());
    auto user = sdk::ICloudAuth::Current().CurrentUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->uid, "u1");
}

TEST_F(CloudStandInTest, PlacesThatAreNotDocumentsAreRefused) {
    // A collection path has an odd number of parts, because collections and documents alternate:
    // "a/b" would name a document. "a/../b" has three parts and "a//b/c" four, but each also holds
    // a part that is no name.
    for (const char* collection : {"", "a/b", "..", "a//b/c", "a/../b"}) {
        SCOPED_TRACE(collection);
        EXPECT_FALSE(store().Write(collection, "x", json::object()));
    }
    for (const char* id : {"", ".", "..", "a/b", "a\nb"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(store().Write("User", id, json::object()));
    }
    EXPECT_TRUE(store().Write("LeaderboardHistory/s1/TopItems", "r1", {{"rank", 1}}));
    EXPECT_EQ(store().ReadAll("LeaderboardHistory/s1/TopItems").size(), 1u);
    // A document in a nested collection does not make its parent appear as a document of the outer
    // one.
    EXPECT_TRUE(store().ReadAll("LeaderboardHistory").empty());
}

TEST_F(CloudStandInTest, MergeKeepsOtherFieldsAndResolvesTheMarkers) {
    ASSERT_TRUE(store().Write("Notes", "u", {{"a", 1}, {"m", {{"x", 1}, {"y", 2}}}, {"gone", 3}}));
    // The offset is in seconds and shifts only the server's clock, so the stamp below must be 1000
    // ahead of the engine's own time.
    sdk::CloudControl::Shared().SetServerClockOffset(1000);
    bool ok = false;
    store().Merge("Notes", "u",
                  {{"b", 2},
                   {"m", {{"y", 5}}},
                   {"gone", document::DeleteField()},
                   {"at", document::ServerTimestamp()}},
                  [&](bool o, std::string) { ok = o; });
    Step(2);
    ASSERT_TRUE(ok);
    auto doc = *store().Read("Notes", "u");
    EXPECT_EQ(doc["a"], 1);
    EXPECT_EQ(doc["b"], 2);
    // Maps merge key by key: {x:1, y:2} with {y:5} gives {x:1, y:5}. Replacing the whole map would
    // have lost x.
    EXPECT_EQ(doc["m"], json({{"x", 1}, {"y", 5}}));
    EXPECT_FALSE(doc.contains("gone"));
    int64_t s = 0;
    int32_t n = 0;
    // Must stop the test on failure, since s would still be 0 and the comparison below would mean
    // nothing.
    ASSERT_TRUE(document::ReadTimestamp(doc["at"], s, n));
    // The tolerance of 2 seconds covers the time that passes between the commit and this line.
    EXPECT_NEAR(static_cast<double>(s), engine::DateTime::UtcNow().ToUnixSeconds() + 1000, 2);
}

TEST_F(CloudStandInTest, SetReplacesTheWholeDocumentAndUpdateFieldNeedsOne) {
    ASSERT_TRUE(store().Write("Notes", "u", {{"a", 1}, {"m", {{"x", 1}, {"y", 2}}}}));
    std::vector<std::string> answers;
    // Builds a callback that files its answer under a label. The label is kept as a pointer, which
    // is enough for the string literals passed here.
    auto note = [&answers](const char* what) {
        return [&answers, what](bool ok, std::string error) {
            // Nine characters keep the start of the error code and drop the message: "not-found"
            // fits whole, while "invalid-a" is cut.
            answers.push_back(std::string(what) + (ok ? " ok" : " " + error.substr(0, 9)));
        };
    };
    store().UpdateField("Notes", "u", "m.y", 5, note("nested"));
    store().UpdateField("Notes", "u", "a", document::DeleteField(), note("delete"));
    store().UpdateField("Notes", "none", "a", 1, note("missing"));
    store().UpdateField("Notes", "u", "m..y", 1, note("bad path"));
    // The fault waits for a call of kind Set, so the four updates before it are untouched. It is
    // used up by one call, which is why the later Set succeeds.
    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Set, 1);
    store().Set("Notes", "u", {{"only", true}}, note("faulted"));  // this call alone fails
    EXPECT_TRUE(answers.empty());
    Step(2);
    // Shows all the calls together: y changed inside the map, a removed, and nothing left by the
    // faulted Set.
    EXPECT_EQ(*store().Read("Notes", "u"), json({{"m", {{"x", 1}, {"y", 5}}}}));
    // A refused update must not create the document it was aimed at.
    EXPECT_FALSE(store().Read("Notes", "none"));
    store().Set("Notes", "u", {{"only", true}}, note("set"));
    Step(2);
    EXPECT_EQ(answers,
              (std::vector<std::string>{"nested ok", "delete ok", "missing not-found",
                                        "bad path invalid-a", "faulted internal:", "set ok"}));
    Restart();  // kept in the data folder
    EXPECT_EQ(*store().Read("Notes", "u"), json({{"only", true}}));
}

TEST_F(CloudStandInTest, QueriesFilterOrderAndCut) {
    const json docs[] = {
        {{"value", 5}, {"s", {{"k", "b"}}}},
        {{"value", 9}, {"s", {{"k", "a"}}}},
        {{"value", 7}},
        {{"value", "7"}},  // a text never compares with numbers
        {{"other", 1}},
    };
    // The ids d0 to d4 follow the order of the array, so an expected "d3" is the document whose
    // value is the text "7".
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(store().Write("Board", "d" + std::to_string(i), docs[i]));
    struct Case {
        const char* name;
        std::vector<QueryStep> steps;
        std::vector<std::string> ids;
    };
    // A text sorts above numbers, so descending order puts d3 before d1 with 9. Comparing with a
    // number leaves texts out: above 5 gives only 9 and 7. NotEqual is different, for it keeps the
    // text and drops only documents without the field, here d4. With the page, values from 0 up
    // are 5, 7, 9, and starting after d0 with its 5 leaves d2 and d1.
    const Case cases[] = {
        {"all", {}, {"d0", "d1", "d2", "d3", "d4"}},
        {"top two", {QueryStep::OrderBy("value", true), QueryStep::Limit(2)}, {"d3", "d1"}},
        {"numbers above 5",
         {QueryStep::Where("value", WhereOp::Greater, 5), QueryStep::OrderBy("value", true),
          QueryStep::Limit(2)},
         {"d1", "d2"}},
        {"dotted path", {QueryStep::Where("s.k", WhereOp::Equal, "a")}, {"d1"}},
        {"missing field left out",
         {QueryStep::Where("value", WhereOp::NotEqual, 5)},
         {"d1", "d2", "d3"}},
        {"ascending with a page",
         {QueryStep::Where("value", WhereOp::GreaterOrEqual, 0), QueryStep::OrderBy("value"),
          QueryStep::StartAfter({"Board", "d0", docs[0]})},
         {"d2", "d1"}},
        {"two wheres",
         {QueryStep::Where("value", WhereOp::Less, 9),
          QueryStep::Where("s.k", WhereOp::Equal, "b")},
         {"d0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = RunQuery("Board", c.steps);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(Ids(r.documents), c.ids);
    }
}

TEST_F(CloudStandInTest, OrderTiesBreakByIdAndTimestampsCompare) {
    // "b" is written before "a" with the same time, so getting "a" first proves that the tie is
    // broken by id and not by the order of writing.
    ASSERT_TRUE(store().Write("C", "b", {{"t", document::Timestamp(10, 5)}}));
    ASSERT_TRUE(store().Write("C", "a", {{"t", document::Timestamp(10, 5)}}));
    ASSERT_TRUE(store().Write("C", "c", {{"t", document::Timestamp(10, 6)}}));
    auto r = RunQuery("C", {QueryStep::OrderBy("t")});
    EXPECT_EQ(Ids(r.documents), (std::vector<std::string>{"a", "b", "c"}));
    // The times differ only in their second part, 5 against 6, so that part has to be compared
    // too.
    r = RunQuery("C", {QueryStep::Where("t", WhereOp::Greater, document::Timestamp(10, 5))});
    EXPECT_EQ(Ids(r.documents), (std::vector<std::string>{"c"}));
}

TEST_F(CloudStandInTest, AddDeleteAndFaultsOnDemand) {
    std::string id;
    store().Add("Notes", {{"uid", "u"}}, [&](bool ok, std::string, std::string newId) {
        if (ok) id = newId;
    });
    Step(2);
    ASSERT_EQ(id.size(), 20u);
    EXPECT_TRUE(store().Read("Notes", id));

    // The fault hits the first of the two deletes below. That one leaves the document in place,
    // and the second removes it.
    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Delete, 1);
    std::vector<bool> results;
    for (int i = 0; i < 2; ++i)
        store().Delete("Notes", id, [&](bool ok, std::string) { results.push_back(ok); });
    Step(2);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_FALSE(store().Read("Notes", id));
    // A faulted call is counted like any other.
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Delete, "Notes"), 2);

    store().SetOffline(true);
    // While offline a query answers with an error; it is neither held back nor left without an
    // answer.
    auto r = RunQuery("Notes", {});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("unavailable"), std::string::npos);
}

TEST_F(CloudStandInTest, ALiveQueryDeliversNextFrameAndAfterEachChangingCommit) {
    std::vector<std::vector<std::string>> deliveries;
    const int reg = store().Listen("Notes", {QueryStep::Where("uid", WhereOp::Equal, "me")},
                                   [&](sdk::QueryResult r) {
                                       // ASSERT_TRUE leaves only this callback and not the test; a
                                       // failed result then shows up below as a delivery that is
                                       // missing.
                                       ASSERT_TRUE(r.ok);
                                       deliveries.push_back(Ids(r.documents));
                                   });
    EXPECT_TRUE(deliveries.empty());
    Step(2);
    ASSERT_EQ(deliveries.size(), 1u);
    // The first delivery comes even when nothing matches, so a listener learns that the result is
    // empty.
    EXPECT_TRUE(deliveries[0].empty());

    ASSERT_TRUE(store().Write("Notes", "m1", {{"uid", "me"}}));
    // Does match the collection but not the filter. Together with the write before it, it causes
    // one delivery, not two.
    ASSERT_TRUE(store().Write("Notes", "x1", {{"uid", "other"}}));  // result unchanged
    Step(2);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[1], std::vector<std::string>{"m1"});
    ASSERT_TRUE(store().Write("Notes", "x2", {{"uid", "other"}}));
    Step(2);
    EXPECT_EQ(deliveries.size(), 2u);

    // From here a write that matches the filter must no longer reach the callback.
    store().StopListening(reg);
    ASSERT_TRUE(store().Write("Notes", "m2", {{"uid", "me"}}));
    Step(2);
    EXPECT_EQ(deliveries.size(), 2u);

    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Listen, 1);
    bool faulted = false;
    store().Listen("Notes", {}, [&](sdk::QueryResult r) { faulted = !r.ok; });
    Step(2);
    EXPECT_TRUE(faulted);
    // The first listener was stopped by hand; the faulted one was taken off by the store itself,
    // after its one failed answer.
    EXPECT_EQ(store().listenerCount(), 0);
}

TEST_F(CloudStandInTest, AccountsSignInLinkAndRefuseACredentialInUse) {
    auto& auth = sdk::LocalCloudAuth::Shared();
    sdk::AuthResult last;
    // Keeps only the latest answer, so each call is followed by its own steps before the next one
    // is made.
    auto keep = [&](sdk::AuthResult r) { last = std::move(r); };
    const sdk::AuthCredential fb{"facebook.com", "fb-1", "secret", ""};

    auth.SignInWithCredential(fb, keep);
    Step(2);
    ASSERT_TRUE(last.ok);
    // Copied, because the next answer overwrites last.
    const std::string fbUid = last.user->uid;

    auth.SignInAnonymously(keep);
    Step(2);
    ASSERT_TRUE(last.ok);
    EXPECT_NE(last.user->uid, fbUid);
    EXPECT_TRUE(last.user->anonymous);
    // This credential already belongs to the first account, so linking it to the anonymous one
    // must fail.
    auth.LinkWithCredential(fb, keep);
    Step(2);
    EXPECT_FALSE(last.ok);
    EXPECT_EQ(last.code, "credential-already-in-use");
    auth.LinkWithCredential({"apple.com", "ap-1", "t", ""}, keep);
    Step(2);
    ASSERT_TRUE(last.ok);
    // One provider only: the refused link left nothing behind, and the anonymous user was still
    // signed in to take the second credential.
    ASSERT_EQ(last.user->providers.size(), 1u);
    EXPECT_EQ(last.user->providers[0].providerId, "apple.com");

    auth.SignInWithCredential(fb, keep);
    Step(2);
    // Signing in again with a known credential finds its account and does not make a new one.
    EXPECT_EQ(auth.CurrentUser()->uid, fbUid);

    const std::string token = auth.MintCustomToken("guest-7");
    auth.SignInWithCustomToken(token, keep);
    Step(2);
    EXPECT_EQ(auth.CurrentUser()->uid, "guest-7");
    auth.SignInWithCustomToken(token, keep);  // used once only
    Step(2);
    // The refused sign-in does not sign anyone out: "guest-7" is still the current user for the
    // calls that follow.
    EXPECT_EQ(last.code, "invalid-custom-token");

    auth.UpdateDisplayName("Ann", keep);
    Step(2);
    EXPECT_EQ(auth.CurrentUser()->displayName, "Ann");
    std::string idToken;
    auth.GetIdToken([&](bool, std::string t) { idToken = t; });
    Step(2);
    EXPECT_EQ(auth.VerifyIdToken(idToken), "guest-7");
    auth.SignOut();
    EXPECT_FALSE(auth.CurrentUser());
    // The token checked out just above, so it is the sign-out that makes it invalid; a refused
    // token gives an empty uid.
    EXPECT_EQ(auth.VerifyIdToken(idToken), "");
}

TEST_F(CloudStandInTest, FunctionsSeeTheSignedInCallerAndAnswerErrors) {
    auto& functions = sdk::LocalCloudFunctions::Shared();
    // The uid comes from the sign-in and not from the data sent along, and it is empty when nobody
    // is signed in.
    functions.Register("whoami", [](const std::string& uid, const nlohmann::ordered_json& data) {
        if (uid.empty()) return sdk::LocalCloudFunctions::Error("unauthenticated", "no caller");
        return sdk::LocalCloudFunctions::Value({{"uid", uid}, {"echo", data}});
    });
    std::vector<sdk::FunctionResult> results;
    auto keep = [&](sdk::FunctionResult r) { results.push_back(std::move(r)); };
    functions.Call("whoami", {{"uid", "forged"}}, keep);
    // Signed in after the first call but before any frame. The first call still answers
    // "unauthenticated", so the caller is fixed when Call is made and not when the function's
    // answer arrives.
    sdk::LocalCloudAuth::Shared().SetSignedInUser("u9");
    functions.Call("whoami", {{"uid", "forged"}}, keep);
    functions.Call("missing", {}, keep);
    // The three calls above are still unanswered, yet only the next one is cancelled: a fault is
    // also taken at the moment of the call.
    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Function, 1, sdk::CloudFault::Cancel);
    functions.Call("whoami", {}, keep);
    EXPECT_TRUE(results.empty());
    Step(2);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].code, "unauthenticated");
    EXPECT_EQ(results[1].value["uid"], "u9");
    EXPECT_EQ(results[2].code, "not-found");
    EXPECT_EQ(results[3].code, "cancelled");
    // The cancelled call counts, while the call to "missing" is counted under its own name.
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Function, "whoami"), 3);
}

TEST_F(CloudStandInTest, TheDependencyCheckFollowsItsScriptAndCanThrow) {
    auto& app = sdk::LocalCloudApp::Shared();
    app.Script({sdk::DependencyStatus::UnavailableOther, sdk::DependencyStatus::Available});
    // The exception comes out of the call itself and not through a callback. It uses up no step of
    // the script, as the first later check still gets UnavailableOther.
    app.ThrowNext(1);
    EXPECT_THROW(app.CheckAndFixDependencies(nullptr), std::runtime_error);
    std::vector<sdk::DependencyStatus> seen;
    // Three checks against a script of two: the one past its end also reports Available.
    for (int i = 0; i < 3; ++i) app.CheckAndFixDependencies([&](auto s) { seen.push_back(s); });
    Step(2);
    EXPECT_EQ(seen, (std::vector<sdk::DependencyStatus>{sdk::DependencyStatus::UnavailableOther,
                                                        sdk::DependencyStatus::Available,
                                                        sdk::DependencyStatus::Available}));
    EXPECT_TRUE(app.HasDefaultApp());
}

}  // namespace
