#include "game/social/screens/Yorp_SocialAccountData.h"

#include <cmath>
#include <limits>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/data/Limits.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/time/TimeServerManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/shop/EventOfferRecord.h"
#include "game/shop/themes/ThemeCollectionSync.h"
#include "game/social/screens/SocialAccountData.h"
#include "game/social/screens/SocialLoginButtons.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"

namespace {

// The scene's mission pass event; none without the hub or the event.
QVXGameEvent::GameEvent* MissionPassEvent() {
    if (!GameEventManager::IsInstanceValid()) return nullptr;
    return GameEventManager::I()->GetGameEvent(GameEventConstant::MISSION_PASS);
}

// The merge save of the cloud dictionary: the text form, else the older bytes value. A value
// that does not import is logged by the serializer and leaves the merge state as it was.
void ImportMergeSave(const nlohmann::json& serverData) {
    using MergeGame::MergeGameDataSerializer;
    const auto text = serverData.find(MergeGameDataSerializer::kCloudTextKey);
    const auto bytes = serverData.find(MergeGameDataSerializer::kCloudBytesKey);
    if (text == serverData.end() && bytes == serverData.end()) return;
    const auto merge = MergeGameDataSerializer::Registered();
    if (!merge) return;
    const std::string now =
        MergeGame::MergeDateTimeText::Format(TimeServer::TimeServerManager::CurrentDateTime());
    if (text != serverData.end()) {
        if (text->is_string())
            merge->ImportUserDataString(text->get<std::string>(), now, true);
        else
            engine::Log::Error("Yorp_SocialAccountData - ", MergeGameDataSerializer::kCloudTextKey,
                               " is not a text; the merge state stays");
    } else if (bytes->is_binary()) {
        merge->ImportUserData(bytes->get_binary(), now, true);
    } else {
        engine::Log::Error("Yorp_SocialAccountData - ", MergeGameDataSerializer::kCloudBytesKey,
                           " is not a bytes value; the merge state stays");
    }
}

}  // namespace

std::optional<int> Yorp_SocialAccountData::ReadInt(const nlohmann::json& data, const char* key) {
    if (!data.is_object() || !data.contains(key)) return std::nullopt;
    const auto& v = data[key];
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::floor(d) != d || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    if (v.is_string()) {
        int n = 0;
        if (engine::Text::ParseInt(v.get<std::string>(), n)) return n;
    }
    return std::nullopt;
}

void Yorp_SocialAccountData::SyncDataWithServerData(const nlohmann::json& serverData) {
    if (!serverData.is_object() || !serverData.contains("level")) {
        engine::Log::Info("SocialAccountData level not exist");
        SocialAccountData::PushPlayerDataToServer();
        return;
    }
    const int level = ReadInt(serverData, "level").value_or(0);
    const int local = GameData::GetCurrentLevel();
    if (level < 1) {
        engine::Log::Info("SocialAccountData level <= 0");
        SocialAccountData::PushPlayerDataToServer();
    } else if (level > local) {
        engine::Log::Info("SocialAccountData level > GameData.GetCurrentLevel()");
        SocialAccountData::PullPlayerDataFromServer();
    } else if (level < local) {
        engine::Log::Info("SocialAccountData level < GameData.GetCurrentLevel()");
        SocialAccountData::PushPlayerDataToServer();
    }
}

nlohmann::json Yorp_SocialAccountData::PlayerDataToPushToServer() {
    if (!HaveAnyProvider()) {
        engine::Log::Info("=== PlayerDataToPushToServer not enough trigger");
        return nlohmann::json::object();
    }
    nlohmann::json d = nlohmann::json::object();
    d["level"] = GameData::GetCurrentLevel();
    d["coin"] = GameData::GetGem();
    d["boosterTutorialStatus"] = BoosterTypeExtensions::BoosterTutorialStatus();
    d["lastLevelPushLeaderboard"] = GameData::GetLastLevelPushLeaderboard();
    d["totalPack"] = NewPackController::GetTotalPackUnlocked();
    d["progressPack"] = NewPackController::GetLevelProgressUnlockPack();
    d["star"] = GameData::GetStarChestProgress();
    for (BoosterType booster : BoosterTypeExtensions::AllBoosters)
        d[BoosterTypeExtensions::PrefKey(booster)] = BoosterTypeExtensions::GetTotal(booster);
    if (!FirebaseRemoteConfigMgr::eventOffer.empty()) {
        d["eventOfferIndex"] = EventOfferRecord::EventOfferIndex();
        d["eventOffer"] = FirebaseRemoteConfigMgr::eventOffer;
    }
    if (QVXGameEvent::GameEvent* pass = MissionPassEvent()) {
        if (const auto text = pass->GetData(); text && !text->empty()) {
            engine::Log::Info("Yorp_SocialAccountData push GESMatchPassData: ", *text);
            d["GESMatchPassData"] = *text;
        }
    }
    d["matchPassData"] = "";
    if (const auto merge = MergeGame::MergeGameDataSerializer::Registered()) {
        if (std::string text = merge->ExportUserDataString(); !text.empty())
            d[MergeGame::MergeGameDataSerializer::kCloudTextKey] = std::move(text);
    }
    if (const std::string collection = ThemeCollectionSync::Export(); !collection.empty())
        d["themeCollection"] = collection;
    return d;
}

void Yorp_SocialAccountData::PullPlayerDataFromServer(const nlohmann::json& serverData) {
    if (!serverData.is_object()) return;
    if (auto level = ReadInt(serverData, "level"); level && !Limits::LevelFits(*level)) {
        // Refused whole: the level in progress stays with the level it belongs to.
        engine::Log::Error("Yorp_SocialAccountData - level ", *level, " from the server refused");
    } else if (level) {
        if (*level != GameData::GetCurrentLevel()) GameData::ClearSaveGame();
        if (*level > 0) GameData::ForceUpdateLevel(*level);
    }
    if (auto coin = ReadInt(serverData, "coin"); coin && *coin >= 0) GameData::SetGem(*coin);
    for (BoosterType booster : BoosterTypeExtensions::AllBoosters) {
        const std::string key = BoosterTypeExtensions::PrefKey(booster);
        if (auto v = ReadInt(serverData, key.c_str()); v && *v >= 0)
            BoosterTypeExtensions::SetTotal(booster, *v);
    }
    if (auto v = ReadInt(serverData, "lastLevelPushLeaderboard"); v && *v >= 0)
        GameData::SetLastLevelPushLeaderboard(*v);

    const int packsBefore = NewPackController::GetTotalPackUnlocked();
    const int objectsBefore = NewPackController::GetTotalObjectUnlocked();
    if (auto v = ReadInt(serverData, "totalPack"); v && *v >= 0)
        NewPackController::SetTotalPackUnlocked(*v);
    if (auto v = ReadInt(serverData, "totalObjectUnlocked"); v && *v >= 0)
        NewPackController::SetTotalObjectUnlocked(*v);
    if (auto v = ReadInt(serverData, "progressPack"); v && *v >= 0)
        NewPackController::SetLevelProgressUnlockPack(*v);
    if (packsBefore != NewPackController::GetTotalPackUnlocked() ||
        objectsBefore != NewPackController::GetTotalObjectUnlocked()) {
        if (auto* loader = ObjectLoader::instance()) loader->UpdateTemplatesAndTempTemplates();
    }

    if (auto v = ReadInt(serverData, "star"); v && *v >= 0) GameData::SetStarChestProgress(*v);
    if (auto v = serverData.find("GESMatchPassData");
        v != serverData.end() && v->is_string() && !v->get<std::string>().empty()) {
        const std::string text = v->get<std::string>();
        engine::Log::Info("Yorp_SocialAccountData pull MatchPassData: ", text);
        if (QVXGameEvent::GameEvent* pass = MissionPassEvent()) pass->SetData(text);
    }
    if (serverData.contains("eventOffer") && serverData.contains("eventOfferIndex")) {
        const int index = ReadInt(serverData, "eventOfferIndex").value_or(0);
        const auto& key = serverData["eventOffer"];
        if (index >= 0 && key.is_string()) EventOfferRecord::SetData(key.get<std::string>(), index);
    }
    if (auto v = ReadInt(serverData, "boosterTutorialStatus"); v && *v >= 0)
        BoosterTypeExtensions::BoosterTutorialStatus(*v);
    ImportMergeSave(serverData);
    if (auto v = serverData.find("themeCollection");
        v != serverData.end() && v->is_string() && !v->get<std::string>().empty())
        ThemeCollectionSync::Import(v->get<std::string>());
    RefreshHome();
}

bool Yorp_SocialAccountData::HaveAnyProvider() {
    if (!LoginManager::IsLoggedIn()) return false;
    const UserManager* users = UserManager::instance();
    const nlohmann::json* doc = users ? users->CurrentUser() : nullptr;
    if (!doc || !doc->is_object()) return false;
    // Only the providers' user-id fields count; anonymous and guest accounts have none.
    for (const auto& [type, userKey] : SignInConst::SignInUserKeys())
        if (type >= SignInType::Facebook && doc->contains(userKey) &&
            !SocialBasicLoginButton::GetDidLogoutProvider(type))
            return true;
    return false;
}

void Yorp_SocialAccountData::DeleteDeviceData() {
    if (const auto merge = MergeGame::MergeGameDataSerializer::Registered()) merge->ResetUserData();
    if (!FirebaseRemoteConfigMgr::socialServices) return;
    GameData::DeleteDeviceData();
    NewPackController::DeleteDeviceData();
    // Only a manager that is there holds events; none is made for this.
    if (auto* events = engine::FindObjectOfType<GameEventManager>())
        events->DeteteAllGameEventData();
}
