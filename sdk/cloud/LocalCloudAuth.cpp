/*
 * Keeps accounts, credentials and the session as records in the "auth" space of the embedded
 * database. The sign-in, link and profile methods wrap their work in a function for Answer, which
 * runs it on delivery or answers a fault in its place. The sign-in methods finish in Signed, which
 * writes the one session record that CurrentUser reads. A credential record maps a provider's user
 * to a uid, while the user record lists the same links from the other side. Custom and ID tokens
 * are held in this object's maps instead of the database.
 */
#include "sdk/cloud/LocalCloudAuth.h"

#include <nlohmann/json.hpp>

#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"
#include "sdk/signin/FacebookSdk.h"

namespace sdk {
namespace {

using Slot = ServiceSlot<ICloudAuth, LocalCloudAuth>;
constexpr const char* kSpace = "auth";

// Reads a user record leniently: a missing "anonymous" counts as true, and provider entries
// without a text providerId are skipped. An empty uid, a missing record or one that is not an
// object gives none.
std::optional<CloudUser> LoadUser(const std::string& uid) {
    if (uid.empty()) return std::nullopt;
    auto rec = CloudDatabase::Shared().Get(kSpace, "user", uid);
    if (!rec || !rec->is_object()) return std::nullopt;
    CloudUser u;
    u.uid = uid;
    u.displayName = rec->value("displayName", "");
    u.anonymous = rec->value("anonymous", true);
    if (auto it = rec->find("providers"); it != rec->end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_object() && p.contains("providerId") && p["providerId"].is_string())
                u.providers.push_back({p["providerId"].get<std::string>(),
                                       p.value("providerUid", ""), p.value("email", "")});
    return u;
}

// Provider "facebook.com" with user "42" gives "facebook.com|42". ValidCredential keeps the bar
// out of the provider id, so the first bar is where that id ends and two different pairs cannot
// share a key.
std::string CredentialKey(const AuthCredential& c) { return c.providerId + "|" + c.providerUid; }

AuthResult Fail(std::string code, std::string message) {
    AuthResult r;
    r.code = std::move(code);
    r.message = std::move(message);
    return r;
}

// Makes uid the signed-in user. The account has to exist beforehand, since LoadUser must find it
// for the result to be ok; paths that may meet a new uid therefore call MakeAccount first.
AuthResult Signed(const std::string& uid) {
    if (!CloudDatabase::Shared().Put(kSpace, "session", "current", {{"uid", uid}}))
        return Fail("internal", "The session could not be stored.");
    AuthResult r;
    r.user = LoadUser(uid);
    r.ok = r.user.has_value();
    if (!r.ok) return Fail("user-not-found", "There is no user record for this identifier.");
    return r;
}

// True when the account exists afterwards, whether made here or found. For an existing record the
// callback returns false and changes nothing, so the anonymous argument is ignored, and the Get
// then tells "already there" from a failed write.
bool MakeAccount(const std::string& uid, bool anonymous) {
    return CloudDatabase::Shared().Update(kSpace, "user", uid,
                                          [&](std::optional<nlohmann::json>& rec) {
                                              if (rec) return false;  // already there
                                              rec = nlohmann::json{
                                                  {"anonymous", anonymous},
                                                  {"displayName", ""},
                                                  {"providers", nlohmann::json::array()}};
                                              return true;
                                          }) ||
           CloudDatabase::Shared().Get(kSpace, "user", uid).has_value();
}

// A Facebook credential made from an access token alone names its user as Facebook's server
// knows the token.
AuthCredential Resolved(AuthCredential c) {
    // Only an empty user id is looked up, and an email the caller gave is kept. A token that is
    // not recognised leaves the id empty, which ValidCredential later refuses.
    if (c.providerId == "facebook.com" && c.providerUid.empty()) {
        if (auto owner = LocalFacebookSdk::VerifyToken(c.token)) {
            c.providerUid = owner->first;
            if (c.email.empty()) c.email = owner->second;
        }
    }
    return c;
}

// Run on the resolved credential, so a Facebook token without a user id can still pass. A bar is
// allowed in the provider's user id but not in the provider id, because of how CredentialKey joins
// them.
bool ValidCredential(const AuthCredential& c) {
    return !c.providerId.empty() && !c.providerUid.empty() &&
           c.providerId.find('|') == std::string::npos;
}

}  // namespace

LocalCloudAuth& LocalCloudAuth::Shared() { return Slot::Shared(); }

std::string LocalCloudAuth::NewSecret(size_t length) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The alphabet has 62 characters and sizeof also counts the closing zero byte, giving 63. The
    // distribution includes its upper end, so 63 - 2 = 61 is the index of the last character, '9'.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kAlphabet)) - 2);
    std::string s(length, 'A');
    for (char& c : s) c = kAlphabet[pick(random_)];
    return s;
}

// Takes two lookups: the session record names a uid, and LoadUser must still find that account. A
// session whose account is gone therefore counts as nobody signed in.
std::optional<CloudUser> LocalCloudAuth::CurrentUser() const {
    auto rec = CloudDatabase::Shared().Get(kSpace, "session", "current");
    if (!rec || !rec->is_object() || !(*rec)["uid"].is_string()) return std::nullopt;
    return LoadUser((*rec)["uid"].get<std::string>());
}

// The fault and the delay are settled when the call is made, but work runs on delivery and sees
// the database as it is then. With a fault, work does not run at all, so nothing is written.
// Because work outlives the calling method, it must capture its inputs by value.
void LocalCloudAuth::Answer(CloudCall kind, std::function<AuthResult()> work, Done done) {
    auto fault = CloudControl::Shared().Begin(kind);
    Deferred::Post(CloudControl::Shared().Delay(kind),
                   [fault, work = std::move(work), done = std::move(done)] {
                       AuthResult r = fault ? Fail(fault->code, fault->message) : work();
                       if (done) done(std::move(r));
                   });
}

void LocalCloudAuth::SignInAnonymously(Done done) {
    // Goes unused when the work below finds an anonymous user already signed in. A signed-in user
    // that is not anonymous is not reused: the session moves to a new account under this uid.
    const std::string uid = NewSecret(28);
    Answer(
        CloudCall::SignIn,
        [this, uid] {
            // As the service does: an anonymous user already signed in (also from an earlier
            // launch) is answered again, so a player keyed by that account keeps its data.
            if (auto current = CurrentUser(); current && current->anonymous)
                return Signed(current->uid);
            if (!MakeAccount(uid, true)) return Fail("internal", "The account could not be made.");
            return Signed(uid);
        },
        std::move(done));
}

// Writes nothing to the database. The account is made, if needed, when SignInWithCustomToken
// redeems the token.
std::string LocalCloudAuth::MintCustomToken(const std::string& uid) {
    const std::string token = NewSecret(40);
    customTokens_[token] = uid;
    return token;
}

void LocalCloudAuth::SignInWithCustomToken(const std::string& token, Done done) {
    std::string uid;
    // The token is spent when the call is made, before the fault or delay applies, so a sign-in
    // that ends in a fault needs a newly minted token. An unknown or already used token leaves uid
    // empty, which the work reports as invalid.
    if (auto it = customTokens_.find(token); it != customTokens_.end()) {
        uid = it->second;
        customTokens_.erase(it);
    }
    Answer(
        CloudCall::SignIn,
        [uid] {
            if (uid.empty())
                return Fail("invalid-custom-token", "The custom token format is incorrect.");
            if (!MakeAccount(uid, false)) return Fail("internal", "The account could not be made.");
            return Signed(uid);
        },
        std::move(done));
}

void LocalCloudAuth::SignInWithCredential(const AuthCredential& given, Done done) {
    // Resolved at the time of the call, so the token is looked up now and the work on delivery
    // uses that result.
    const AuthCredential credential = Resolved(given);
    const std::string newUid = NewSecret(28);
    Answer(
        CloudCall::SignIn,
        [credential, newUid] {
            if (!ValidCredential(credential))
                return Fail("invalid-credential", "The supplied credential is malformed.");
            // A known credential signs in as the uid recorded for it, whoever is signed in at the
            // moment. Only an unknown one leads to a new account under newUid.
            auto owner =
                CloudDatabase::Shared().Get(kSpace, "credential", CredentialKey(credential));
            std::string uid = owner && (*owner)["uid"].is_string()
                                  ? (*owner)["uid"].get<std::string>()
                                  : std::string();
            if (uid.empty()) {
                uid = newUid;
                // The three writes run in order and the first failure stops the rest. MakeAccount
                // comes first because the update dereferences the record without a test and
                // appends to the "providers" array that MakeAccount puts there.
                if (!MakeAccount(uid, false) ||
                    !CloudDatabase::Shared().Put(kSpace, "credential", CredentialKey(credential),
                                                 {{"uid", uid}}) ||
                    !CloudDatabase::Shared().Update(
                        kSpace, "user", uid, [&](std::optional<nlohmann::json>& rec) {
                            (*rec)["anonymous"] = false;
                            (*rec)["providers"].push_back({{"providerId", credential.providerId},
                                                           {"providerUid", credential.providerUid},
                                                           {"email", credential.email}});
                            return true;
                        }))
                    return Fail("internal", "The account could not be made.");
            }
            return Signed(uid);
        },
        std::move(done));
}

void LocalCloudAuth::LinkWithCredential(const AuthCredential& given, Done done) {
    const AuthCredential credential = Resolved(given);
    Answer(
        CloudCall::Link,
        [this, credential] {
            // The current user is looked up on delivery, so the link goes to whoever is signed in
            // then, not when the method was called.
            auto user = CurrentUser();
            if (!user) return Fail("no-current-user", "No user is signed in.");
            if (!ValidCredential(credential))
                return Fail("invalid-credential", "The supplied credential is malformed.");
            const std::string key = CredentialKey(credential);
            // The owner is not compared, so a credential this same user linked earlier also
            // answers "credential-already-in-use", ahead of the provider test below.
            if (CloudDatabase::Shared().Get(kSpace, "credential", key))
                return Fail("credential-already-in-use",
                            "This credential is already associated with a different user account.");
            // An account holds one link per provider: with "facebook.com" user 1 linked,
            // "facebook.com" user 2 is refused even though nobody else uses it.
            for (const auto& p : user->providers)
                if (p.providerId == credential.providerId)
                    return Fail("provider-already-linked",
                                "User has already been linked to the given provider.");
            const std::string uid = user->uid;
            // The account keeps its uid and merely stops being anonymous, so data keyed by the
            // guest's uid stays with the player.
            if (!CloudDatabase::Shared().Put(kSpace, "credential", key, {{"uid", uid}}) ||
                !CloudDatabase::Shared().Update(
                    kSpace, "user", uid, [&](std::optional<nlohmann::json>& rec) {
                        // Returning false here makes a vanished account a failed link instead of
                        // bringing back a partial user record.
                        if (!rec) return false;
                        (*rec)["anonymous"] = false;
                        (*rec)["providers"].push_back({{"providerId", credential.providerId},
                                                       {"providerUid", credential.providerUid},
                                                       {"email", credential.email}});
                        return true;
                    }))
                return Fail("internal", "The link could not be stored.");
            // Built without Signed because the session already names this user; the user is loaded
            // again so the answer includes the new link.
            AuthResult r;
            r.ok = true;
            r.user = LoadUser(uid);
            return r;
        },
        std::move(done));
}

void LocalCloudAuth::UpdateDisplayName(const std::string& name, Done done) {
    Answer(
        CloudCall::Profile,
        [this, name] {
            // The name goes to the user signed in on delivery. The record is then read again, so
            // the answer shows the name as stored.
            auto user = CurrentUser();
            if (!user) return Fail("no-current-user", "No user is signed in.");
            if (!CloudDatabase::Shared().Update(kSpace, "user", user->uid,
                                                [&](std::optional<nlohmann::json>& rec) {
                                                    if (!rec) return false;
                                                    (*rec)["displayName"] = name;
                                                    return true;
                                                }))
                return Fail("internal", "The profile could not be stored.");
            AuthResult r;
            r.ok = true;
            r.user = LoadUser(user->uid);
            return r;
        },
        std::move(done));
}

// Does not pass through Answer, so the faults and delays set in CloudControl do not touch it. The
// token is made and recorded for the user signed in now; with nobody signed in, done gets false
// and an empty text.
void LocalCloudAuth::GetIdToken(std::function<void(bool, std::string)> done) {
    auto user = CurrentUser();
    std::string token;
    if (user) {
        token = NewSecret(48);
        idTokens_[token] = user->uid;
    }
    Deferred::Post(0, [token, done = std::move(done)] {
        if (done) done(!token.empty(), token);
    });
}

// Looking a token up does not spend it: unlike a custom token, it can be verified repeatedly until
// SignOut clears the map.
std::string LocalCloudAuth::VerifyIdToken(const std::string& token) const {
    auto it = idTokens_.find(token);
    return it == idTokens_.end() ? std::string() : it->second;
}

// Skips Answer, so no fault or delay applies and the session is written before this returns. An
// empty uid means signing out.
void LocalCloudAuth::SetSignedInUser(const std::string& uid) {
    if (uid.empty()) {
        SignOut();
        return;
    }
    MakeAccount(uid, false);
    Signed(uid);
}

bool LocalCloudAuth::HasAccount(const std::string& uid) const { return LoadUser(uid).has_value(); }

std::optional<CloudUser> LocalCloudAuth::User(const std::string& uid) const {
    return LoadUser(uid);
}

bool LocalCloudAuth::CredentialInUse(const std::string& providerId,
                                     const std::string& providerUid) const {
    if (providerId.empty() || providerUid.empty()) return false;
    // The key uses just the provider and its user id, so the credential's other two fields can
    // stay empty.
    return CloudDatabase::Shared()
        .Get(kSpace, "credential", CredentialKey({providerId, providerUid, "", ""}))
        .has_value();
}

bool LocalCloudAuth::DeleteAccount(const std::string& uid) {
    auto user = LoadUser(uid);
    if (!user) return false;
    // The provider list is part of the user record, so the credentials are removed while the copy
    // loaded above still names them. Removing them frees those provider users for another account.
    for (const auto& p : user->providers)
        CloudDatabase::Shared().Remove(kSpace, "credential",
                                       CredentialKey({p.providerId, p.uid, "", ""}));
    if (!CloudDatabase::Shared().Remove(kSpace, "user", uid)) return false;
    if (auto session = CurrentUser(); session && session->uid == uid) SignOut();
    return true;
}

// Takes effect at once, with no deferred step. Dropping the ID tokens makes VerifyIdToken answer
// empty for them, while custom tokens not yet redeemed stay usable.
void LocalCloudAuth::SignOut() {
    CloudDatabase::Shared().Remove(kSpace, "session", "current");
    idTokens_.clear();
}

}  // namespace sdk
