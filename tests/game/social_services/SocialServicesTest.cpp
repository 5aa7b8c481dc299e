/*
 * Drives the social service components through a scene object and checks what reaches their
 * callbacks, the log and the local cloud doubles. A test usually scripts a double or registers a
 * function first, brings the components up, issues a call, steps frames so that the pending work
 * completes, and then reads the captured answer. The doubles, the log, the clock and the settings
 * asset are shared state outside the tests' own variables, so faults and handlers have to be in
 * place before the call they should affect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/SocialCommon.h"
#include "game/social/services/SocialServicesSettings.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudApp.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

class SocialServicesTest : public testing_support::EngineFixture {
protected:
    // The services' scene object, brought up (or not) by its own start-up.
    void MakeServices(bool autoInit = true) {
        // The collections of these cases have no rule of the backend, which keeps them closed.
        for (const char* c : {"Board", "Notes"})
            sdk::LocalDocumentStore::Shared().SetRule(
                c, {[](const sdk::DocumentAccess&) { return std::optional<std::string>(); }, {}});
        // The components are created first and configured afterwards. This works because start-up
        // reads autoInit in a later frame, so the flag must be set before the first Step.
        auto* go = engine::GameObject::Create("SocialServices");
        firebase = go->AddComponent<FirebaseManager>();
        firebase->autoInit = autoInit;
        firestore = go->AddComponent<FirestoreManager>();
        functions = go->AddComponent<CloudFunctionManager>();
    }
    // ASSERT macros need a void function, and a failure here returns from this helper alone. A
    // test that needs services in another state calls MakeServices itself and steps its own
    // frames.
    void BringUp() {
        MakeServices();
        Step(3);
        ASSERT_TRUE(FirebaseManager::IsInitialized());
    }
    // Counts the lines holding the fragment, so a message logged twice is told apart from one
    // logged once. Both iterators come from separate LogLines() calls, which therefore has to
    // return a reference to one container.
    int LinesWith(const std::string& fragment) const {
        return static_cast<int>(std::count_if(LogLines().begin(), LogLines().end(), [&](auto& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }
    // Null until MakeServices runs, and overwritten by each further call to it, as after a
    // Restart. The fixture does not free them.
    FirebaseManager* firebase = nullptr;
    FirestoreManager* firestore = nullptr;
    CloudFunctionManager* functions = nullptr;
};

TEST_F(SocialServicesTest, StartUpRetriesUntilTheDependenciesResolveAndAnnouncesOnce) {
    // Two scripted failures put success at the third check. With about a minute between checks,
    // they fall near 0, 60 and 120 seconds: still down at 119, up at 121.
    sdk::LocalCloudApp::Shared().Script(
        {sdk::DependencyStatus::UnavailableMissing, sdk::DependencyStatus::UnavailableOther});
    int announced = 0;
    // Added before the services exist, so an early announcement could not slip past the count.
    SocialListener::OnFirebaseInitialized().AddListener([&] { ++announced; });
    MakeServices();
    StepSeconds(119);
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    StepSeconds(2);
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_EQ(LinesWith("Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
    EXPECT_EQ(LinesWith("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    // Longer than one retry interval. A retry loop still running after success would show up as a
    // fourth check or a second announcement.
    StepSeconds(70);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(sdk::LocalCloudApp::Shared().checkCount(), 3);
}

TEST_F(SocialServicesTest, AStartThatThrowsIsLoggedAndRetried) {
    // Here the check itself throws instead of reporting a bad status. The exception has to be
    // caught and logged with its text, and the same one-minute retry must still follow.
    sdk::LocalCloudApp::Shared().ThrowNext(1);
    MakeServices();
    Step(3);
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    EXPECT_TRUE(Logged("FirebaseManager: InitFirebaseApp failed."));
    EXPECT_TRUE(Logged("the dependency check could not start"));
    StepSeconds(61);
    EXPECT_TRUE(FirebaseManager::IsInitialized());
}

TEST_F(SocialServicesTest, WithoutAutoInitNothingStartsAndEveryOperationRefuses) {
    MakeServices(false);
    StepSeconds(5);
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    EXPECT_EQ(sdk::LocalCloudApp::Shared().checkCount(), 0);

    // An empty optional means the callback has not run, which keeps "no answer" apart from
    // "answered with failure".
    std::optional<FirestoreQueryResult> got;
    firestore->GetData("User", "u1", [&](FirestoreQueryResult r) { got = r; });
    ASSERT_TRUE(got);  // inside the call
    EXPECT_FALSE(got->Success);
    EXPECT_TRUE(Logged("FirestoreManager: Please wait to Firebase App initiatlized."));
    // The refusal happens before the cloud is contacted, so no Get is counted.
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Get), 0);

    // Function calls refuse the same way, without a frame passing, and give a fixed text in
    // Exception.
    std::optional<CloudFunctionCallback> answer;
    functions->Call("getRank", std::nullopt, nullptr, [&](CloudFunctionCallback r) { answer = r; });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success);
    EXPECT_EQ(answer->Exception, "Firebase error.");
}

TEST_F(SocialServicesTest, DocumentsAreReadWrittenAndQueriedThroughTheManager) {
    BringUp();
    for (int v : {5, 9, 7}) firestore->CreateData("Board", {{"value", v}, {"keep", true}}, nullptr);
    Step(3);
    std::optional<FirestoreQueryResult> got;
    auto keep = [&](FirestoreQueryResult r) { got = std::move(r); };
    // The unknown method name in the middle is passed over without failing the query. From 5, 9
    // and 7, descending order gives 9, 7, 5 and the limit keeps 9 and 7.
    firestore->QueryData("Board",
                         {{FirestoreQueryMethod::ORDER_DESCENDING, "value", {}},
                          {"orderByNothing", "value", {}},
                          {FirestoreQueryMethod::LIMIT, 2, {}}},
                         keep);
    EXPECT_FALSE(got);
    Step(3);
    ASSERT_TRUE(got && got->Success && got->Query);
    std::vector<int> values;
    for (const auto& d : *got->Query) values.push_back(d.data["value"].get<int>());
    EXPECT_EQ(values, (std::vector<int>{9, 7}));
    // CreateData was given no id, so the id is taken from the query result. The first entry is the
    // document with value 9, which the later steps rely on.
    const std::string id = got->Query->front().id;

    got.reset();
    // An update merges: only x is sent, and value and keep must still be there when the document
    // is read back.
    firestore->UpdateData("Board", id, {{"x", 1}}, keep);
    Step(3);
    ASSERT_TRUE(got && got->Success && got->DocReference);
    EXPECT_EQ(got->DocReference->id, id);
    firestore->GetData(std::optional<DocumentReference>(DocumentReference{"Board", id}), keep);
    Step(3);
    ASSERT_TRUE(got->DocSnapshot);
    EXPECT_EQ(got->DocSnapshot->data, json({{"value", 9}, {"keep", true}, {"x", 1}}));

    got.reset();
    // A document that does not exist is a successful read with no snapshot, so callers have to
    // check DocSnapshot as well as Success.
    firestore->GetData("Board", "missing", keep);
    Step(3);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->Success);
    EXPECT_FALSE(got->DocSnapshot);

    got.reset();
    // The explicit optional picks the overload taking a reference. Unlike a missing document, an
    // absent reference is a failure.
    firestore->GetData(std::optional<DocumentReference>(), keep);  // a reference of no value
    Step(1);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->Success);

    // A null callback is accepted, so the deletion is confirmed by reading the store directly.
    firestore->DeleteData("Board", id, nullptr);
    Step(3);
    EXPECT_FALSE(sdk::LocalDocumentStore::Shared().Read("Board", id));
}

TEST_F(SocialServicesTest, AFailedTaskIsLoggedWithItsRoutineAndAnswersFailure) {
    BringUp();
    // The fault hits one Query call only. Its code and message end up in the log line behind the
    // routine's name, while the caller just sees Success false and no Query.
    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Query, 1, sdk::CloudFault::Fail, "boom");
    std::optional<FirestoreQueryResult> got;
    firestore->QueryData("Board", {}, [&](FirestoreQueryResult r) { got = r; });
    Step(3);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->Success);
    EXPECT_FALSE(got->Query);
    EXPECT_TRUE(Logged("OnQueryData encountered an error: internal: boom"));
}

TEST_F(SocialServicesTest, ALiveQueryDeliversEveryNewResult) {
    BringUp();
    std::vector<size_t> sizes;
    // The listener first delivers the current result, which is empty, and then the result after
    // each change: sizes 0 and 1.
    auto reg = firestore->ListenData(
        "Notes", {{FirestoreQueryMethod::EQUAL, {"uid", "me"}, {}}},
        [&](std::vector<sdk::DocumentSnapshot> d) { sizes.push_back(d.size()); });
    Step(3);
    firestore->CreateData("Notes", {{"uid", "me"}}, nullptr);
    Step(4);
    // The second note also matches the filter, so without Stop a size of 2 would follow.
    reg.Stop();
    firestore->CreateData("Notes", {{"uid", "me"}}, nullptr);
    Step(4);
    EXPECT_EQ(sizes, (std::vector<size_t>{0, 1}));
}

TEST_F(SocialServicesTest, IdenticalCallsWithinASecondAreRefused) {
    BringUp();
    int calls = 0;
    sdk::LocalCloudFunctions::Shared().Register(
        "getRank", [&](const std::string&, const ordered_json&) {
            ++calls;
            return sdk::LocalCloudFunctions::Value({{"rank", 3}});
        });
    // The null uid is left out of the call key, so these parameters and the two-field version
    // below both give getRank#board#false. The second call is refused at once, while the first is
    // still pending, hence exactly one answer before any Step.
    const ordered_json params = {{"id", "board"}, {"filter", false}, {"uid", nullptr}};
    std::vector<CloudFunctionCallback> answers;
    auto keep = [&](CloudFunctionCallback r) { answers.push_back(r); };
    functions->Call("getRank", params, nullptr, keep);
    functions->Call("getRank", ordered_json{{"id", "board"}, {"filter", false}}, nullptr, keep);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Success);
    EXPECT_EQ(answers[0].Exception, "Function error.");
    EXPECT_TRUE(Logged("getRank: call too fast (Limit 1s)."));
    functions->Call("getRank", ordered_json{{"id", "other"}}, nullptr, keep);  // another key
    Step(3);
    EXPECT_EQ(calls, 2);

    // The window runs on real time, so a paused game frees the key too.
    engine::Time::SetTimeScale(0);
    // Just past the one-second limit. The same key is then accepted again, and the call completes
    // although the time scale is 0.
    StepSeconds(1.05);
    answers.clear();
    functions->Call("getRank", params, nullptr, keep);
    Step(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success);
    EXPECT_EQ((*answers[0].Result)["rank"], 3);
    engine::Time::SetTimeScale(1);
}

TEST_F(SocialServicesTest, CallKeysSkipAbsentValuesAndFollowTheMapOrder) {
    EXPECT_EQ(CachingManager::GetCachingKey("getRank", std::nullopt), "getRank");
    // Keys join the name and the parameter values with '#', without the parameter names.
    // ordered_json keeps insertion order, so the same pairs written in another order make another
    // key, with its own cache entry and call limit.
    EXPECT_EQ(CachingManager::GetCachingKey(
                  "getRank", ordered_json{{"id", "b"}, {"filter", true}, {"uid", nullptr}}),
              "getRank#b#true");
    EXPECT_EQ(CachingManager::GetCachingKey("getRank", ordered_json{{"filter", true}, {"id", "b"}}),
              "getRank#true#b");
}

TEST_F(SocialServicesTest, ACachedResultIsTheSavedObjectUntilItsTimeRunsOut) {
    BringUp();
    int calls = 0;
    sdk::LocalCloudFunctions::Shared().Register(
        "getTopRanks", [&](const std::string&, const ordered_json&) {
            ++calls;
            return sdk::LocalCloudFunctions::Value({{"n", calls}});
        });
    const engine::DateTime t0 = engine::DateTime::FromUnixSeconds(1800000000);
    SetNow(t0);
    auto cache = std::make_shared<CachingManager>();
    std::vector<CloudFunctionCallback> answers;
    auto keep = [&](CloudFunctionCallback r) { answers.push_back(r); };
    functions->Call("getTopRanks", std::nullopt, cache, keep);
    Step(3);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(cache->InCaching("getTopRanks"));
    // Read from the entry instead of taken from t0, so the limits below are exact whatever the
    // clock did during the stepped frames.
    const int64_t savedAt = cache->Data->at("getTopRanks").Time;

    // The window includes its last second: an entry is served at 60 seconds of age and gone at 61.
    // The served answer arrives without a Step and shares the saved object, so the pointers are
    // equal.
    SetNow(engine::DateTime::FromUnixSeconds(savedAt + 60));
    functions->Call("getTopRanks", std::nullopt, cache, keep);  // inside the window: still served
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].Result.get(), answers[0].Result.get());

    SetNow(engine::DateTime::FromUnixSeconds(savedAt + 61));
    EXPECT_FALSE(cache->InCaching("getTopRanks"));
    // Gets past the one-second limit on identical calls, which would otherwise refuse this one
    // instead of letting it refresh the entry.
    StepSeconds(1.1);
    functions->Call("getTopRanks", std::nullopt, cache, keep);
    Step(3);
    EXPECT_EQ(calls, 2);

    // Clear with an argument removes the matching group. The key with leading blanks goes too, so
    // the match is not a plain starts-with on the raw key. Of four entries, two remain.
    cache->Save("GUILD_GET_INFO#g1", std::make_shared<const ordered_json>(1));
    cache->Save("  GUILD_LOAD_LIST", std::make_shared<const ordered_json>(2));
    cache->Save("LEADERBOARD_GET_INFO#b", std::make_shared<const ordered_json>(3));
    cache->Clear("GUILD");
    EXPECT_EQ(cache->Data->size(), 2u);  // getTopRanks and the leaderboard entry
    EXPECT_TRUE(cache->InCaching("LEADERBOARD_GET_INFO#b"));
    cache->Clear();
    EXPECT_TRUE(cache->Data->empty());

    // With IsCaching off the call still reaches the function, but nothing is saved and Data stays
    // null. Code reading Data has to allow for that.
    auto off = std::make_shared<CachingManager>();
    off->IsCaching = false;
    StepSeconds(1.1);
    functions->Call("getTopRanks", std::nullopt, off, nullptr);
    Step(3);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(off->Data);
}

TEST_F(SocialServicesTest, AFailedFunctionPassesItsMessageAndIsNotCached) {
    BringUp();
    sdk::LocalCloudFunctions::Shared().Register(
        "leaveGuild", [](const std::string&, const ordered_json&) {
            // Only the message reaches Exception; the code does not. A failure saves nothing, so
            // the unused cache still has a null Data.
            return sdk::LocalCloudFunctions::Error("failed-precondition", "not in a guild");
        });
    auto cache = std::make_shared<CachingManager>();
    std::optional<CloudFunctionCallback> answer;
    functions->Call("leaveGuild", std::nullopt, cache,
                    [&](CloudFunctionCallback r) { answer = r; });
    Step(3);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success);
    EXPECT_EQ(answer->Exception, "not in a guild");
    EXPECT_FALSE(cache->Data);
}

TEST_F(SocialServicesTest, SignInTypesParseByExactNameOrNumber) {
    struct Case {
        const char* text;
        std::optional<SignInType> type;
    };
    // Names are case-sensitive, and numbers must belong to a defined value: "2" gives Facebook,
    // while "7" and "-1" give nothing, as does an empty text.
    const Case cases[] = {{"Facebook", SignInType::Facebook},
                          {"2", SignInType::Facebook},
                          {"0", SignInType::Anonymous},
                          {"GameCenter", SignInType::GameCenter},
                          {"facebook", std::nullopt},
                          {"7", std::nullopt},
                          {"", std::nullopt},
                          {"-1", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = SignInConst::ConvertToSignInType(c.text);
        EXPECT_EQ(r.success, c.type.has_value());
        EXPECT_EQ(r.data, c.type);
    }
    // Guest has a user key but no provider key, so a lookup in the provider map must allow for a
    // missing entry.
    EXPECT_EQ(SignInConst::SignInUserKeys().at(SignInType::Guest), "guestUserId");
    EXPECT_FALSE(SignInConst::SignInProviderKeys().contains(SignInType::Guest));
}

TEST_F(SocialServicesTest, TimestampsDropTheirNanoseconds) {
    // The fraction is cut off, not rounded: 999999999 nanoseconds do not lift the result to the
    // next second.
    EXPECT_EQ(Utils::ConvertFirestoreTimestampTo({1700000000, 999999999}), 1700000000);
    EXPECT_EQ(Utils::ConvertFirestoreTimestampTo(Utils::ConvertToFirestoreTimestamp(42)), 42);
    // The document value form, in contrast, keeps the nanoseconds through the round trip.
    auto back = Utils::FromDocumentValue(Utils::ToDocumentValue({5, 7}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nanoseconds, 7);
}

TEST_F(SocialServicesTest, TheShippedCoreSettingHoldsNoSecretsAndLogsErrorsOnly) {
    auto* core = SocialServicesScriptable::I();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->AccessToken.empty());
    EXPECT_TRUE(core->CredentialFilePath.empty());
    EXPECT_TRUE(core->ProjectId.empty());
    EXPECT_TRUE(core->AllProjects.empty());
    EXPECT_FALSE(core->EnableInfoLog);
    EXPECT_TRUE(core->EnableErrorLog);
    ClearLog();
    Logger::Log("info line");
    Logger::LogWarning("warning line");
    Logger::LogFormat("format {0} {1}", 1, "x");
    Logger::LogError("error line");
    // Compares the whole log, which proves that the plain, warning and formatted lines were
    // dropped while EnableInfoLog is off.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"error line"});
    // Changes the loaded setting in place. The logger looks at the flag on each call, so the next
    // line already gets through; a placeholder may also be used twice.
    core->EnableInfoLog = true;
    Logger::LogFormat("format {0} {1} {0}", 1, "x");
    EXPECT_TRUE(Logged("format 1 x 1"));

    SetNow(engine::DateTime::FromUnixSeconds(1800000000));
    // 125 seconds are 2 times 60 plus 5, shown as "2m 5s".
    core->AccessTokenExpiredTime = 1800000000 + 125;
    EXPECT_EQ(core->AccessTokenExpiredIn(), "2m 5s");
    // An expiry equal to the current time already counts as expired, and the remaining time
    // becomes "...".
    core->AccessTokenExpiredTime = 1800000000;
    EXPECT_TRUE(core->AcessTokenHasExpired());
    EXPECT_EQ(core->AccessTokenExpiredIn(), "...");
}

TEST_F(SocialServicesTest, WithoutTheCoreSettingNothingIsLogged) {
    const auto empty = dataFolder / "no-assets";
    std::filesystem::create_directories(empty);
    // An empty resource root means the setting cannot be found. The logger must cope with a null
    // setting and then drops errors too, though they pass with the shipped one.
    engine::Resources::SetRoot(empty);
    ClearLog();
    EXPECT_FALSE(EditorAssets::HasSetting("SocialServices", "CoreSetting"));
    EXPECT_EQ(SocialServicesScriptable::I(), nullptr);
    Logger::LogError("error line");
    Logger::Log("info line");
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SocialServicesTest, DisplayNameChangesNeedASignedInUser) {
    BringUp();
    int called = 0;
    // Without a user the callback is not run at all, not even with false. The log line is the only
    // sign, so callers cannot wait for an answer here.
    firebase->ChangeDisplayName("Ann", [&](bool) { ++called; });
    Step(3);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(Logged("User not logged in."));
}

TEST_F(SocialServicesTest, PersistenceAnswersOfflineReadsFromWhatTheDeviceRead) {
    // Each engine has its own stand-in: reach the current one.
    auto store = []() -> sdk::LocalDocumentStore& { return sdk::LocalDocumentStore::Shared(); };
    // Written before the first Restart and read after it, so the documents have to outlive the
    // engine that stored them.
    store().Write("Board", "a", {{"value", 1}});
    store().Write("Board", "b", {{"value", 2}});
    struct Case {
        bool persistence;
        bool answered;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.persistence);
        Restart();
        MakeServices();
        // Must come before the first Step, because start-up hands the value to the store, as the
        // check on persistence() shows.
        firestore->Persistence = c.persistence;  // as the scene sets it
        Step(3);
        ASSERT_TRUE(FirebaseManager::IsInitialized());
        EXPECT_EQ(store().persistence(), c.persistence);
        std::optional<FirestoreQueryResult> got;
        auto keep = [&](FirestoreQueryResult r) { got = std::move(r); };
        // This online read is what puts "a" on the device when persistence is on; the offline
        // reads below depend on it.
        firestore->GetData("Board", "a", keep);
        Step(3);
        ASSERT_TRUE(got && got->Success && got->DocSnapshot);

        store().SetOffline(true);
        got.reset();
        firestore->GetData("Board", "a", keep);
        Step(3);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->Success, c.answered);
        if (c.answered) {
            ASSERT_TRUE(got->DocSnapshot);
            EXPECT_EQ(got->DocSnapshot->data["value"], 1);
        }
        // Only what was read is on the device: the query finds "a" alone.
        got.reset();
        firestore->QueryData("Board", {}, keep);
        Step(3);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->Success, c.answered);
        if (c.answered) {
            ASSERT_TRUE(got->Query);
            ASSERT_EQ(got->Query->size(), 1u);
            EXPECT_EQ(got->Query->front().id, "a");
        }
        got.reset();
        // "b" is in the store but was not read in this round, so offline it fails in both cases.
        // It is not reported as a successful read without a snapshot, as a missing document is
        // online.
        firestore->GetData("Board", "b", keep);
        Step(3);
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->Success);
        store().SetOffline(false);
    }
}

}  // namespace
