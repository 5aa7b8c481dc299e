#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/ProviderLogins.h"
#include "game/social/services/SocialCommon.h"
#include "game/social/services/SocialServicesSettings.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/signin/Crypto.h"
#include "sdk/signin/FacebookSdk.h"
#include "sdk/signin/ProtectedStorage.h"
#include "support/EngineFixture.h"
#include "support/level/SocialRig.h"

namespace {

using nlohmann::json;

constexpr const char* kTypeKey = "SocialServices_LastSignInType";
constexpr const char* kUidKey = "SocialServices_LastFirebaseUserId";
constexpr const char* kFacebookTokenKey = "SocialServices_FacebookAccessToken";

class SignInTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Device::SetUniqueIdentifier("AB-CD-12");
        events.clear();
        auto* go = testing_support::CreateSocialServices();
        login = go->GetComponent<LoginManager>();
        users = go->GetComponent<UserManager>();
        Step(3);
        SocialListener::OnLoggedIn().AddListener([this](bool ok) {
            events.push_back(std::string("loggedIn ") + (ok ? "true" : "false"));
        });
        SocialListener::OnLinked().AddListener([this](bool ok) {
            events.push_back(std::string("linked ") + (ok ? "true" : "false"));
        });
        SocialListener::OnLoggedOut().AddListener([this] { events.push_back("loggedOut"); });
        SocialListener::OnDeletedAccount().AddListener([this](bool ok) {
            events.push_back(std::string("deleted ") + (ok ? "true" : "false"));
        });
        SocialListener::OnUpdatedProfile().AddListener([this](bool ok) {
            events.push_back(std::string("updatedProfile ") + (ok ? "true" : "false"));
        });
        FacebookListener::OnLoggedInCancel().AddListener([this] { events.push_back("fbCancel"); });
    }
    void GuestSignIn() {
        login->SignIn(SignInType::Guest, AuthData{true, {}, ""});
        Step(8);
    }
    json Doc(const std::string& uid) {
        return sdk::LocalDocumentStore::Shared().Read("User", uid).value_or(json());
    }
    int64_t TtlSeconds(const json& doc) {
        int64_t s = 0;
        int32_t n = 0;
        return doc.contains("ttl") && sdk::document::ReadTimestamp(doc["ttl"], s, n) ? s : -1;
    }
    int Writes() const { return sdk::CloudControl::Shared().Count(sdk::CloudCall::Set, "User"); }
    LoginManager* login = nullptr;
    UserManager* users = nullptr;
    std::vector<std::string> events;
};

TEST_F(SignInTest, AFirstGuestSignInMakesAnExpiringDocumentAndKeepsTheRecord) {
    GuestSignIn();
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::Function, "generateAccessToken"),
              1);
    EXPECT_EQ(LoginManager::CurrentUserId(), "abcd12");
    const json doc = Doc("abcd12");
    EXPECT_EQ(doc.value("firebaseUserId", ""), "abcd12");
    EXPECT_EQ(doc.value("guestUserId", ""), "abcd12");
    EXPECT_NEAR(static_cast<double>(TtlSeconds(doc)), Utils::CurrentTime() + 2592000.0, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kTypeKey), "Guest");
    EXPECT_EQ(engine::PlayerPrefs::GetString(kUidKey), "abcd12");
    EXPECT_EQ(events, std::vector<std::string>{"loggedIn true"});
    EXPECT_FALSE(LoginManager::IsLoggingIn());
    // The custom token and the device secret appear in no log line.
    const auto secret = sdk::ProtectedStorage::Shared().Get(GuestLogin::kDeviceSecretKey);
    ASSERT_TRUE(secret);
    for (const auto& line : LogLines()) EXPECT_EQ(line.find(*secret), std::string::npos);

    // An empty account that already expires is not extended.
    const int64_t ttl = TtlSeconds(doc);
    SetNow(engine::DateTime::FromUnixSeconds(Utils::CurrentTime() + 100));
    const int writes = Writes();
    GuestSignIn();
    EXPECT_EQ(TtlSeconds(Doc("abcd12")), ttl);
    EXPECT_EQ(Writes(), writes);
}

TEST_F(SignInTest, ASignInWritesOnlyWhatTheDocumentLacks) {
    struct Case {
        const char* name;
        json stored;
        bool written;
        bool ttlAfter;
    };
    const Case cases[] = {
        {"a full account", {{"firebaseUserId", "abcd12"}, {"displayName", "Ann"}}, false, false},
        {"a named account loses its expiry",
         {{"firebaseUserId", "abcd12"},
          {"displayName", "Ann"},
          {"ttl", Utils::ToDocumentValue({5, 0})}},
         true,
         false},
        {"an empty account gains one", {{"firebaseUserId", "abcd12"}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write("User", "abcd12", c.stored));
        const int writes = Writes();
        GuestSignIn();
        EXPECT_EQ(Writes() - writes, c.written ? 1 : 0);
        EXPECT_EQ(Doc("abcd12").contains("ttl"), c.ttlAfter);
        EXPECT_EQ(events, std::vector<std::string>{"loggedIn true"});
    }
}

TEST_F(SignInTest, LinkingFacebookAddsItsIdAndDropsTheExpiry) {
    GuestSignIn();
    sdk::LocalFacebookSdk::Shared().ScriptLogin(sdk::LocalFacebookSdk::LoginOutcome::Token, "4242",
                                                "ann@example.com");
    events.clear();
    login->LinkToProvider(SignInType::Facebook, std::nullopt);
    Step(10);
    const json doc = Doc("abcd12");
    EXPECT_EQ(doc.value("facebookUserId", ""), "4242");
    EXPECT_FALSE(doc.contains("ttl"));
    EXPECT_EQ(events, std::vector<std::string>{"linked true"});
    EXPECT_EQ(engine::PlayerPrefs::GetString(kTypeKey), "Guest");
    EXPECT_EQ(LoginManager::ProviderEmails().at("facebook.com"), "ann@example.com");

    events.clear();
    login->LinkToProvider(SignInType::Guest, std::nullopt);
    EXPECT_TRUE(Logged("LinkToProvider: wrong type"));
    EXPECT_EQ(events, std::vector<std::string>{"linked false"});
}

TEST_F(SignInTest, ProfileWritesReportToTheirCallbackOrTheEvent) {
    GuestSignIn();
    events.clear();
    std::optional<bool> renamed;
    users->UpdateProfile({{"displayName", "Ann"}}, [&](bool ok) { renamed = ok; });
    Step(6);
    EXPECT_EQ(renamed, true);
    EXPECT_EQ(LoginManager::CurrentUser()->displayName, "Ann");
    EXPECT_TRUE(events.empty());
    users->UpdateProfile({{"country", "VN"}}, nullptr);
    Step(4);
    EXPECT_EQ(events, std::vector<std::string>{"updatedProfile true"});
    EXPECT_EQ((*users->CurrentUser())["country"], "VN");

    events.clear();
    users->DeleteAccount();
    Step(6);
    EXPECT_EQ(events, (std::vector<std::string>{"loggedOut", "deleted true"}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kTypeKey));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kUidKey));
    EXPECT_FALSE(sdk::LocalDocumentStore::Shared().Read("User", "abcd12"));
    EXPECT_FALSE(LoginManager::IsLoggedIn());
}

TEST_F(SignInTest, AFacebookCancelEndsTheSignInAsAFailure) {
    sdk::LocalFacebookSdk::Shared().ScriptLogin(sdk::LocalFacebookSdk::LoginOutcome::Cancel);
    login->SignIn(SignInType::Facebook, std::nullopt);
    Step(6);
    EXPECT_EQ(events, (std::vector<std::string>{"fbCancel", "loggedIn false"}));
    EXPECT_TRUE(Logged("SignInWithFacebook encountered an error"));
    EXPECT_FALSE(LoginManager::IsLoggingIn());
}

TEST_F(SignInTest, AFacebookSignInKeepsItsTokenProtectedAndSignsInAgainWithIt) {
    sdk::LocalFacebookSdk::Shared().ScriptLogin(sdk::LocalFacebookSdk::LoginOutcome::Token, "77");
    login->SignIn(SignInType::Facebook, std::nullopt);
    Step(10);
    ASSERT_EQ(events, std::vector<std::string>{"loggedIn true"});
    EXPECT_EQ(sdk::LocalFacebookSdk::Shared().lastPermissions(),
              (std::vector<std::string>{"public_profile", "email"}));
    const std::string uid = LoginManager::CurrentUserId();
    EXPECT_EQ(Doc(uid).value("facebookUserId", ""), "77");
    const auto token = sdk::ProtectedStorage::Shared().Get(kFacebookTokenKey);
    ASSERT_TRUE(token);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kFacebookTokenKey));
    EXPECT_EQ(LoginManager::LastLoginInfo()->value(FacebookLogin::ACCESS_TOKEN_KEY, ""), *token);
    for (const auto& line : LogLines()) EXPECT_EQ(line.find(*token), std::string::npos);

    // The next start: the stored token's text alone signs in to the same account.
    LoginManager::SignOut();
    EXPECT_FALSE(sdk::ProtectedStorage::Shared().Get(kFacebookTokenKey));
    EXPECT_FALSE(LoginManager::LastLoginInfo());
    events.clear();
    login->SignIn(SignInType::Facebook, AuthData{true, *token, ""});
    Step(10);
    EXPECT_EQ(events, std::vector<std::string>{"loggedIn true"});
    EXPECT_EQ(LoginManager::CurrentUserId(), uid);
    EXPECT_EQ(sdk::ProtectedStorage::Shared().Get(kFacebookTokenKey), token);
}

TEST_F(SignInTest, AnOldPlainTokenMovesToProtectedStorage) {
    engine::PlayerPrefs::SetString(kTypeKey, "Facebook");
    engine::PlayerPrefs::SetString(kFacebookTokenKey, "old-token");
    EXPECT_EQ(LoginManager::LastLoginInfo()->value(FacebookLogin::ACCESS_TOKEN_KEY, ""),
              "old-token");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kFacebookTokenKey));
    EXPECT_EQ(sdk::ProtectedStorage::Shared().Get(kFacebookTokenKey), "old-token");
}

TEST_F(SignInTest, RefusedAttemptsAndAFailedDocumentStep) {
    // A second attempt while one runs is refused; the first still ends on its own.
    login->SignIn(SignInType::Guest, AuthData{true, {}, ""});
    login->SignIn(SignInType::Guest, AuthData{true, {}, ""});
    EXPECT_TRUE(Logged("SignIn: Is logging in"));
    EXPECT_EQ(events, std::vector<std::string>{"loggedIn false"});
    EXPECT_TRUE(LoginManager::IsLoggingIn());
    Step(8);
    EXPECT_EQ(events, (std::vector<std::string>{"loggedIn false", "loggedIn true"}));

    // Only the document step fails: the user does not stay half signed in.
    LoginManager::SignOut();
    events.clear();
    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Get, 1);
    GuestSignIn();
    EXPECT_EQ(events, (std::vector<std::string>{"loggedOut", "loggedIn false"}));
    EXPECT_FALSE(LoginManager::IsLoggedIn());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kTypeKey));

    // Apple and Game Center do not exist here: each fails at once with its own text.
    for (auto [type, text] :
         {std::pair{SignInType::Apple, "SignInWithApple encountered an error"},
          std::pair{SignInType::GameCenter, "SignInWithGameCenter encountered an error"}}) {
        events.clear();
        login->SignIn(type, std::nullopt);
        EXPECT_TRUE(Logged(text));
        EXPECT_EQ(events, std::vector<std::string>{"loggedIn false"});
    }
}

TEST_F(SignInTest, TheBackendGuardsAccountsAndUserDocuments) {
    GuestSignIn();
    struct Case {
        const char* name;
        std::string uid;
        json fields;
        bool allowed;
    };
    const Case cases[] = {
        {"own profile", "abcd12", {{"displayName", "Ann"}}, true},
        {"someone else's document", "other", {{"displayName", "Ann"}}, false},
        {"the team", "abcd12", {{"guild", "g1"}}, false},
        {"another user id", "abcd12", {{"guestUserId", "other"}}, false},
        {"an unlinked provider", "abcd12", {{"facebookUserId", "99"}}, false},
        {"an expiry 31 days ahead",
         "abcd12",
         {{"ttl", Utils::ToDocumentValue({Utils::CurrentTime() + 31 * 86400, 0})}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> error;
        sdk::LocalDocumentStore::Shared().Merge(
            "User", c.uid, c.fields, [&](bool ok, std::string e) { error = ok ? "" : e; });
        Step(2);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->empty(), c.allowed) << *error;
    }

    // Another player's document reads without its progress.
    ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(
        "User", "other", {{"displayName", "Bo"}, {"gameData", {{"level", 9}}}}));
    std::optional<sdk::DocumentResult> read;
    sdk::LocalDocumentStore::Shared().Get("User", "other",
                                          [&](sdk::DocumentResult r) { read = r; });
    Step(2);
    ASSERT_TRUE(read && read->ok && read->document);
    EXPECT_EQ((*read->document)["displayName"], "Bo");
    EXPECT_FALSE(read->document->contains("gameData"));

    // The guest id is bound to this device's secret: another device cannot take it over.
    LoginManager::SignOut();
    sdk::ProtectedStorage::Shared().Remove(GuestLogin::kDeviceSecretKey);
    events.clear();
    GuestSignIn();
    EXPECT_TRUE(Logged("SignInWithGuest: get accesstoken failed."));
    EXPECT_EQ(events, std::vector<std::string>{"loggedIn false"});

    // The owner check needs a signed-in caller.
    std::optional<json> answer;
    users->CheckUserProvider(SignInType::Facebook, "4242", [&](json r) { answer = r; });
    Step(3);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->value("success", true), false);
    answer.reset();
    users->CheckUserProvider(SignInType::Guest, "x", [&](json r) { answer = r; });
    EXPECT_EQ(answer, json({{"success", false}}));
}

// The guest id is bound to this device's secret, so losing the secret locked the guest out for
// good: a lost or damaged store now gives it back from its backup or from what is still readable.
TEST_F(SignInTest, ALostOrDamagedProtectedStoreKeepsTheGuestAccount) {
    const auto file = dataFolder / sdk::ProtectedStorage::kFileName;
    const auto backup = file.string() + ".bak";
    GuestSignIn();
    const auto secret = sdk::ProtectedStorage::Shared().Get(GuestLogin::kDeviceSecretKey);
    ASSERT_TRUE(secret);
    const std::string good = engine::Files::ReadText(file).value_or("");
    const auto at = good.find(*secret);
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* what;
        std::optional<std::string> main, backup;
    } cases[] = {
        {"lost", std::nullopt, good},
        {"a byte of the secret changed", good.substr(0, at) + "\x01" + good.substr(at + 1), good},
        {"torn", good.substr(0, good.size() / 2), good},
        {"damaged, written before backups were kept",
         good.substr(0, at + secret->size() + 1) + "\x01", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoginManager::SignOut();
        engine::Files::Delete(file);
        engine::Files::Delete(backup);
        if (c.main) {
            ASSERT_TRUE(engine::Files::WriteTextAtomic(file, *c.main));
        }
        if (c.backup) {
            ASSERT_TRUE(engine::Files::WriteTextAtomic(backup, *c.backup));
        }
        events.clear();
        ClearLog();
        GuestSignIn();
        EXPECT_EQ(events, std::vector<std::string>{"loggedIn true"});
        EXPECT_EQ(LoginManager::CurrentUserId(), "abcd12");
        EXPECT_EQ(sdk::ProtectedStorage::Shared().Get(GuestLogin::kDeviceSecretKey), secret);
        EXPECT_TRUE(Logged("ProtectedStorage - "));
        // Repaired on disk, the damaged copy kept aside.
        EXPECT_EQ(engine::Files::ReadText(file), good);
        if (c.main) {
            EXPECT_TRUE(engine::Files::Exists(file.string() + ".corrupt-1"));
        }
        engine::Files::Delete(file.string() + ".corrupt-1");
        for (const auto& line : LogLines()) EXPECT_EQ(line.find(*secret), std::string::npos);
    }
}

// A store that is there but cannot be read is never replaced by a fresh secret: the sign-in
// fails, says why on stderr, and works again once the file can be read.
TEST_F(SignInTest, AnUnreadableProtectedStoreIsNeverReplaced) {
    const auto file = dataFolder / sdk::ProtectedStorage::kFileName;
    GuestSignIn();
    const std::string good = engine::Files::ReadText(file).value_or("");
    ASSERT_FALSE(good.empty());
    LoginManager::SignOut();
    events.clear();
    sdk::ProtectedStorage::Shared().FailReads(1);
    GuestSignIn();
    EXPECT_EQ(events, std::vector<std::string>{"loggedIn false"});
    EXPECT_TRUE(Logged("SignInWithGuest: the device secret cannot be read from Protected.json"));
    EXPECT_EQ(engine::Files::ReadText(file), good);
    events.clear();
    GuestSignIn();
    EXPECT_EQ(events, std::vector<std::string>{"loggedIn true"});

    // A folder where the file should be: the backup signs in, nothing is written over it.
    LoginManager::SignOut();
    engine::Files::Delete(file);
    std::filesystem::create_directory(file);
    events.clear();
    GuestSignIn();
    EXPECT_EQ(events, std::vector<std::string>{"loggedIn true"});
    EXPECT_EQ(LoginManager::CurrentUserId(), "abcd12");
    EXPECT_FALSE(sdk::ProtectedStorage::Shared().Set("other", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(SignInTest, SalvageReadsTheWholePairsOfADamagedStore) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        const char* text;
        Map found;
    } cases[] = {
        {R"({"a":"1","b":"2"})", {{"a", "1"}, {"b", "2"}}},
        {"{\"a\":\"1\",\"b\x01\":\"2\",\"c\":\"3\"}", {{"a", "1"}, {"c", "3"}}},
        {R"({"a:"1","c":"3"})", {{"c", "3"}}},
        {R"({"a":"1","b":"2)", {{"a", "1"}}},
        {R"({"k\"q" : "v\u00e9","n":5,"a":"x","a":"y"})", {{"k\"q", "v\u00e9"}, {"a", "x"}}},
        {"", {}},
        {"\"\"\"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdk::ProtectedStorage::Salvage(c.text), c.found) << c.text;
}

TEST_F(SignInTest, FacebookRequestsAndTheApplePieces) {
    auto& fb = sdk::LocalFacebookSdk::Shared();
    FacebookManager* facebook = FacebookManager::instance();
    ASSERT_NE(facebook, nullptr);
    std::vector<bool> avatars;
    FacebookListener::OnFetchAvatar().AddListener(
        [&](bool ok, const std::string&, const std::shared_ptr<engine::Sprite>&) {
            avatars.push_back(ok);
        });
    facebook->FetchAvatar("12/../me", 10, 10);
    EXPECT_EQ(avatars, std::vector<bool>{false});
    EXPECT_TRUE(fb.graphPaths().empty());

    facebook->LogIn(nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the login screen covers the game
    Step(3);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    facebook->FetchUserProfile(std::nullopt);
    facebook->FetchAvatar("4242", 128, 64);
    Step(3);
    EXPECT_EQ(fb.graphPaths(),
              (std::vector<std::string>{"/me?fields=id,name",
                                        "/4242/picture?type=large&width=128&height=64"}));
    // Logged in already: the current token comes at once, with no login screen.
    const int screens = fb.loginScreens();
    std::optional<sdk::FacebookAccessToken> token;
    facebook->LogIn([&](std::optional<sdk::FacebookAccessToken> t) { token = t; });
    EXPECT_TRUE(token);
    EXPECT_EQ(fb.loginScreens(), screens);

    const std::string nonce = AppleManager::GenerateRandomString(32);
    EXPECT_EQ(nonce.size(), 32u);
    EXPECT_EQ(nonce.find('W'), std::string::npos);
    EXPECT_THROW(
        {
            try {
                AppleManager::GenerateRandomString(0);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Expected nonce to have positive length");
                throw;
            }
        },
        std::invalid_argument);
    // Bytes of 64 and above are skipped; the rest pick from the alphabet.
    sdk::crypto::SetRandomSource([](size_t n) {
        std::vector<uint8_t> bytes(n, 200);
        bytes[0] = 0;
        bytes[1] = 63;
        bytes[2] = 32;
        return bytes;
    });
    EXPECT_EQ(AppleManager::GenerateRandomString(3), "0_X");
    sdk::crypto::SetRandomSource(nullptr);
    EXPECT_EQ(AppleManager::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    AppleCredential apple;
    apple.FullName = PersonName{"Ann", "", "Lee", "Dr", "", ""};
    EXPECT_EQ(apple.GetFullName(), "Dr Ann Lee");
    apple.FullName = PersonName{"", "", "", "Dr", "Jr", "Annie"};
    EXPECT_EQ(apple.GetFullName(), "Dr Annie Jr");
    apple.FullName = PersonName{"", "", "", "Dr", "", ""};
    EXPECT_EQ(apple.GetFullName(), "");
}

TEST_F(SignInTest, AppleAndGameCenterSignInWhenTheirPlatformsAnswer) {
    struct Case {
        SignInType type;
        const char* field;
        const char* providerUid;
        const char* storedType;
    };
    const Case cases[] = {{SignInType::Apple, "appleUserId", "apple-001", "Apple"},
                          {SignInType::GameCenter, "gamecenterUserId", "G:42", "GameCenter"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedType);
        // Unscripted, neither platform has a player: the sign-in fails.
        events.clear();
        login->SignIn(c.type, std::nullopt);
        Step(6);
        EXPECT_EQ(events, std::vector<std::string>{"loggedIn false"});
        EXPECT_FALSE(LoginManager::IsLoggedIn());

        sdk::LocalAppleSignIn::Shared().Script(
            sdk::AppleSignInAnswer{"apple-001", "apple-id-token", "apple-access"});
        sdk::LocalSocialPlatform::Shared().Script(
            sdk::LocalPlayerProfile{"Ann", "G:42", "L:7", true});
        events.clear();
        ClearLog();
        // With the services' info log on, the sign-in says who signed in, never the flag.
        ASSERT_NE(SocialServicesScriptable::I(), nullptr);
        SocialServicesScriptable::I()->EnableInfoLog = true;
        login->SignIn(c.type, std::nullopt);
        Step(10);
        SocialServicesScriptable::I()->EnableInfoLog = false;
        if (c.type == SignInType::GameCenter) {
            EXPECT_TRUE(Logged("GameCenter signIn: Username: Ann"));
        }
        EXPECT_EQ(events, std::vector<std::string>{"loggedIn true"});
        const std::string uid = LoginManager::CurrentUserId();
        ASSERT_FALSE(uid.empty());
        EXPECT_EQ(Doc(uid).value(c.field, ""), c.providerUid);
        EXPECT_EQ(engine::PlayerPrefs::GetString(kTypeKey), c.storedType);
        for (const auto& line : LogLines()) {
            EXPECT_EQ(line.find("nderage"), std::string::npos) << line;
            EXPECT_EQ(line.find("apple-id-token"), std::string::npos) << line;
        }
        LoginManager::SignOut();
        sdk::LocalAppleSignIn::Shared().Script(std::nullopt);
        sdk::LocalSocialPlatform::Shared().Script(std::nullopt);
    }
}

TEST_F(SignInTest, AFacebookSdkThatFailsToStartAndGraphErrors) {
    auto& fb = sdk::LocalFacebookSdk::Shared();
    EXPECT_EQ(fb.activations(), 1);  // a started SDK counts the app's activation
    // A relaunch whose SDK start fails: no activation.
    Restart();
    sdk::LocalFacebookSdk::Shared().SetInitOk(false);
    testing_support::CreateSocialServices();
    Step(3);
    auto& failed = sdk::LocalFacebookSdk::Shared();
    EXPECT_FALSE(failed.IsInitialized());
    EXPECT_EQ(failed.activations(), 0);

    FacebookManager* facebook = FacebookManager::instance();
    ASSERT_NE(facebook, nullptr);
    std::vector<std::string> seen;
    FacebookListener::OnFetchUserProfile().AddListener(
        [&](bool ok, const std::optional<json>& profile) {
            seen.push_back(std::string("profile ") + (ok ? "ok" : "failed") +
                           (profile ? " " + profile->value("name", "") : ""));
        });
    FacebookListener::OnFetchAvatar().AddListener(
        [&](bool ok, const std::string& id, const std::shared_ptr<engine::Sprite>& picture) {
            seen.push_back("avatar " + id + (ok && picture ? " ok" : " failed"));
        });
    facebook->FetchUserProfile(std::nullopt);  // nobody logged in: no request
    EXPECT_EQ(seen, std::vector<std::string>{"profile failed"});
    EXPECT_TRUE(failed.graphPaths().empty());

    facebook->LogIn(nullptr);
    Step(3);
    failed.ScriptGraph("/me?fields=id,name", sdk::FacebookGraphResult{true, "", {}, false});
    sdk::FacebookGraphResult picture;
    picture.HasPicture = true;
    failed.ScriptGraph("/5/picture?type=large&width=8&height=8", picture);
    seen.clear();
    facebook->FetchUserProfile(std::nullopt);                   // cancelled
    facebook->FetchUserProfile(std::vector<std::string>{"x"});  // an error: no such path
    facebook->FetchAvatar("6", 8, 8);                           // an error
    facebook->FetchAvatar("5", 8, 8);
    Step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"profile failed", "profile failed", "avatar 6 failed",
                                              "avatar 5 ok"}));
}

}  // namespace
