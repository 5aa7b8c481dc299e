/*
 * Moves the player's saved game between the device and the signed-in user's cloud document. Sync
 * and pull read the document's game data and hand it to the host, and both fall back to a push
 * when there is none; push takes the host's data and writes it through UserManager. The host is
 * chosen anew at each use, and both delete operations stop the mail and chat before the host
 * deletes. The team queries read the same document but need no linked provider.
 */
#include "game/social/screens/SocialAccountData.h"

#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/social/screens/ISocialServicesData.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/screens/SocialMailManager.h"
#include "game/social/screens/Yorp_SocialAccountData.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"

namespace {

const nlohmann::json* Document() {
    // No manager and no document both give null, so callers treat the two alike.
    const UserManager* users = UserManager::instance();
    return users ? users->CurrentUser() : nullptr;
}

// The game's dictionary itself, for the runs where no home screen hosts the social screens.
class DictionaryHost : public ISocialServicesConstant {
public:
    // One more than the game's current level: 0 there is reported as 1.
    int UserLevel() const override { return GameData::GetCurrentLevel() + 1; }
    int LeaderboardEnableOnLevel() const override {
        return FirebaseRemoteConfigMgr::leaderboardEnable;
    }
    bool SocialServicesEnable() const override { return FirebaseRemoteConfigMgr::socialServices; }
    void DeleteDeviceData() override { Yorp_SocialAccountData::DeleteDeviceData(); }
    void DeleteDeviceDataForAccountDeletion() override {
        Yorp_SocialAccountData::DeleteDeviceData();
    }
    void PullPlayerDataFromServer(const nlohmann::json& data) override {
        Yorp_SocialAccountData::PullPlayerDataFromServer(data);
    }
    nlohmann::json PlayerDataToPushToServer() override {
        return Yorp_SocialAccountData::PlayerDataToPushToServer();
    }
    void SyncDataWithServerData(const nlohmann::json& data) override {
        Yorp_SocialAccountData::SyncDataWithServerData(data);
    }
};

ISocialServicesConstant& Host() {
    // Static, so the reference returned stays valid after the call when there is no delegate.
    static DictionaryHost dictionary;
    ISocialServicesConstant* host = ISocialServicesData::Delegate();
    return host ? *host : dictionary;
}

const nlohmann::json* GameDataOf(const nlohmann::json* doc) {
    if (!doc || !doc->contains(SocialAccountData::kGameDataKey)) return nullptr;
    const auto& data = (*doc)[SocialAccountData::kGameDataKey];
    // A value of another type counts as absent, so "gameData": null leads to a push.
    return data.is_object() ? &data : nullptr;
}

}  // namespace

bool SocialAccountData::CanSync() {
    return FirebaseRemoteConfigMgr::socialServices && Document() &&
           Yorp_SocialAccountData::HaveAnyProvider();
}

void SocialAccountData::SyncDataWithServerData() {
    if (!CanSync()) return;
    if (const nlohmann::json* data = GameDataOf(Document())) {
        // A copy: applying it may rebuild state that reaches the document again.
        const nlohmann::json gameData = *data;
        Host().SyncDataWithServerData(gameData);
    } else {
        PushPlayerDataToServer();
    }
}

void SocialAccountData::PushPlayerDataToServer() {
    if (!CanSync()) return;
    nlohmann::json data = Host().PlayerDataToPushToServer();
    if (data.empty()) return;
    // CanSync has just got a document from the manager, so instance() is used here without a test.
    UserManager::instance()->UpdateProfile({{kGameDataKey, std::move(data)}}, nullptr);
}

void SocialAccountData::PullPlayerDataFromServer() {
    if (!CanSync()) return;
    if (const nlohmann::json* data = GameDataOf(Document())) {
        const nlohmann::json gameData = *data;
        Host().PullPlayerDataFromServer(gameData);
    } else {
        PushPlayerDataToServer();
    }
}

void SocialAccountData::CleanUp() {
    SocialMailManager::StopListening();
    SocialGuildManager::StopChat();
}

void SocialAccountData::DeleteDeviceData() {
    if (!FirebaseRemoteConfigMgr::socialServices) return;
    CleanUp();
    Host().DeleteDeviceData();
}

void SocialAccountData::DeleteDeviceDataForAccountDeletion() {
    if (!FirebaseRemoteConfigMgr::socialServices) return;
    CleanUp();
    Host().DeleteDeviceDataForAccountDeletion();
}

std::string SocialAccountData::GuildId() {
    const nlohmann::json* doc = Document();
    // The type test matters: get<std::string> throws on a number or null, whereas here such a
    // field means no team.
    if (!doc || !doc->contains(kGuildKey) || !(*doc)[kGuildKey].is_string()) return "";
    return (*doc)[kGuildKey].get<std::string>();
}

bool SocialAccountData::HasGuild() { return !GuildId().empty(); }

bool SocialAccountData::GuildKnown() {
    // A document settles the question, and with the host's social features off no answer is waited
    // for.
    if (Document() || !Host().SocialServicesEnable()) return true;
    // A device that never signed in has a fresh account coming, which is in no team.
    return !LoginManager::LastLoginInfo().has_value();
}
