#include "sdk/signin/FacebookSdk.h"

#include "engine/core/PerEngine.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"
#include "sdk/signin/Crypto.h"

namespace sdk {
namespace {
using Slot = ServiceSlot<IFacebookSdk, LocalFacebookSdk>;
// The SDK's own token cache and, apart from it, its server's record of issued tokens (kept by
// hash only).
constexpr const char* kSpace = "facebook";
}  // namespace

IFacebookSdk& IFacebookSdk::Current() { return Slot::Current(); }
void IFacebookSdk::Install(std::shared_ptr<IFacebookSdk> sdk) { Slot::Install(std::move(sdk)); }
LocalFacebookSdk& LocalFacebookSdk::Shared() { return Slot::Shared(); }

void LocalFacebookSdk::Init(std::function<void(bool)> onInitComplete,
                            std::function<void(bool)> onHideUnity) {
    // Stored at once, because each later login calls it twice: false when the screen opens, true
    // when it answers.
    onHideUnity_ = std::move(onHideUnity);
    const bool ok = initOk_;
    Deferred::Post(0, [this, ok, done = std::move(onInitComplete)] {
        // Set only when the post runs, so IsInitialized does not change inside the Init call.
        initialized_ = ok;
        if (done) done(ok);
    });
}

std::optional<FacebookAccessToken> LocalFacebookSdk::CurrentAccessToken() const {
    // The login state lives in this record and not in a member, so IsLoggedIn follows the
    // database. Fields missing from the record read as empty text.
    auto rec = CloudDatabase::Shared().Get(kSpace, "session", "current");
    if (!rec || !rec->is_object()) return std::nullopt;
    return FacebookAccessToken{rec->value("token", ""), rec->value("userId", "")};
}

void LocalFacebookSdk::ScriptLogin(LoginOutcome outcome, std::string userId, std::string email) {
    outcome_ = outcome;
    // An empty id keeps the previous one, but the e-mail is always replaced: scripting user "7"
    // with an e-mail and then calling with the outcome alone logs in "7" without an e-mail.
    if (!userId.empty()) userId_ = std::move(userId);
    email_ = std::move(email);
}

void LocalFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                std::function<void(FacebookLoginResult)> done) {
    lastPermissions_ = permissions;
    ++loginScreens_;
    // The login screen covers the game until it answers.
    if (onHideUnity_) onHideUnity_(false);
    // Copied now, so a ScriptLogin made before the answer arrives affects the next login, not this
    // one.
    const LoginOutcome outcome = outcome_;
    const std::string userId = userId_, email = email_;
    Deferred::Post(0, [this, outcome, userId, email, done = std::move(done)] {
        FacebookLoginResult r;
        if (outcome == LoginOutcome::Cancel) {
            r.Cancelled = true;
        } else if (outcome == LoginOutcome::Error) {
            r.Error = "Facebook login failed";
        } else {
            // 24 random bytes make a token of 48 digits, new for each login. Each token gets its
            // own "issued" key, while the session is always written under "current".
            const std::string token = crypto::RandomHex(24);
            CloudDatabase::Shared().Put(kSpace, "issued", crypto::Sha256Hex(token),
                                        {{"userId", userId}, {"email", email}});
            CloudDatabase::Shared().Put(kSpace, "session", "current",
                                        {{"token", token}, {"userId", userId}});
            r.AccessToken = FacebookAccessToken{token, userId};
        }
        // Runs for a token, a cancel and an error alike, and before done, so a game paused by the
        // first call is told it is visible again before it handles the result.
        if (onHideUnity_) onHideUnity_(true);
        if (done) done(std::move(r));
    });
}

void LocalFacebookSdk::ScriptGraph(const std::string& path, FacebookGraphResult result) {
    graph_.emplace_back(path, std::move(result));
}

void LocalFacebookSdk::GraphGet(const std::string& path,
                                std::function<void(FacebookGraphResult)> done) {
    graphPaths_.push_back(path);
    FacebookGraphResult r;
    r.Error = "Unknown path components: " + path;
    // The loop does not stop at a match, so the answer scripted last for a path wins; the error
    // set above remains when none matches.
    for (const auto& [p, answer] : graph_)
        if (p == path) r = answer;
    Deferred::Post(0, [r, done = std::move(done)] {
        if (done) done(r);
    });
}

void LocalFacebookSdk::LogOut() { CloudDatabase::Shared().Remove(kSpace, "session", "current"); }

std::optional<std::pair<std::string, std::string>> LocalFacebookSdk::VerifyToken(
    const std::string& token) {
    // RandomHex yields an empty token when its source fails; turning it down before the lookup
    // keeps it from matching any issued record.
    if (token.empty()) return std::nullopt;
    auto rec = CloudDatabase::Shared().Get(kSpace, "issued", crypto::Sha256Hex(token));
    if (!rec || !rec->is_object()) return std::nullopt;
    return std::make_pair(rec->value("userId", ""), rec->value("email", ""));
}

namespace {
struct Platforms {
    LocalAppleSignIn apple;
    LocalSocialPlatform social;
};
}  // namespace

LocalAppleSignIn& LocalAppleSignIn::Shared() { return engine::PerEngine<Platforms>().apple; }

void LocalAppleSignIn::SignIn(std::function<void(std::optional<AppleSignInAnswer>)> done) {
    if (!done) return;
    // With no scripted answer, done runs inside this call; with one, it runs from a later post.
    // Callers must have their state ready before calling.
    if (!answer_) {
        done(std::nullopt);
        return;
    }
    Deferred::Post(0, [answer = *answer_, done = std::move(done)] { done(answer); });
}

LocalSocialPlatform& LocalSocialPlatform::Shared() { return engine::PerEngine<Platforms>().social; }

void LocalSocialPlatform::Authenticate(
    std::function<void(bool, std::optional<LocalPlayerProfile>)> done) {
    if (!done) return;
    // The same two timings as in SignIn: failure is reported within the call, success later with a
    // copy of the player, so a new Script does not alter an answer under way.
    if (!player_) {
        done(false, std::nullopt);
        return;
    }
    Deferred::Post(0, [player = *player_, done = std::move(done)] { done(true, player); });
}

}  // namespace sdk
