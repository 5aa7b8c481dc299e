#include "game/social/services/LoginManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Device.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/ProviderLogins.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/ICloudFunctions.h"
#include "sdk/signin/Crypto.h"
#include "sdk/signin/ProtectedStorage.h"

namespace {
using nlohmann::json;

struct State {
    bool loggingIn = false;
    LoginFailure lastFailure = LoginFailure::None;
};
State& S() { return engine::PerEngine<State>(); }

std::string Key(const char* name) { return std::string(SignInConst::PLAYER_PREFS_PREFIX) + name; }
std::string TypeKey() { return Key(SignInConst::PLAYER_PREFS_LAST_SIGN_IN_KEY); }
std::string UserIdKey() { return Key(SignInConst::PLAYER_PREFS_LAST_FIREBASE_USER_ID); }

std::optional<SignInType> StoredType() {
    if (!engine::PlayerPrefs::HasKey(TypeKey())) return std::nullopt;
    SignInTypeParse parsed =
        SignInConst::ConvertToSignInType(engine::PlayerPrefs::GetString(TypeKey()));
    return parsed.success ? parsed.data : std::nullopt;
}

// This device's guest secret, made on first use; its hash binds the guest id on the server. None
// when the protected store is there but cannot be read: a fresh secret would be refused as bound
// to another device and would replace the one the store may still give back.
// `made` tells whether the secret was made just now.
std::optional<std::string> DeviceSecret(bool& made) {
    made = false;
    auto& storage = sdk::ProtectedStorage::Shared();
    if (auto secret = storage.Get(GuestLogin::kDeviceSecretKey); secret && !secret->empty())
        return secret;
    if (storage.LastState() == sdk::ProtectedStorage::State::Unreadable) return std::nullopt;
    const std::string fresh = sdk::crypto::RandomHex(32);
    if (fresh.empty() || !storage.Set(GuestLogin::kDeviceSecretKey, fresh)) return std::nullopt;
    made = true;
    return fresh;
}

struct AuthTask {
    bool done = false;
    sdk::AuthResult result;
};
std::function<void(sdk::AuthResult)> Into(const std::shared_ptr<AuthTask>& task) {
    return [task](sdk::AuthResult r) {
        task->result = std::move(r);
        task->done = true;
    };
}
// The failure text of a finished task ("<what> was canceled." or "<what> encountered an
// error: " and its message), or none when it succeeded.
std::optional<std::string> Failure(const sdk::AuthResult& r, const std::string& what) {
    if (r.ok) return std::nullopt;
    if (r.code == "cancelled") return what + " was canceled.";
    return what + " encountered an error: " + r.message;
}
}  // namespace

// ---- the sign-in types without a provider -------------------------------------------------

void AnonymousLogin::SignIn(const std::optional<AuthData>& authData, std::function<void()>,
                            std::function<void()>) {
    if (authData && authData->success)
        LoginUtils::SetLastLoginInfo(json{{"signInType", static_cast<int>(SignInType::Anonymous)}});
}

void GuestLogin::SignIn(const std::optional<AuthData>& authData, std::function<void()>,
                        std::function<void()>) {
    if (authData && authData->success)
        LoginUtils::SetLastLoginInfo(json{{"signInType", static_cast<int>(SignInType::Guest)}});
}

// ---- the stored record ----------------------------------------------------------------------

std::optional<json> LoginUtils::LastLoginInfo() {
    const auto type = StoredType();
    if (!type) return std::nullopt;
    json info = {{"signInType", static_cast<int>(*type)},
                 {"firebaseUserId", engine::PlayerPrefs::GetString(UserIdKey(), "")}};
    if (auto provider = GetLoginProvider(*type)) {
        const json stored = provider->LoadInfo();
        for (auto& [key, value] : stored.items()) info[key] = value;
    }
    return info;
}

void LoginUtils::SetLastLoginInfo(const std::optional<json>& value) {
    if (!value) {
        if (auto type = StoredType())
            if (auto provider = GetLoginProvider(*type)) provider->DeleteInfo();
        if (engine::PlayerPrefs::HasKey(TypeKey())) {
            engine::PlayerPrefs::DeleteKey(TypeKey());
            engine::PlayerPrefs::DeleteKey(UserIdKey());
        }
        return;
    }
    std::optional<SignInType> type;
    if (auto it = value->find("signInType"); it != value->end() && it->is_number_integer()) {
        const int n = it->get<int>();
        if (n >= 0 && n <= 4) type = static_cast<SignInType>(n);
    } else {
        type = StoredType();
    }
    if (!type) return;
    engine::PlayerPrefs::SetString(TypeKey(), SignInTypeName(*type));
    const std::string uid = LoginManager::CurrentUserId();
    if (!uid.empty()) engine::PlayerPrefs::SetString(UserIdKey(), uid);
    if (auto provider = GetLoginProvider(*type)) provider->SaveInfo(*value);
}

std::unique_ptr<ILoginProvider> LoginUtils::GetLoginProvider(SignInType type) {
    switch (type) {
        case SignInType::Facebook: return std::make_unique<FacebookLogin>();
        case SignInType::Apple: return std::make_unique<AppleLogin>();
        case SignInType::GameCenter: return std::make_unique<GameCenterLogin>();
        default: return nullptr;
    }
}

// ---- LoginManager ---------------------------------------------------------------------------

void LoginManager::Awake() {
    SetInstance(this);
    S().loggingIn = false;
}

std::optional<sdk::CloudUser> LoginManager::CurrentUser() {
    return sdk::ICloudAuth::Current().CurrentUser();
}
bool LoginManager::IsLoggedIn() { return CurrentUser().has_value(); }
std::string LoginManager::CurrentUserId() {
    auto user = CurrentUser();
    return user ? user->uid : std::string();
}
bool LoginManager::IsLoggingIn() { return S().loggingIn; }
LoginFailure LoginManager::LastFailure() { return S().lastFailure; }

std::map<std::string, std::string> LoginManager::ProviderEmails() {
    std::map<std::string, std::string> out;
    auto user = CurrentUser();
    if (!user) return out;
    for (const auto& p : user->providers)
        if (!p.email.empty() && p.email.find(kApplePrivateRelayDomain) == std::string::npos)
            out[p.providerId] = p.email;
    return out;
}

void LoginManager::Fail(const std::string& text) {
    Logger::LogError(text);
    OnLoginFailed();
}

void LoginManager::OnLoginFailed() {
    S().loggingIn = false;
    SocialListener::OnLoggedIn().Invoke(false);
}

void LoginManager::OnLoginSuccess() {
    S().loggingIn = false;
    SocialListener::OnLoggedIn().Invoke(true);
}

void LoginManager::SignIn(SignInType type, const std::optional<AuthData>& authData) {
    S().lastFailure = LoginFailure::None;
    if (!FirebaseManager::IsInitialized()) {
        Fail("SignIn: Please wait to Firebase App initiatlized.");
        return;
    }
    if (!SignInConst::SignInUserKeys().contains(type)) {
        Fail("SignIn: SignInConst.SignInUserKeys type not found");
        return;
    }
    if (S().loggingIn) {
        // The running attempt keeps its flag: it still ends with its own outcome.
        Logger::LogError("SignIn: Is logging in");
        SocialListener::OnLoggedIn().Invoke(false);
        return;
    }
    S().loggingIn = true;
    if (type == SignInType::Guest) {
        StartRoutine(SignInWithGuest(authData));
    } else if (type == SignInType::Anonymous) {
        StartRoutine(SignInWithAnonymous());
    } else if (auto provider = LoginUtils::GetLoginProvider(type)) {
        provider->SignIn(authData, nullptr, &LoginManager::OnLoginFailed);
    }
}

engine::Routine LoginManager::SignInWithAnonymous() {
    Logger::Log("Signing in to anonymous");
    auto task = std::make_shared<AuthTask>();
    sdk::ICloudAuth::Current().SignInAnonymously(Into(task));
    auto ready1 = [task] { return task->done; };
    co_await engine::Wait::Until(ready1);
    if (auto failure = Failure(task->result, "SignInWithAnonymous")) {
        Fail(*failure);
        co_return;
    }
    AuthData ok;
    ok.success = true;
    AnonymousLogin().SignIn(ok, nullptr, nullptr);
    OnSignedIn(SignInType::Anonymous);
}

engine::Routine LoginManager::SignInWithGuest(std::optional<AuthData> authData) {
    Logger::Log("Signing in to guest");
    std::string guestId;
    for (char c : engine::Device::UniqueIdentifier())
        if (c != '-')
            guestId.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (authData && !authData->guestId.empty()) guestId = authData->guestId;
    struct Call {
        bool done = false;
        sdk::FunctionResult result;
    };
    auto call = std::make_shared<Call>();
    bool madeSecret = false;
    const std::optional<std::string> secret = DeviceSecret(madeSecret);
    if (!secret) {
        S().lastFailure = LoginFailure::GuestAccountUnreadable;
        // Always on stderr, whatever the log settings say: the player is locked out.
        engine::Log::Report("SignInWithGuest: the device secret cannot be read from ",
                            sdk::ProtectedStorage::kFileName,
                            "; the file is kept and guest sign-in waits until it can be read.");
        OnLoginFailed();
        co_return;
    }
    {
        // Straight to the backend: no cache and no rate limit. The secret proves this device.
        sdk::ICloudFunctions::Current().Call(
            "generateAccessToken", nlohmann::ordered_json{{"uid", guestId}, {"proof", *secret}},
            [call](sdk::FunctionResult r) {
                call->result = std::move(r);
                call->done = true;
            });
        auto ready2 = [call] { return call->done; };
        co_await engine::Wait::Until(ready2);
    }
    const auto& value = call->result.value;
    const bool hasToken = call->result.ok && value.is_object() && value.contains("accessToken") &&
                          value["accessToken"].is_string() &&
                          !value["accessToken"].get<std::string>().empty();
    if (!hasToken) {
        // A saved guest whose secret was lost with its store: the server keeps the old one.
        if (madeSecret && authData && !authData->guestId.empty() &&
            call->result.code == "permission-denied") {
            S().lastFailure = LoginFailure::GuestAccountUnreadable;
            // Always on stderr: the player is locked out of the saved account.
            engine::Log::Report(
                "SignInWithGuest: the saved guest account refuses this device: its "
                "secret was lost with ",
                sdk::ProtectedStorage::kFileName, " and a new one was made");
        }
        Fail("SignInWithGuest: get accesstoken failed.");
        co_return;
    }
    // The token lives only in this frame's memory.
    auto task = std::make_shared<AuthTask>();
    sdk::ICloudAuth::Current().SignInWithCustomToken(value["accessToken"].get<std::string>(),
                                                     Into(task));
    auto ready3 = [task] { return task->done; };
    co_await engine::Wait::Until(ready3);
    if (auto failure = Failure(task->result, "SignInWithGuest")) {
        Fail(*failure);
        co_return;
    }
    AuthData ok;
    ok.success = true;
    GuestLogin().SignIn(ok, nullptr, nullptr);
    OnSignedIn(SignInType::Guest);
}

void LoginManager::SignInWithOtherProvider(SignInType type, const sdk::AuthCredential& credential,
                                           sdk::ICloudAuth* auth, std::function<void()> callback) {
    StartRoutine(CoSignInWithOtherProvider(type, credential, auth, std::move(callback)));
}

engine::Routine LoginManager::CoSignInWithOtherProvider(SignInType type,
                                                        sdk::AuthCredential credential,
                                                        sdk::ICloudAuth* auth,
                                                        std::function<void()> callback) {
    auto task = std::make_shared<AuthTask>();
    (auth ? *auth : sdk::ICloudAuth::Current()).SignInWithCredential(credential, Into(task));
    auto ready4 = [task] { return task->done; };
    co_await engine::Wait::Until(ready4);
    if (auto failure = Failure(task->result, "SignInWithOtherProvider")) {
        Fail(*failure);
        co_return;
    }
    if (callback) callback();
    OnSignedIn(type);
}

void LoginManager::AddUserIdField(SignInType type, json& fields) {
    auto user = CurrentUser();
    if (!user) return;
    const std::string& field = SignInConst::SignInUserKeys().at(type);
    if (type >= SignInType::Facebook) {
        const std::string& providerId = SignInConst::SignInProviderKeys().at(type);
        for (const auto& p : user->providers)
            if (p.providerId == providerId) fields[field] = p.uid;
    } else {
        fields[field] = user->uid;
    }
}

void LoginManager::OnSignedIn(SignInType type) {
    UserManager* users = UserManager::instance();
    if (!users) {
        Logger::Log("OnSignedIn LoadUser failed.");
        SignOut();
        OnLoginFailed();
        return;
    }
    users->LoadUser([type](bool loadSuccess, bool hasUser) {
        UserManager* users = UserManager::instance();
        if (!loadSuccess || !users) {
            Logger::Log("OnSignedIn LoadUser failed.");
            // A half-done sign-in does not stay: the next start tries again from scratch.
            SignOut();
            OnLoginFailed();
            return;
        }
        const std::string uid = CurrentUserId();
        json fields = {{"firebaseUserId", uid}};
        AddUserIdField(type, fields);
        bool ttlAdded = false;
        if (users->IsEmptyAccount() && !users->HasTtl()) {
            int64_t now = Utils::CurrentTime();
            fields["ttl"] = Utils::ToDocumentValue(
                Utils::ConvertToFirestoreTimestamp(now + kEmptyAccountTtlSeconds));
            ttlAdded = true;
        } else if (!users->IsEmptyAccount() && users->HasTtl()) {
            fields["ttl"] = sdk::document::DeleteField();
            ttlAdded = true;
        }
        Logger::LogFormat("User signed in successfully: {0}. HasUser: {1}",
                          uid.empty() ? std::string("null") : uid, hasUser ? "True" : "False");
        const json* doc = users->CurrentUser();
        if (hasUser && doc && doc->contains("firebaseUserId") && !ttlAdded) {
            Logger::Log("OnSignedIn LoadUser success.");
            OnLoginSuccess();
            return;
        }
        users->UpdateProfile(fields, [](bool ok) {
            if (ok) {
                Logger::Log("OnSignedIn UpdateProfile success.");
                OnLoginSuccess();
            } else {
                Logger::Log("OnSignedIn UpdateProfile failed.");
                SignOut();
                OnLoginFailed();
            }
        });
    });
}

void LoginManager::LinkToProvider(SignInType type, const std::optional<AuthData>& authData) {
    if (!SignInConst::SignInUserKeys().contains(type)) {
        Logger::LogError("LinkToProvider: SignInConst.SignInUserKeys type not found");
        SocialListener::OnLinked().Invoke(false);
        return;
    }
    auto provider = LoginUtils::GetLoginProvider(type);
    if (!provider) {
        Logger::LogError("LinkToProvider: wrong type");
        SocialListener::OnLinked().Invoke(false);
        return;
    }
    provider->LinkProvider(authData, nullptr, [] { SocialListener::OnLinked().Invoke(false); });
}

void LoginManager::StartLinkToProvider(SignInType type, const sdk::AuthCredential& credential,
                                       sdk::ICloudAuth* auth) {
    StartRoutine(CoLinkToProvider(type, credential, auth));
}

engine::Routine LoginManager::CoLinkToProvider(SignInType type, sdk::AuthCredential credential,
                                               sdk::ICloudAuth* auth) {
    auto task = std::make_shared<AuthTask>();
    (auth ? *auth : sdk::ICloudAuth::Current()).LinkWithCredential(credential, Into(task));
    auto ready5 = [task] { return task->done; };
    co_await engine::Wait::Until(ready5);
    if (auto failure = Failure(task->result, "CoLinkToProvider")) {
        Logger::LogError(*failure);
        SocialListener::OnLinked().Invoke(false);
        co_return;
    }
    OnLinked(type);
}

void LoginManager::OnLinked(SignInType type) {
    json fields = {{"ttl", sdk::document::DeleteField()}};
    AddUserIdField(type, fields);
    UserManager* users = UserManager::instance();
    if (!users) {
        Logger::LogError("OnLinked UpdateProfile failed.");
        SocialListener::OnLinked().Invoke(false);
        return;
    }
    users->UpdateProfile(fields, [](bool ok) {
        if (!ok) Logger::LogError("OnLinked UpdateProfile failed.");
        SocialListener::OnLinked().Invoke(ok);
    });
}

void LoginManager::AuthToProvider(SignInType type, std::function<void(AuthData)> callback) {
    if (auto provider = LoginUtils::GetLoginProvider(type)) {
        provider->AuthToProvider(std::move(callback));
        return;
    }
    Logger::LogError("AuthToProvider: wrong type");
    if (callback) callback(AuthData{});
}

void LoginManager::SignOut() {
    sdk::ICloudAuth::Current().SignOut();
    if (UserManager* users = UserManager::instance()) users->SignOut();
    LoginUtils::SetLastLoginInfo(std::nullopt);
    S().loggingIn = false;
    SocialListener::OnLoggedOut().Invoke();
    Logger::Log("User signed out successfully.");
}

void LoginManager::GetIdToken(std::function<void(std::optional<std::string>)> callback) {
    if (!CurrentUser()) {
        if (callback) callback(std::nullopt);
        return;
    }
    StartRoutine(CoGetIdToken(std::move(callback)));
}

engine::Routine LoginManager::CoGetIdToken(
    std::function<void(std::optional<std::string>)> callback) {
    struct Task {
        bool done = false, ok = false;
        std::string token;
    };
    auto task = std::make_shared<Task>();
    sdk::ICloudAuth::Current().GetIdToken([task](bool ok, std::string token) {
        task->ok = ok;
        task->token = std::move(token);
        task->done = true;
    });
    auto ready6 = [task] { return task->done; };
    co_await engine::Wait::Until(ready6);
    if (!task->ok) {
        Logger::LogError("GetIdToken encountered an error: no token");
        if (callback) callback(std::nullopt);
        co_return;
    }
    if (callback) callback(task->token);
}
