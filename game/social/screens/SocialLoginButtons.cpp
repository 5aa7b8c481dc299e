#include "game/social/screens/SocialLoginButtons.h"

#include "engine/core/PlayerPrefs.h"
#include "game/social/screens/NotificationDot.h"
#include "game/social/screens/SocialAccountData.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/screens/SocialMailManager.h"
#include "game/social/services/LoginManager.h"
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
    SocialListener::OnLoggedIn().AddListener(this, [](bool ok) { OnLoggedIn(ok); });
    SocialListener::OnLinked().AddListener(this, [](bool ok) { OnLinked(ok); });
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

void SocialLoginButtonManager::OnLinked(bool success) {
    if (success) WithUserDocument([] { SocialAccountData::SyncDataWithServerData(); });
}
