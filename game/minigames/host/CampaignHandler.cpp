#include "game/minigames/host/CampaignHandler.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

std::string CampaignHandler::GetCampaignID() {
    return engine::PlayerPrefs::GetString(kCampaignKey, "");
}

void CampaignHandler::UpdateWithCampaignID(const std::string& campaignId) {
    if (campaignId.empty()) return;
    engine::PlayerPrefs::SetString(kCampaignKey, campaignId);
    engine::Log::Info("CampaignHandler - the analytics user property campaign_id (", campaignId,
                      "): the analytics back end keeps no user properties yet");
    TrackingManager::TrackEvent("install_from_campaign", "campaign_id", campaignId);
}

std::optional<MiniGameType> CampaignHandler::GetCurrentMiniGame() {
    if (auto fixed = MiniGameTypeExtensions::TryToConvertMiniGameType(
            engine::PlayerPrefs::GetString(kMiniGameKey, "")))
        return fixed;
    const auto pairs = engine::ParseUntrusted(
        FirebaseRemoteConfigMgr::GetStringValue("MiniGameForCampaignPairs", ""));
    if (!pairs.is_object()) return std::nullopt;
    const std::string campaign = GetCampaignID();
    const auto member = pairs.find(campaign.empty() ? "DefaultOrNotFound" : campaign);
    if (member == pairs.end()) return std::nullopt;
    return GetMiniGameFromMiniGameString(member->is_string() ? member->get<std::string>() : "");
}

std::optional<MiniGameType> CampaignHandler::GetMiniGameFromMiniGameString(
    const std::string& name) {
    if (name.empty()) {
        engine::Log::Info("GetMiniGameFromMiniGameString Null");
        return std::nullopt;
    }
    const auto type = MiniGameTypeExtensions::TryToConvertMiniGameType(name);
    if (type && FirebaseRemoteConfigMgr::GetBooleanValue(kMiniGameKey, false))
        engine::PlayerPrefs::SetString(kMiniGameKey,
                                       MiniGameTypeExtensions::RemoteConfigKey(*type));
    return type;
}
