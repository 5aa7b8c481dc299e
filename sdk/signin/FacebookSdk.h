#pragma once
// The Facebook SDK: initialisation, login with read permissions, the current access token
// (it survives a restart), Graph GET requests and log-out. The local stand-in answers on a
// later frame and is scripted by tests: init ok or not, the next login's outcome, Graph
// answers; its login screens pause the game (time scale 0, then 1 again).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

struct FacebookAccessToken {
    std::string TokenString;  // a credential: never stored by the game in plain text or logged
    std::string UserId;
};

struct FacebookLoginResult {
    bool Cancelled = false;
    std::string Error;  // empty: none
    std::optional<FacebookAccessToken> AccessToken;
};

struct FacebookGraphResult {
    bool Cancelled = false;
    std::string Error;
    nlohmann::json ResultDictionary;  // the answer's fields
    bool HasPicture = false;          // a picture request that brought an image
};

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    virtual bool IsInitialized() const = 0;
    // onHideUnity(gameShown) when the SDK's own screens cover or uncover the game.
    virtual void Init(std::function<void(bool)> onInitComplete,
                      std::function<void(bool)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(FacebookLoginResult)> done) = 0;
    virtual void GraphGet(const std::string& path,
                          std::function<void(FacebookGraphResult)> done) = 0;
    virtual void LogOut() = 0;

    static IFacebookSdk& Current();
    static void Install(std::shared_ptr<IFacebookSdk> sdk);
};

class LocalFacebookSdk : public IFacebookSdk {
public:
    enum class LoginOutcome { Token, Cancel, Error };
    static LocalFacebookSdk& Shared();

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void(bool)> onInitComplete,
              std::function<void(bool)> onHideUnity) override;
    void ActivateApp() override { ++activations_; }
    bool IsLoggedIn() const override { return CurrentAccessToken().has_value(); }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(FacebookLoginResult)> done) override;
    void GraphGet(const std::string& path, std::function<void(FacebookGraphResult)> done) override;
    void LogOut() override;

    // Scripting.
    void SetInitOk(bool ok) { initOk_ = ok; }
    // The next logins: who logs in (a Facebook user id and e-mail), or a cancel or an error.
    void ScriptLogin(LoginOutcome outcome, std::string userId = "", std::string email = "");
    // Graph answers by path; a path without one answers an error.
    void ScriptGraph(const std::string& path, FacebookGraphResult result);
    const std::vector<std::string>& graphPaths() const { return graphPaths_; }
    int activations() const { return activations_; }
    int loginScreens() const { return loginScreens_; }
    const std::vector<std::string>& lastPermissions() const { return lastPermissions_; }

    // The server side: the Facebook user (id, e-mail) a token was issued to, or none.
    static std::optional<std::pair<std::string, std::string>> VerifyToken(const std::string& token);

private:
    bool initOk_ = true;
    bool initialized_ = false;
    int activations_ = 0;
    int loginScreens_ = 0;
    LoginOutcome outcome_ = LoginOutcome::Token;
    std::string userId_ = "1000000001", email_;
    std::function<void(bool)> onHideUnity_;
    std::vector<std::string> graphPaths_, lastPermissions_;
    std::vector<std::pair<std::string, FacebookGraphResult>> graph_;
};

// Sign in with Apple and Game Center: on this platform (as on Android) neither exists; each
// answers none at once unless a test scripts an answer.
struct AppleSignInAnswer {
    std::string UserId, IdToken, AccessToken;
};

class LocalAppleSignIn {
public:
    static LocalAppleSignIn& Shared();
    void Script(std::optional<AppleSignInAnswer> answer) { answer_ = std::move(answer); }
    void SignIn(std::function<void(std::optional<AppleSignInAnswer>)> done);

private:
    std::optional<AppleSignInAnswer> answer_;
};

// The engine's social platform (Game Center on iOS): the local player's authentication.
struct LocalPlayerProfile {
    std::string UserName, Id, LegacyId;
    bool IsUnderage = false;
};

class LocalSocialPlatform {
public:
    static LocalSocialPlatform& Shared();
    void Script(std::optional<LocalPlayerProfile> player) { player_ = std::move(player); }
    void Authenticate(std::function<void(bool, std::optional<LocalPlayerProfile>)> done);

private:
    std::optional<LocalPlayerProfile> player_;
};

}  // namespace sdk
