#pragma once
// The provider sign-in types (Facebook, Apple, Game Center) and the components that talk to the
// providers' SDKs. Each type runs its provider's step, turns the result into a credential of
// the authentication service and hands it to LoginManager for a sign-in or a link; it keeps its
// provider data (tokens) for the next start in protected storage, never in the plain settings
// store and never in a log.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Sprite.h"
#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"
#include "game/social/services/LoginManager.h"
#include "sdk/signin/FacebookSdk.h"

// A provider data value in protected storage; a value an earlier version left in the plain
// settings store moves over when first read.
namespace ProviderData {
std::optional<std::string> Load(const std::string& storedKey);
void Save(const std::string& storedKey, const std::string& value);
void Delete(const std::string& storedKey);
}  // namespace ProviderData

class FacebookLogin : public ILoginProvider {
public:
    static constexpr const char* ACCESS_TOKEN_KEY = "FacebookAccessToken";

    void SignIn(const std::optional<AuthData>& authData, std::function<void()> onSuccess,
                std::function<void()> onFail) override;
    void LinkProvider(const std::optional<AuthData>& authData, std::function<void()> onSuccess,
                      std::function<void()> onFail) override;
    void AuthToProvider(std::function<void(AuthData)> callback) override;
    ProviderCredential GetCredential(const std::any& data) override;
    nlohmann::json LoadInfo() override;
    void SaveInfo(const nlohmann::json& info) override;
    void DeleteInfo() override;
};

struct PersonName {
    std::string givenName, middleName, familyName, namePrefix, nameSuffix, nickname;
};

struct AppleCredential {
    std::string UserId, IdToken, AccessToken, RawNonce;
    std::optional<PersonName> FullName;
    std::string GetFullName() const;
};

class AppleLogin : public ILoginProvider {
public:
    static constexpr const char* ID_TOKEN_KEY = "AppleIdToken";
    static constexpr const char* RAW_NONCE_KEY = "AppleRawNonce";
    static const std::vector<std::string>& SAVE_INFO_KEYS();

    void SignIn(const std::optional<AuthData>& authData, std::function<void()> onSuccess,
                std::function<void()> onFail) override;
    void LinkProvider(const std::optional<AuthData>& authData, std::function<void()> onSuccess,
                      std::function<void()> onFail) override;
    void AuthToProvider(std::function<void(AuthData)> callback) override;
    ProviderCredential GetCredential(const std::any& data) override;
    nlohmann::json LoadInfo() override;
    void SaveInfo(const nlohmann::json& info) override;
    void DeleteInfo() override;
};

class GameCenterLogin : public ILoginProvider {
public:
    void SignIn(const std::optional<AuthData>& authData, std::function<void()> onSuccess,
                std::function<void()> onFail) override;
    void LinkProvider(const std::optional<AuthData>& authData, std::function<void()> onSuccess,
                      std::function<void()> onFail) override;
    void AuthToProvider(std::function<void(AuthData)> callback) override;
    ProviderCredential GetCredential(const std::any& data) override;
};

struct FacebookListener {
    static engine::ui::UiEvent<bool, const std::optional<sdk::FacebookAccessToken>&>& OnLoggedIn();
    static engine::ui::UiEvent<>& OnLoggedInCancel();
    static engine::ui::UiEvent<>& OnLoggedOut();
    static engine::ui::UiEvent<bool, const std::string&, const std::shared_ptr<engine::Sprite>&>&
    OnFetchAvatar();
    static engine::ui::UiEvent<bool, const std::optional<nlohmann::json>&>& OnFetchUserProfile();
};

class FacebookManager : public MonoSingleton<FacebookManager> {
public:
    using TokenCallback = std::function<void(std::optional<sdk::FacebookAccessToken>)>;
    std::optional<sdk::FacebookAccessToken> accessToken;

    void Awake() override;
    // Delivers a token (or none) to onLoggedIn, else through FacebookListener::OnLoggedIn.
    void LogIn(TokenCallback onLoggedIn);
    // Fields absent: "id" and "name".
    void FetchUserProfile(const std::optional<std::vector<std::string>>& fields);
    // A Facebook user id is digits only; anything else asks nothing.
    void FetchAvatar(const std::string& facebookUserId, int width, int height);
    void LogOut();
};

class AppleManager : public MonoSingleton<AppleManager> {
public:
    std::string userId, appleIdToken;
    void Awake() override { SetInstance(this); }
    void SignIn(std::function<void(std::optional<AppleCredential>)> onSignedIn);
    // Throws std::invalid_argument below 1.
    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);
};

class GameCenterManager : public MonoSingleton<GameCenterManager> {
public:
    void Awake() override { SetInstance(this); }
    void SignIn(std::function<void(std::optional<sdk::AuthCredential>)> callback);
};
