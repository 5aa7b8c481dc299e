#pragma once
// The local authentication service: accounts and the signed-in user are records of the
// embedded cloud database (CloudDatabase), so a sign-in survives a relaunch. Custom tokens are
// the ones this service minted (MintCustomToken); a credential names its provider's user id.
// An anonymous sign-in while an anonymous user is signed in answers that same user.
#include <map>
#include <random>
#include <string>

#include "sdk/cloud/CloudControl.h"

#include "sdk/cloud/ICloudAuth.h"

namespace sdk {

class LocalCloudAuth : public ICloudAuth {
public:
    static LocalCloudAuth& Shared();

    std::optional<CloudUser> CurrentUser() const override;
    void SignInAnonymously(Done done) override;
    void SignInWithCustomToken(const std::string& token, Done done) override;
    void SignInWithCredential(const AuthCredential& credential, Done done) override;
    void LinkWithCredential(const AuthCredential& credential, Done done) override;
    void UpdateDisplayName(const std::string& name, Done done) override;
    void GetIdToken(std::function<void(bool ok, std::string token)> done) override;
    void SignOut() override;

    // The server side: a one-use token that signs in as uid (the account is made when missing).
    std::string MintCustomToken(const std::string& uid);
    // The uid an ID token proves, or empty (the functions stand-in checks callers with it).
    std::string VerifyIdToken(const std::string& token) const;
    // The server's view of accounts.
    bool HasAccount(const std::string& uid) const;
    std::optional<CloudUser> User(const std::string& uid) const;
    bool CredentialInUse(const std::string& providerId, const std::string& providerUid) const;
    // Removes the account and its provider links (and its session, when it is signed in).
    bool DeleteAccount(const std::string& uid);
    // Immediate sign-in as uid, for seeding scripted runs and tests.
    void SetSignedInUser(const std::string& uid);

private:
    std::string NewSecret(size_t length);
    void Answer(CloudCall kind, std::function<AuthResult()> work, Done done);
    std::mt19937_64 random_{std::random_device{}()};
    // Secrets live in memory only: a relaunch forgets them, as they expire.
    std::map<std::string, std::string> customTokens_;  // token -> uid, used once
    std::map<std::string, std::string> idTokens_;      // token -> uid
};

}  // namespace sdk
