#pragma once
// Signs the player in to the cloud backend with one of the five sign-in types, one attempt at a
// time; links further provider accounts to the signed-in account; signs out; and keeps the last
// sign-in (its type and user id in the settings store, a provider's token in protected storage)
// so that the next start can sign in again. After every backend sign-in the user document gets
// its sign-in fields and an empty account's expiry. Outcomes: SocialListener::OnLoggedIn,
// OnLinked, OnLoggedOut.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"
#include "game/social/services/SocialCommon.h"
#include "sdk/cloud/ICloudAuth.h"

// What a provider's own step produced, handed to SignIn and LinkToProvider.
struct AuthData {
    bool success = false;
    // A FacebookAccessToken, the text of a stored Facebook token, an AppleCredential or a
    // Game Center credential (sdk::AuthCredential).
    std::any data;
    std::string guestId;  // guest sign-in only: the id to sign in as
};

// A provider's credential for the authentication service, with the provider fields.
struct ProviderCredential {
    bool success = false;
    sdk::ICloudAuth* auth = nullptr;
    sdk::AuthCredential credential;
    std::optional<std::string> userId, accessToken, appleIdToken, appleRawNonce;
};

class ILogin {
public:
    virtual ~ILogin() = default;
    virtual void SignIn(const std::optional<AuthData>& authData, std::function<void()> onSuccess,
                        std::function<void()> onFail) = 0;
    // The provider data kept for the next start.
    virtual nlohmann::json LoadInfo() { return nlohmann::json::object(); }
    virtual void SaveInfo(const nlohmann::json& /*info*/) {}
    virtual void DeleteInfo() {}
};

class ILoginProvider : public ILogin {
public:
    virtual void LinkProvider(const std::optional<AuthData>& authData,
                              std::function<void()> onSuccess, std::function<void()> onFail) = 0;
    // The provider's own step only.
    virtual void AuthToProvider(std::function<void(AuthData)> callback) = 0;
    virtual ProviderCredential GetCredential(const std::any& data) = 0;
};

// Anonymous and guest accounts: no provider data; a successful step writes the stored record.
class AnonymousLogin : public ILogin {
public:
    void SignIn(const std::optional<AuthData>& authData, std::function<void()> onSuccess,
                std::function<void()> onFail) override;
};

class GuestLogin : public ILogin {
public:
    // The protected-storage key of this device's guest secret.
    static constexpr const char* kDeviceSecretKey = "SocialServices_GuestDeviceSecret";
    void SignIn(const std::optional<AuthData>& authData, std::function<void()> onSuccess,
                std::function<void()> onFail) override;
};

namespace LoginUtils {
// The stored last sign-in: {"signInType": the type's number, "firebaseUserId", and the
// provider's LoadInfo entries}, or none.
std::optional<nlohmann::json> LastLoginInfo();
// Writes the record (value with or without "signInType"), or deletes it (none).
void SetLastLoginInfo(const std::optional<nlohmann::json>& value);
// A new provider object for Facebook, Apple and Game Center; none for the others.
std::unique_ptr<ILoginProvider> GetLoginProvider(SignInType type);
}  // namespace LoginUtils

// Why the last sign-in attempt failed, where the player has to be told.
enum class LoginFailure {
    None,
    // The guest account saved on this device cannot be used: its secret cannot be read, or it
    // was lost and the server refused the fresh one as bound to another device.
    GuestAccountUnreadable,
};

class LoginManager : public MonoSingleton<LoginManager> {
public:
    static constexpr int64_t kEmptyAccountTtlSeconds = 2592000;
    // The private relay of Sign in with Apple: its addresses are not the player's.
    static constexpr const char* kApplePrivateRelayDomain = "privaterelay.appleid.com";

    void Awake() override;

    // The authentication service's signed-in user, or none.
    static std::optional<sdk::CloudUser> CurrentUser();
    static bool IsLoggedIn();
    // The signed-in user's id, empty when nobody is signed in.
    static std::string CurrentUserId();
    static bool IsLoggingIn();
    // Set by a failed attempt, cleared when the next attempt starts.
    static LoginFailure LastFailure();
    static std::optional<nlohmann::json> LastLoginInfo() { return LoginUtils::LastLoginInfo(); }
    static void SetLastLoginInfo(const std::optional<nlohmann::json>& value) {
        LoginUtils::SetLastLoginInfo(value);
    }
    // Provider id -> e-mail of the current user's providers (private-relay addresses left out).
    static std::map<std::string, std::string> ProviderEmails();

    void SignIn(SignInType type, const std::optional<AuthData>& authData);
    void LinkToProvider(SignInType type, const std::optional<AuthData>& authData);
    void AuthToProvider(SignInType type, std::function<void(AuthData)> callback);
    static void SignOut();
    // The current user's ID token (none without a user or on failure); never logged or kept.
    void GetIdToken(std::function<void(std::optional<std::string>)> callback);

    // For the provider types.
    void SignInWithOtherProvider(SignInType type, const sdk::AuthCredential& credential,
                                 sdk::ICloudAuth* auth, std::function<void()> callback);
    void StartLinkToProvider(SignInType type, const sdk::AuthCredential& credential,
                             sdk::ICloudAuth* auth);
    static void OnLoginFailed();

private:
    static void OnLoginSuccess();
    static void Fail(const std::string& text);
    void OnSignedIn(SignInType type);
    void OnLinked(SignInType type);
    // The user-id field of the sign-in type, from the current user.
    static void AddUserIdField(SignInType type, nlohmann::json& fields);

    engine::Routine SignInWithAnonymous();
    engine::Routine SignInWithGuest(std::optional<AuthData> authData);
    engine::Routine CoSignInWithOtherProvider(SignInType type, sdk::AuthCredential credential,
                                              sdk::ICloudAuth* auth,
                                              std::function<void()> callback);
    engine::Routine CoLinkToProvider(SignInType type, sdk::AuthCredential credential,
                                     sdk::ICloudAuth* auth);
    engine::Routine CoGetIdToken(std::function<void(std::optional<std::string>)> callback);
};
