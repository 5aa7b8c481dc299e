#pragma once
// The cloud backend's authentication service: one signed-in user at a time, with the
// providers linked to its account. Answers arrive later, on the main loop (see Deferred).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// One provider account linked to a user.
struct ProviderInfo {
    std::string providerId;  // "facebook.com", "apple.com", "gc.apple.com"
    std::string uid;         // the player's id at that provider
    std::string email;       // may be empty
    bool operator==(const ProviderInfo&) const = default;
};

struct CloudUser {
    std::string uid;
    std::string displayName;
    bool anonymous = true;
    std::vector<ProviderInfo> providers;
};

// A provider's proof of who the player is there.
struct AuthCredential {
    std::string providerId;   // "facebook.com", "apple.com", "gc.apple.com"
    std::string providerUid;  // the player's id at that provider
    std::string token;        // the provider's access token (never stored or logged)
    std::string email;        // the provider account's e-mail, may be empty
};

struct AuthResult {
    bool ok = false;
    std::string code;  // on failure: "credential-already-in-use", "invalid-custom-token", ...
    std::string message;
    std::optional<CloudUser> user;
};

class ICloudAuth {
public:
    using Done = std::function<void(AuthResult)>;
    virtual ~ICloudAuth() = default;
    virtual std::optional<CloudUser> CurrentUser() const = 0;
    virtual void SignInAnonymously(Done done) = 0;
    virtual void SignInWithCustomToken(const std::string& token, Done done) = 0;
    virtual void SignInWithCredential(const AuthCredential& credential, Done done) = 0;
    virtual void LinkWithCredential(const AuthCredential& credential, Done done) = 0;
    virtual void UpdateDisplayName(const std::string& name, Done done) = 0;
    // A short-lived token that proves the current user to the backend.
    virtual void GetIdToken(std::function<void(bool ok, std::string token)> done) = 0;
    virtual void SignOut() = 0;

    static ICloudAuth& Current();
    static void Install(std::shared_ptr<ICloudAuth> auth);
};

}  // namespace sdk
