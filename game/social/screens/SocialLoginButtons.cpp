#include "game/social/screens/SocialLoginButtons.h"

#include <utility>

#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/social/screens/NotificationDot.h"
#include "game/social/screens/SocialAccountData.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/screens/SocialMailManager.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/ProviderLogins.h"
#include "game/social/services/UserManager.h"

bool SocialBasicLoginButton::GetDidLogoutProvider(SignInType type) {
    return engine::PlayerPrefs::GetInt(std::string("SocialDidLogout") + SignInTypeName(type), 0) !=
           0;
}

void SocialBasicLoginButton::SetDidLogoutProvider(SignInType type, bool didLogout) {
    engine::PlayerPrefs::SetInt(std::string("SocialDidLogout") + SignInTypeName(type),
                                didLogout ? 1 : 0);
}

std::string SocialLoginButtonManager::LastUserKey() {
    // Apart from the sign-in record, which the sign-in rewrites before it reports.
    return "SocialSyncedFirebaseUserId";
}

void SocialLoginButtonManager::Awake() {
    SocialListener::OnLoggedIn().AddListener(this, [this](bool ok) {
        OnLoggedIn(ok);
        if (!ok) TellFailure();
    });
    SocialListener::OnLinked().AddListener(this, [](bool ok) { OnLinked(ok); });
}

namespace {
struct LinkState {
    std::optional<AuthData> data;
    SignInType type = SignInType::Guest;
};
std::optional<AuthData>& PendingLink() { return engine::PerEngine<LinkState>().data; }
SignInType& PendingLinkType() { return engine::PerEngine<LinkState>().type; }
}  // namespace

void SocialLoginButtonManager::Start() {
    if (FirebaseManager::IsInitialized())
        AutoSignIn();
    else
        SocialListener::OnFirebaseInitialized().AddListener(this, [] { AutoSignIn(); });
}

void SocialLoginButtonManager::AutoSignIn() {
    LoginManager* login = LoginManager::instance();
    if (!FirebaseRemoteConfigMgr::socialServices || !login || LoginManager::IsLoggingIn()) return;
    const auto record = LoginManager::LastLoginInfo();
    const int type = record ? record->value("signInType", -1) : -1;
    if (type == static_cast<int>(SignInType::GameCenter)) {
        login->SignIn(SignInType::GameCenter, std::nullopt);
        return;
    }
    const std::string token = record ? record->value(FacebookLogin::ACCESS_TOKEN_KEY, "") : "";
    if (type == static_cast<int>(SignInType::Facebook) && !token.empty()) {
        login->SignIn(SignInType::Facebook, AuthData{true, token, ""});
        return;
    }
    AuthData guest{true, {}, ""};
    // A returning guest keeps its account.
    if (type == static_cast<int>(SignInType::Guest))
        guest.guestId = record->value("firebaseUserId", "");
    login->SignIn(SignInType::Guest, guest);
}

void SocialLoginButtonManager::SignInWithProvider(SignInType type) {
    LoginManager* login = LoginManager::instance();
    if (!login) return;
    login->AuthToProvider(type, [type](AuthData data) {
        LoginManager* login = LoginManager::instance();
        if (!data.success || !login) return;
        auto provider = LoginUtils::GetLoginProvider(type);
        const std::string providerUid =
            provider ? provider->GetCredential(data.data).userId.value_or("") : "";
        UserManager* users = UserManager::instance();
        if (!LoginManager::IsLoggedIn() || !users || providerUid.empty()) {
            login->SignIn(type, data);
            return;
        }
        users->CheckUserProvider(type, providerUid, [type, data](nlohmann::json answer) {
            LoginManager* login = LoginManager::instance();
            if (!login || !answer.value("success", false)) return;
            if (answer.value("exist", false)) {
                // That provider account is another account's: switch to it.
                LoginManager::SignOut();
                login->SignIn(type, data);
            } else {
                // The account now signs in with the provider at the next start: its guest id
                // no longer gets a token once a provider is linked.
                PendingLink() = data;
                PendingLinkType() = type;
                login->LinkToProvider(type, data);
            }
        });
    });
}

namespace {
void WithUserDocument(std::function<void()> then) {
    UserManager* users = UserManager::instance();
    if (!users) return;
    users->LoadUser([then = std::move(then)](bool success, bool hasUser) {
        if (success && hasUser) then();
        NotificationDot::RefreshAllNotificationDots();
    });
}
}  // namespace

void SocialLoginButtonManager::OnLoggedIn(bool success) {
    if (!success) return;
    const std::string uid = LoginManager::CurrentUserId();
    if (uid.empty()) return;
    const std::string last = engine::PlayerPrefs::GetString(LastUserKey(), "");
    const bool switched = !last.empty() && last != uid;
    engine::PlayerPrefs::SetString(LastUserKey(), uid);
    WithUserDocument([switched] {
        // The player's inbox and team channel follow the account now signed in.
        SocialMailManager::StartListening();
        if (SocialAccountData::HasGuild())
            SocialGuildManager::StartChat(SocialAccountData::GuildId());
        if (switched) {
            SocialAccountData::DeleteDeviceData();
            SocialAccountData::PullPlayerDataFromServer();
        } else {
            SocialAccountData::SyncDataWithServerData();
        }
    });
}

void SocialLoginButtonManager::TellFailure() {
    if (LoginManager::LastFailure() != LoginFailure::GuestAccountUnreadable || noticePending_)
        return;
    noticePending_ = true;
    StartRoutine(ShowNotice(kGuestAccountUnreadableText));
}

engine::Routine SocialLoginButtonManager::ShowNotice(std::string text) {
    // A wait or an ad break on the overlay is not cut short: the notice follows it.
    auto free = [] {
        RestorePanel* panel = RestorePanel::instance();
        return !panel || !panel->IsShowing();
    };
    co_await engine::Wait::Until(free);
    noticePending_ = false;
    if (RestorePanel* panel = RestorePanel::instance()) {
        panel->Show("LOADING");
        panel->Hide(text);
    }
}

void SocialLoginButtonManager::OnLinked(bool success) {
    std::optional<AuthData> linked = std::exchange(PendingLink(), std::nullopt);
    if (success && linked) {
        if (auto provider = LoginUtils::GetLoginProvider(PendingLinkType())) {
            nlohmann::json record = {{"signInType", static_cast<int>(PendingLinkType())}};
            const ProviderCredential c = provider->GetCredential(linked->data);
            if (c.accessToken) record[FacebookLogin::ACCESS_TOKEN_KEY] = *c.accessToken;
            if (c.appleIdToken) record[AppleLogin::ID_TOKEN_KEY] = *c.appleIdToken;
            if (c.appleRawNonce) record[AppleLogin::RAW_NONCE_KEY] = *c.appleRawNonce;
            LoginManager::SetLastLoginInfo(record);
        }
    }
    if (success) WithUserDocument([] { SocialAccountData::SyncDataWithServerData(); });
}
