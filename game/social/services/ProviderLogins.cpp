#include "game/social/services/ProviderLogins.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/Bound.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "sdk/signin/Crypto.h"
#include "sdk/signin/ProtectedStorage.h"

namespace {
using nlohmann::json;

std::string Stored(const std::string& key) { return SignInConst::PLAYER_PREFS_PREFIX + key; }

std::string FacebookTokenKey() { return Stored(FacebookLogin::ACCESS_TOKEN_KEY); }

// Steps 1 to 3 of a provider sign-in or link: the provider's step when authData is absent, then
// its credential; false (after the error line and onFail) when the step failed.
template <class Provider>
void WithCredential(Provider& provider, const std::optional<AuthData>& authData,
                    const std::string& errorText, std::function<void()> onFail,
                    std::function<void(ProviderCredential)> then) {
    auto go = [&provider, errorText, onFail, then](const AuthData& data) {
        if (!data.success) {
            Logger::LogError(errorText);
            if (onFail) onFail();
            return;
        }
        then(provider.GetCredential(data.data));
    };
    if (authData) {
        go(*authData);
        return;
    }
    // The provider objects are made for one use; the step's answer keeps its own copy.
    auto self = std::make_shared<Provider>();
    self->AuthToProvider([self, errorText, onFail, then](AuthData data) {
        if (!data.success) {
            Logger::LogError(errorText);
            if (onFail) onFail();
            return;
        }
        then(self->GetCredential(data.data));
    });
}

void StartSignIn(SignInType type, const ProviderCredential& c, std::function<void()> record) {
    if (LoginManager* login = LoginManager::instance())
        login->SignInWithOtherProvider(type, c.credential, c.auth, std::move(record));
    else
        LoginManager::OnLoginFailed();
}

void StartLink(SignInType type, const ProviderCredential& c) {
    if (LoginManager* login = LoginManager::instance())
        login->StartLinkToProvider(type, c.credential, c.auth);
    else
        SocialListener::OnLinked().Invoke(false);
}

// A provider step's answer as the map the sign-in passes on: a result, or a failure.
template <class Result>
std::function<void(std::optional<Result>)> AsAuthData(std::function<void(AuthData)> callback) {
    return [callback](std::optional<Result> result) {
        AuthData data;
        if (result) {
            data.success = true;
            data.data = *result;
        }
        if (callback) callback(data);
    };
}

// The step of a provider whose component is not in the scene.
void Missing(const char* component, const std::function<void(AuthData)>& callback) {
    Logger::LogError(std::string("Please add ") + component);
    if (callback) callback(AuthData{});
}

struct FacebookEvents {
    engine::ui::UiEvent<bool, const std::optional<sdk::FacebookAccessToken>&> loggedIn;
    engine::ui::UiEvent<> cancel, loggedOut;
    engine::ui::UiEvent<bool, const std::string&, const std::shared_ptr<engine::Sprite>&> avatar;
    engine::ui::UiEvent<bool, const std::optional<json>&> profile;
};
FacebookEvents& FE() { return engine::PerEngine<FacebookEvents>(); }

std::string Join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (const auto& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}
}  // namespace

// ---- provider data --------------------------------------------------------------------------

std::optional<std::string> ProviderData::Load(const std::string& storedKey) {
    if (auto value = sdk::ProtectedStorage::Shared().Get(storedKey)) return value;
    if (!engine::PlayerPrefs::HasKey(storedKey)) return std::nullopt;
    std::string plain = engine::PlayerPrefs::GetString(storedKey);
    // A credential an earlier version kept in plain text moves to protected storage.
    if (sdk::ProtectedStorage::Shared().Set(storedKey, plain))
        engine::PlayerPrefs::DeleteKey(storedKey);
    return plain;
}

void ProviderData::Save(const std::string& storedKey, const std::string& value) {
    if (sdk::ProtectedStorage::Shared().Set(storedKey, value))
        engine::PlayerPrefs::DeleteKey(storedKey);
    else
        Logger::LogError("The sign-in could not be kept for the next start.");
}

void ProviderData::Delete(const std::string& storedKey) {
    sdk::ProtectedStorage::Shared().Remove(storedKey);
    if (engine::PlayerPrefs::HasKey(storedKey)) engine::PlayerPrefs::DeleteKey(storedKey);
}

// ---- Facebook -------------------------------------------------------------------------------

void FacebookLogin::SignIn(const std::optional<AuthData>& authData, std::function<void()>,
                           std::function<void()> onFail) {
    WithCredential(*this, authData, "SignInWithFacebook encountered an error", onFail,
                   [](ProviderCredential c) {
                       const std::string token = c.accessToken.value_or("");
                       StartSignIn(SignInType::Facebook, c, [token] {
                           LoginUtils::SetLastLoginInfo(
                               json{{"signInType", static_cast<int>(SignInType::Facebook)},
                                    {ACCESS_TOKEN_KEY, token}});
                       });
                   });
}

void FacebookLogin::LinkProvider(const std::optional<AuthData>& authData, std::function<void()>,
                                 std::function<void()> onFail) {
    WithCredential(*this, authData, "LinkToFacebook encountered an error", onFail,
                   [](ProviderCredential c) { StartLink(SignInType::Facebook, c); });
}

void FacebookLogin::AuthToProvider(std::function<void(AuthData)> callback) {
    if (FacebookManager* facebook = FacebookManager::instance())
        facebook->LogIn(AsAuthData<sdk::FacebookAccessToken>(std::move(callback)));
    else
        Missing("FacebookManager", callback);
}

ProviderCredential FacebookLogin::GetCredential(const std::any& data) {
    ProviderCredential c;
    c.success = true;
    c.auth = &sdk::ICloudAuth::Current();
    std::string text, userId;
    if (auto* token = std::any_cast<sdk::FacebookAccessToken>(&data)) {
        text = token->TokenString;
        userId = token->UserId;
    } else if (auto* stored = std::any_cast<std::string>(&data)) {
        text = *stored;
    }
    // The service learns the Facebook user from the token itself.
    c.credential = {"facebook.com", "", text, ""};
    c.userId = userId;
    c.accessToken = text;
    return c;
}

json FacebookLogin::LoadInfo() {
    if (auto token = ProviderData::Load(FacebookTokenKey())) return {{ACCESS_TOKEN_KEY, *token}};
    return json::object();
}

void FacebookLogin::SaveInfo(const json& info) {
    if (auto it = info.find(ACCESS_TOKEN_KEY); it != info.end() && it->is_string())
        ProviderData::Save(FacebookTokenKey(), it->get<std::string>());
}

void FacebookLogin::DeleteInfo() { ProviderData::Delete(FacebookTokenKey()); }

// ---- Apple ----------------------------------------------------------------------------------

const std::vector<std::string>& AppleLogin::SAVE_INFO_KEYS() {
    static const std::vector<std::string> keys = {ID_TOKEN_KEY, RAW_NONCE_KEY};
    return keys;
}

void AppleLogin::SignIn(const std::optional<AuthData>& authData, std::function<void()>,
                        std::function<void()> onFail) {
    WithCredential(*this, authData, "SignInWithApple encountered an error", onFail,
                   [](ProviderCredential c) {
                       const std::string idToken = c.appleIdToken.value_or(""),
                                         nonce = c.appleRawNonce.value_or("");
                       StartSignIn(SignInType::Apple, c, [idToken, nonce] {
                           LoginUtils::SetLastLoginInfo(
                               json{{"signInType", static_cast<int>(SignInType::Apple)},
                                    {ID_TOKEN_KEY, idToken},
                                    {RAW_NONCE_KEY, nonce}});
                       });
                   });
}

void AppleLogin::LinkProvider(const std::optional<AuthData>& authData, std::function<void()>,
                              std::function<void()> onFail) {
    WithCredential(*this, authData, "LinkToApple encountered an error", onFail,
                   [](ProviderCredential c) { StartLink(SignInType::Apple, c); });
}

void AppleLogin::AuthToProvider(std::function<void(AuthData)> callback) {
    if (AppleManager* apple = AppleManager::instance())
        apple->SignIn(AsAuthData<AppleCredential>(std::move(callback)));
    else
        Missing("AppleManager", callback);
}

ProviderCredential AppleLogin::GetCredential(const std::any& data) {
    ProviderCredential c;
    const auto* apple = std::any_cast<AppleCredential>(&data);
    c.success = true;
    c.auth = &sdk::ICloudAuth::Current();
    if (!apple) return c;
    c.credential = {SignInConst::SignInProviderKeys().at(SignInType::Apple), apple->UserId,
                    apple->IdToken, ""};
    c.userId = apple->UserId;
    c.accessToken = apple->AccessToken;
    c.appleIdToken = apple->IdToken;
    c.appleRawNonce = apple->RawNonce;
    return c;
}

json AppleLogin::LoadInfo() {
    json info = json::object();
    for (const auto& key : SAVE_INFO_KEYS())
        if (auto value = ProviderData::Load(Stored(key))) info[key] = *value;
    return info;
}

void AppleLogin::SaveInfo(const json& info) {
    for (const auto& key : SAVE_INFO_KEYS())
        if (auto it = info.find(key); it != info.end() && it->is_string())
            ProviderData::Save(Stored(key), it->get<std::string>());
}

void AppleLogin::DeleteInfo() {
    for (const auto& key : SAVE_INFO_KEYS()) ProviderData::Delete(Stored(key));
}

std::string AppleCredential::GetFullName() const {
    if (!FullName) return "";
    const PersonName& n = *FullName;
    const std::string name = Join({n.givenName, n.middleName, n.familyName}, " ");
    if (name.empty())
        return n.nickname.empty() ? "" : Join({n.namePrefix, n.nickname, n.nameSuffix}, " ");
    return Join({n.namePrefix, name, n.nameSuffix}, " ");
}

void AppleManager::SignIn(std::function<void(std::optional<AppleCredential>)> onSignedIn) {
    std::string rawNonce;
    try {
        rawNonce = GenerateRandomString(32);
    } catch (const std::exception& e) {
        Logger::LogError(e.what());
        if (onSignedIn) onSignedIn(std::nullopt);
        return;
    }
    // The caller hears back even when this manager is gone; only the kept ids need it.
    auto keep = engine::Bound(this, [this](const sdk::AppleSignInAnswer& answer) {
        userId = answer.UserId;
        appleIdToken = answer.IdToken;
    });
    sdk::LocalAppleSignIn::Shared().SignIn(
        [keep, rawNonce, onSignedIn](std::optional<sdk::AppleSignInAnswer> answer) {
            if (!answer) {
                if (onSignedIn) onSignedIn(std::nullopt);
                return;
            }
            keep(*answer);
            if (onSignedIn)
                onSignedIn(AppleCredential{answer->UserId, answer->IdToken, answer->AccessToken,
                                           rawNonce, std::nullopt});
        });
}

std::string AppleManager::GenerateRandomString(int length) {
    if (length < 1) throw std::invalid_argument("Expected nonce to have positive length");
    static constexpr char kAlphabet[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    std::string out;
    while (static_cast<int>(out.size()) < length) {
        const std::vector<uint8_t> bytes = sdk::crypto::RandomBytes(16);
        if (bytes.size() != 16) throw std::runtime_error("Unable to generate nonce.");
        for (uint8_t b : bytes)
            if (static_cast<int>(out.size()) < length && b < 64) out.push_back(kAlphabet[b]);
    }
    return out;
}

std::string AppleManager::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return sdk::crypto::Sha256Hex(rawNonce);
}

// ---- Game Center ----------------------------------------------------------------------------

namespace {
// Game Center always runs its own step first; a step that throws is logged with its text.
void GameCenterStep(const char* errorText, std::function<void()> onFail,
                    std::function<void(ProviderCredential)> then) {
    auto self = std::make_shared<GameCenterLogin>();
    try {
        self->AuthToProvider([self, errorText, onFail, then](AuthData data) {
            if (!data.success) {
                Logger::LogError(errorText);
                if (onFail) onFail();
                return;
            }
            then(self->GetCredential(data.data));
        });
    } catch (const std::exception& e) {
        Logger::LogError(std::string(errorText) + e.what());
        if (onFail) onFail();
    }
}
}  // namespace

void GameCenterLogin::SignIn(const std::optional<AuthData>&, std::function<void()>,
                             std::function<void()> onFail) {
    GameCenterStep("SignInWithGameCenter encountered an error", onFail, [](ProviderCredential c) {
        StartSignIn(SignInType::GameCenter, c, [] {
            LoginUtils::SetLastLoginInfo(
                json{{"signInType", static_cast<int>(SignInType::GameCenter)}});
        });
    });
}

void GameCenterLogin::LinkProvider(const std::optional<AuthData>&, std::function<void()>,
                                   std::function<void()> onFail) {
    GameCenterStep("LinkToGameCenter encountered an error", onFail,
                   [](ProviderCredential c) { StartLink(SignInType::GameCenter, c); });
}

void GameCenterLogin::AuthToProvider(std::function<void(AuthData)> callback) {
    if (GameCenterManager* gameCenter = GameCenterManager::instance())
        gameCenter->SignIn(AsAuthData<sdk::AuthCredential>(std::move(callback)));
    else
        Missing("GameCenterManager", callback);
}

ProviderCredential GameCenterLogin::GetCredential(const std::any& data) {
    ProviderCredential c;
    c.success = true;
    c.auth = &sdk::ICloudAuth::Current();
    if (auto* credential = std::any_cast<sdk::AuthCredential>(&data)) c.credential = *credential;
    return c;
}

void GameCenterManager::SignIn(std::function<void(std::optional<sdk::AuthCredential>)> callback) {
    sdk::LocalSocialPlatform::Shared().Authenticate(
        [callback](bool ok, std::optional<sdk::LocalPlayerProfile> player) {
            if (!ok || !player) {
                Logger::LogError("GameCenter signIn auth failed.");
                if (callback) callback(std::nullopt);
                return;
            }
            // The underage flag is the player's own business: it is not logged.
            Logger::Log("GameCenter signIn: Username: " + player->UserName +
                        "\nUser ID: " + player->Id + "\nUser Legacy ID: " + player->LegacyId);
            if (callback)
                callback(sdk::AuthCredential{
                    SignInConst::SignInProviderKeys().at(SignInType::GameCenter), player->Id, "",
                    ""});
        });
}

// ---- FacebookManager ------------------------------------------------------------------------

engine::ui::UiEvent<bool, const std::optional<sdk::FacebookAccessToken>&>&
FacebookListener::OnLoggedIn() {
    return FE().loggedIn;
}
engine::ui::UiEvent<>& FacebookListener::OnLoggedInCancel() { return FE().cancel; }
engine::ui::UiEvent<>& FacebookListener::OnLoggedOut() { return FE().loggedOut; }
engine::ui::UiEvent<bool, const std::string&, const std::shared_ptr<engine::Sprite>&>&
FacebookListener::OnFetchAvatar() {
    return FE().avatar;
}
engine::ui::UiEvent<bool, const std::optional<json>&>& FacebookListener::OnFetchUserProfile() {
    return FE().profile;
}

void FacebookManager::Awake() {
    SetInstance(this);
    sdk::IFacebookSdk& fb = sdk::IFacebookSdk::Current();
    if (fb.IsInitialized()) {
        fb.ActivateApp();
        return;
    }
    fb.Init(
        [](bool ok) {
            if (ok)
                sdk::IFacebookSdk::Current().ActivateApp();
            else
                Logger::Log("Failed to Initialize the Facebook SDK");
        },
        // The SDK's own screens cover the game: it pauses until they are gone.
        [](bool gameShown) { engine::Time::SetTimeScale(gameShown ? 1.0f : 0.0f); });
}

void FacebookManager::LogIn(TokenCallback onLoggedIn) {
    auto keep = engine::Bound(this, [this](const std::optional<sdk::FacebookAccessToken>& token) {
        accessToken = token;
    });
    auto deliver = [onLoggedIn](std::optional<sdk::FacebookAccessToken> token) {
        if (onLoggedIn)
            onLoggedIn(token);
        else
            FacebookListener::OnLoggedIn().Invoke(token.has_value(), token);
    };
    sdk::IFacebookSdk& fb = sdk::IFacebookSdk::Current();
    if (fb.IsLoggedIn()) {
        accessToken = fb.CurrentAccessToken();
        deliver(accessToken);
        return;
    }
    fb.LogInWithReadPermissions(
        {"public_profile", "email"}, [keep, deliver](sdk::FacebookLoginResult r) {
            sdk::IFacebookSdk& fb = sdk::IFacebookSdk::Current();
            if (fb.IsLoggedIn() || (r.Error.empty() && !r.Cancelled)) {
                Logger::Log("FB: Logged In");
                auto token = r.AccessToken ? r.AccessToken : fb.CurrentAccessToken();
                keep(token);
                deliver(token);
            } else if (r.Cancelled && r.Error.empty()) {
                Logger::Log("FB: User cancel");
                FacebookListener::OnLoggedInCancel().Invoke();
                deliver(std::nullopt);
            } else {
                Logger::Log("FB: error");
                deliver(std::nullopt);
            }
        });
}

void FacebookManager::FetchUserProfile(const std::optional<std::vector<std::string>>& fields) {
    sdk::IFacebookSdk& fb = sdk::IFacebookSdk::Current();
    if (!fb.IsLoggedIn()) {
        FacebookListener::OnFetchUserProfile().Invoke(false, std::nullopt);
        return;
    }
    std::string list;
    for (const auto& f : fields.value_or(std::vector<std::string>{"id", "name"}))
        list += (list.empty() ? "" : ",") + f;
    fb.GraphGet("/me?fields=" + list, [](sdk::FacebookGraphResult r) {
        if (!r.Error.empty() || r.Cancelled) {
            Logger::Log(r.Error);
            FacebookListener::OnFetchUserProfile().Invoke(false, std::nullopt);
            return;
        }
        FacebookListener::OnFetchUserProfile().Invoke(true, r.ResultDictionary);
    });
}

void FacebookManager::FetchAvatar(const std::string& facebookUserId, int width, int height) {
    const bool digits =
        !facebookUserId.empty() && std::all_of(facebookUserId.begin(), facebookUserId.end(),
                                               [](unsigned char c) { return std::isdigit(c); });
    if (!digits) {
        // Only a Facebook user id goes into the request path.
        FacebookListener::OnFetchAvatar().Invoke(false, facebookUserId, nullptr);
        return;
    }
    const std::string path = "/" + facebookUserId +
                             "/picture?type=large&width=" + std::to_string(width) +
                             "&height=" + std::to_string(height);
    sdk::IFacebookSdk::Current().GraphGet(
        path, [facebookUserId, width, height](sdk::FacebookGraphResult r) {
            if (!r.Error.empty() || r.Cancelled || !r.HasPicture) {
                Logger::Log(r.Error);
                FacebookListener::OnFetchAvatar().Invoke(false, facebookUserId, nullptr);
                return;
            }
            auto picture = std::make_shared<engine::Sprite>(
                engine::Sprite{facebookUserId, "Facebook/" + facebookUserId, width, height});
            FacebookListener::OnFetchAvatar().Invoke(true, facebookUserId, picture);
        });
}

void FacebookManager::LogOut() {
    sdk::IFacebookSdk::Current().LogOut();
    accessToken.reset();
    FacebookListener::OnLoggedOut().Invoke();
}
