#include "game/social/screens/SocialAccountData.h"

#include "engine/core/Log.h"
#include "game/core/FirebaseRemoteConfigMgr.h"
#include "game/social/screens/Yorp_SocialAccountData.h"
#include "game/social/services/UserManager.h"

namespace {
const nlohmann::json* Document() {
    const UserManager* users = UserManager::instance();
    return users ? users->CurrentUser() : nullptr;
}
}  // namespace

bool SocialAccountData::CanSync() {
    return FirebaseRemoteConfigMgr::socialServices && Document() &&
           Yorp_SocialAccountData::HaveAnyProvider();
}

void SocialAccountData::SyncDataWithServerData() {
    if (!CanSync()) return;
    const nlohmann::json* doc = Document();
    if (doc->contains(kGameDataKey) && (*doc)[kGameDataKey].is_object()) {
        Yorp_SocialAccountData::SyncDataWithServerData((*doc)[kGameDataKey]);
    } else {
        PushPlayerDataToServer();
    }
}

void SocialAccountData::PushPlayerDataToServer() {
    if (!CanSync()) return;
    nlohmann::json data = Yorp_SocialAccountData::PlayerDataToPushToServer();
    if (data.empty()) return;
    UserManager::instance()->UpdateProfile({{kGameDataKey, std::move(data)}}, nullptr);
}

void SocialAccountData::PullPlayerDataFromServer() {
    if (!CanSync()) return;
    const nlohmann::json* doc = Document();
    if (doc->contains(kGameDataKey) && (*doc)[kGameDataKey].is_object()) {
        // A copy: applying it may rebuild state that reaches the document again.
        const nlohmann::json gameData = (*doc)[kGameDataKey];
        Yorp_SocialAccountData::PullPlayerDataFromServer(gameData);
    } else {
        PushPlayerDataToServer();
    }
}

void SocialAccountData::DeleteDeviceData() {
    if (!FirebaseRemoteConfigMgr::socialServices) return;
    engine::Log::Info("SocialAccountData - social clean-up action not built yet");
    Yorp_SocialAccountData::DeleteDeviceData();
}

void SocialAccountData::DeleteDeviceDataForAccountDeletion() {
    if (!FirebaseRemoteConfigMgr::socialServices) return;
    engine::Log::Info("SocialAccountData - social clean-up action not built yet");
    Yorp_SocialAccountData::DeleteDeviceData();
}
