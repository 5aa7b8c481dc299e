#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/web/Network.h"
#include "game/ads/AdSDKObject.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/PostBidManager.h"
#include "game/postbid/partners/knorex/KnorexPrebid.h"
#include "game/postbid/uid2/UID2TokenFetcher.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/SocialCommon.h"
#include "sdk/adpartners/LocalHeaderBidding.h"
#include "sdk/cloud/ICloudAuth.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

using engine::Network;
using QvxSDK::UID2::UID2TokenFetcher;

constexpr const char* kOk = R"({"data":{"advertising_token":"T"},"success":true,"message":""})";

class UID2Test : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fetcher = engine::GameObject::Create("UID2")->AddComponent<UID2TokenFetcher>();
        endpoint = fetcher->Settings().UID2Endpoint;
    }
    void Answer(long status, const std::string& body) {
        Network::SetCannedAnswers(Network::CannedAnswers{{endpoint, {status, {}, body}}});
    }
    // A caller that records what it is given.
    UID2TokenFetcher::Callback Caller(std::vector<std::string>& into) {
        return [&into](const std::string& t) { into.push_back(t); };
    }
    bool LogMentions(const std::string& text) const {
        for (const auto& line : LogLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    UID2TokenFetcher* fetcher = nullptr;
    std::string endpoint;
};

TEST_F(UID2Test, QueuedCallersGetTheTokenOnceFromOnePost) {
    EXPECT_EQ(endpoint.rfind("https://", 0), 0u);
    EXPECT_EQ(endpoint.substr(endpoint.size() - 15), "/generate-token");
    Answer(200, kOk);
    std::vector<std::string> a, b;
    fetcher->TryToGetEmail(Caller(a));
    fetcher->TryToGetEmail(Caller(b));
    Step(2);
    EXPECT_TRUE(a.empty());  // nothing before a request completes
    fetcher->GenerateToken("tok", "a@b.c");
    Step(3);
    EXPECT_EQ(a, std::vector<std::string>{"T"});
    EXPECT_EQ(b, std::vector<std::string>{"T"});
    const auto& sent = Network::CannedRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, endpoint);
    EXPECT_EQ(sent[0].body, R"({"email":"a@b.c"})");
    EXPECT_EQ(sent[0].headers,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Authorization", "Bearer tok"}, {"Content-Type", "application/json"}}));
    std::vector<std::string> late;
    fetcher->TryToGetEmail(Caller(late));
    EXPECT_EQ(late, std::vector<std::string>{"T"});  // at once, not queued

    // A second request calls the queued callers again.
    fetcher->GenerateToken("tok", "a@b.c");
    Step(3);
    EXPECT_EQ(a, (std::vector<std::string>{"T", "T"}));
    EXPECT_EQ(late, std::vector<std::string>{"T"});
    EXPECT_FALSE(LogMentions("a@b.c"));
    EXPECT_FALSE(LogMentions("Bearer"));
}

TEST_F(UID2Test, AFailedRequestGivesTheEmptyTokenAndThenAnswersAtOnce) {
    struct Case {
        const char* name;
        long status;
        std::string body;
        bool reachable;
    };
    const Case cases[] = {
        {"server error", 500, kOk, true},
        {"not a success", 200, R"({"data":{"advertising_token":"T"},"success":false})", true},
        {"no data", 200, R"({"success":true,"message":""})", true},
        {"a token of the wrong kind", 200, R"({"data":{"advertising_token":5},"success":true})",
         true},
        {"not JSON", 200, "<html>", true},
        {"empty body", 200, "", true},
        {"no connection", 200, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        fetcher = engine::GameObject::Create("UID2")->AddComponent<UID2TokenFetcher>();
        if (c.reachable)
            Answer(c.status, c.body);
        else
            Network::SetCannedAnswers(Network::CannedAnswers{});
        std::vector<std::string> got;
        fetcher->TryToGetEmail(Caller(got));
        fetcher->GenerateToken("tok", "player@mail.example");
        Step(3);
        EXPECT_EQ(got, std::vector<std::string>{""});
        EXPECT_EQ(fetcher->AdvertisingIdToken(), std::optional<std::string>(""));
        std::vector<std::string> after;
        fetcher->TryToGetEmail(Caller(after));
        EXPECT_EQ(after, std::vector<std::string>{""});
    }
}

TEST_F(UID2Test, NothingIsSentWithoutATokenAValidEmailOrAnHttpsEndpoint) {
    Answer(200, kOk);
    struct Case {
        std::string auth, email;
        bool validEmail;
    };
    const Case cases[] = {
        {"", "a@b.c", true},
        {"tok", "", false},
        {"tok", "x@privaterelay.appleid.com", false},
        {"tok", "x@PrivateRelay.AppleID.com", false},
        {"tok", "x@mail.privaterelay.appleid.com", false},
    };
    std::vector<std::string> got;
    fetcher->TryToGetEmail(Caller(got));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        EXPECT_EQ(fetcher->IsValidEmail(c.email), c.validEmail);
        fetcher->GenerateToken(c.auth, c.email);
    }
    auto plain = fetcher->Settings();
    plain.UID2Endpoint = "http://uid2.tessera.example.com/generate-token";
    fetcher->SetSettings(plain);
    fetcher->GenerateToken("tok", "a@b.c");
    Step(3);
    EXPECT_TRUE(Network::CannedRequests().empty());
    EXPECT_TRUE(got.empty());  // the queued caller keeps waiting
    EXPECT_FALSE(fetcher->AdvertisingIdToken());
}

TEST_F(UID2Test, AtAdStartUpANonEmptyTokenReachesThePartners) {
    namespace PB = QvxSDK::PostBidSDK;
    // The ad object's own fetcher stands in for the one made above.
    Restart();
    Answer(200, R"({"data":{"advertising_token":"uid2-secret-token"},"success":true})");
    auto& client = sdk::headerbidding::LocalHeaderBidding::Shared();
    client.SetAutoAnswer(std::nullopt);
    auto* manager =
        engine::GameObject::Create("PostBidManager")->AddComponent<PB::PostBidManager>();
    manager->SetPartners({manager->gameObject().AddComponent<PB::KnorexPrebid>()});
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdSDKObject>();
    testing_support::RemoteConfigProbe::Values().isFinish = true;
    ads->StartWaitFirebaseRemoteConfigToInitSdk();
    Step(3);
    EXPECT_TRUE(ads->Raised());
    EXPECT_TRUE(client.externalIds().empty());
    auto* own = UID2TokenFetcher::Instance();
    ASSERT_TRUE(own);
    own->GenerateToken("tok", "p@mail.example");
    Step(3);
    testing_support::RemoteConfigProbe::Values().isFinish = false;
    ASSERT_EQ(client.externalIds().size(), 1u);
    EXPECT_EQ(client.externalIds()[0].second, "uid2-secret-token");
    EXPECT_FALSE(LogMentions("uid2-secret-token"));
    EXPECT_FALSE(LogMentions("p@mail.example"));
}

// A signed-in player as the authentication service reports them.
class SignedInAuth : public sdk::ICloudAuth {
public:
    std::optional<sdk::CloudUser> user;
    std::optional<sdk::CloudUser> CurrentUser() const override { return user; }
    void SignInAnonymously(Done) override {}
    void SignInWithCustomToken(const std::string&, Done) override {}
    void SignInWithCredential(const sdk::AuthCredential&, Done) override {}
    void LinkWithCredential(const sdk::AuthCredential&, Done) override {}
    void UpdateDisplayName(const std::string&, Done) override {}
    void GetIdToken(std::function<void(bool, std::string)> done) override {
        done(true, "identity-token");
    }
    void SignOut() override {}
};

TEST_F(UID2Test, ASignInAsksForATokenWithTheFirstValidProviderEmail) {
    auto auth = std::make_shared<SignedInAuth>();
    sdk::ICloudAuth::Install(auth);
    engine::GameObject::Create("Login")->AddComponent<LoginManager>();
    engine::GameObject::Create("Ads")->AddComponent<AdSDKObject>();
    struct Case {
        std::vector<sdk::ProviderInfo> providers;
        std::string sent;  // empty: no request
    };
    const Case cases[] = {
        {{{"apple.com", "a", "x@privaterelay.appleid.com"},
          {"facebook.com", "f", "fb@mail.example"}},
         "fb@mail.example"},
        {{{"apple.com", "a", "ap@mail.example"}, {"gc.apple.com", "g", "gc@mail.example"}},
         "ap@mail.example"},
        {{{"gc.apple.com", "g", "gc@mail.example"}, {"apple.com", "a", ""}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        Answer(200, kOk);
        auth->user = sdk::CloudUser{"uid", "name", false, c.providers};
        SocialListener::OnLoggedIn().Invoke(true);
        Step(4);
        const auto& sent = Network::CannedRequests();
        ASSERT_EQ(sent.size(), c.sent.empty() ? 0u : 1u);
        if (!c.sent.empty()) {
            EXPECT_EQ(sent[0].body, R"({"email":")" + c.sent + R"("})");
            EXPECT_EQ(sent[0].headers[0].second, "Bearer identity-token");
        }
    }
    sdk::ICloudAuth::Install(nullptr);
}

}  // namespace
