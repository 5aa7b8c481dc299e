#include "game/screens/prompts/ForceUpdateChecker.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/StateManager.h"
#include "sdk/android/LocalAndroidActivity.h"
#include "sdk/store/LocalAppUpdate.h"

namespace {

constexpr const char* kVersion = "1.0.0";

struct State {
    std::function<void()> callback;
    int option = 0;
    bool updateAvailable = false;
    bool requested = false;
    bool answered = false;
    bool didShow = false;
};
State& S() { return engine::PerEngine<State>(); }

}  // namespace

namespace ForceUpdate {

std::string BuildNumberIdentifier::GetVersion() { return kVersion; }

int BuildNumberIdentifier::GetAndroidVersionCode() {
    try {
        return sdk::AndroidActivity::Current().VersionCode();
    } catch (const std::exception& e) {
        engine::Log::Warning("BuildNumberIdentifier - version code not read: ", e.what());
        return 0;
    }
}

std::string BuildNumberIdentifier::GetCurrentBuildNumber() {
    return std::to_string(GetAndroidVersionCode());
}

}  // namespace ForceUpdate

void ForceUpdateChecker::Awake() {
    State& s = S();
    s.requested = true;
    s.answered = false;
    sdk::AppUpdate::Current().GetAppUpdateInfo([](bool ok, sdk::UpdateAvailability availability) {
        S().answered = true;
        S().updateAvailable = ok && availability == sdk::UpdateAvailability::UpdateAvailable;
    });
}

bool ForceUpdateChecker::CheckNeedToUpdate(std::function<void()> onClosed) {
    State& s = S();
    if (s.didShow) return false;
    s.option = FirebaseRemoteConfigMgr::forceUpdate;
    if (ForceUpdate::BuildNumberIdentifier::GetVersion().empty()) return false;
    if ((s.option != 1 && s.option != 2) || !s.requested || !s.answered || !s.updateAvailable)
        return false;
    s.callback = std::move(onClosed);
    StateManager::I()->LoadPopup("StateForceUpdate");
    engine::Log::Info("ForceUpdateShow");
    return true;
}

int ForceUpdateChecker::Option() { return S().option; }
bool ForceUpdateChecker::DidShowForceUpdate() { return S().didShow; }
void ForceUpdateChecker::MarkShown() { S().didShow = true; }

void ForceUpdateChecker::RunCallback() {
    if (S().callback) S().callback();
}
