#include "game/social/services/FirebaseManager.h"

#include <exception>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "game/social/services/GuildManager.h"
#include "game/social/services/LeaderboardManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/MailManager.h"
#include "game/social/services/ShareManager.h"
#include "game/social/services/SocialCommon.h"
#include "sdk/cloud/ICloudApp.h"

namespace {
struct State {
    bool initialized = false;
};
State& S() { return engine::PerEngine<State>(); }

const char* StatusName(sdk::DependencyStatus s) {
    switch (s) {
        case sdk::DependencyStatus::Available: return "Available";
        case sdk::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case sdk::DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}
}  // namespace

bool FirebaseManager::IsInitialized() { return S().initialized; }
bool FirebaseManager::IsLoggedIn() { return LoginManager::IsLoggedIn(); }
std::optional<sdk::CloudUser> FirebaseManager::CurrentUser() {
    return sdk::ICloudAuth::Current().CurrentUser();
}

void FirebaseManager::Awake() { SetInstance(this); }

void FirebaseManager::Start() {
    if (autoInit) StartRoutine(InitFirebaseApp());
}

void FirebaseManager::OnFirebaseInitialized(bool success) {
    const bool first = success && !S().initialized;
    S().initialized = success;
    if (first) SocialListener::OnFirebaseInitialized().Invoke();
}

engine::Routine FirebaseManager::InitFirebaseApp() {
    struct Check {
        bool done = false;
        sdk::DependencyStatus status = sdk::DependencyStatus::UnavailableOther;
    };
    while (!IsInitialized()) {
        auto check = std::make_shared<Check>();
        bool started = true;
        try {
            sdk::ICloudApp::Current().CheckAndFixDependencies([check](sdk::DependencyStatus s) {
                check->status = s;
                check->done = true;
            });
        } catch (const std::exception& e) {
            Logger::LogError("FirebaseManager: InitFirebaseApp failed.");
            Logger::LogError(e.what());
            started = false;
        }
        if (started) {
            auto done = [check] { return check->done; };
            co_await engine::Wait::Until(done);
            if (check->status == sdk::DependencyStatus::Available) {
                OnFirebaseInitialized(true);
                continue;
            }
            Logger::LogError(Logger::Format("Could not resolve all Firebase dependencies: {0}",
                                            {StatusName(check->status)}));
        }
        OnFirebaseInitialized(false);
        co_await engine::Wait::Seconds(RetryInitDelayTime);
    }
}

void FirebaseManager::ChangeDisplayName(const std::string& newName,
                                        std::function<void(bool)> callback) {
    if (!LoginManager::IsLoggedIn()) {
        Logger::LogError("User not logged in.");
        return;
    }
    StartRoutine(OnChangeDisplayName(newName, std::move(callback)));
}

engine::Routine FirebaseManager::OnChangeDisplayName(std::string newName,
                                                     std::function<void(bool)> callback) {
    auto result = std::make_shared<std::optional<bool>>();
    sdk::ICloudAuth::Current().UpdateDisplayName(newName,
                                                 [result](sdk::AuthResult r) { *result = r.ok; });
    auto done = [result] { return result->has_value(); };
    co_await engine::Wait::Until(done);
    if (!**result) Logger::LogError("OnChangeDisplayName failed.");
    if (callback) callback(**result);
}

namespace {
template <class M>
void AddOnce(engine::GameObject& go, const char* name) {
    if (go.GetComponent<M>()) {
        Logger::LogError(std::string(name) + " has already added.");
        return;
    }
    go.AddComponent<M>();
}
}  // namespace

void FirebaseManager::OnAddShareManager() { AddOnce<ShareManager>(gameObject(), "ShareManager"); }
void FirebaseManager::OnAddLeaderboardManager() {
    AddOnce<LeaderboardManager>(gameObject(), "LeaderboardManager");
}
void FirebaseManager::OnAddFriendManager() {
    AddOnce<FriendManager>(gameObject(), "FriendManager");
}
void FirebaseManager::OnAddGuildManager() { AddOnce<GuildManager>(gameObject(), "GuildManager"); }
void FirebaseManager::OnAddMailManager() { AddOnce<MailManager>(gameObject(), "MailManager"); }
