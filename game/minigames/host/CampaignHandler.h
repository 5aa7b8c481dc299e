#pragma once
// The ad campaign an install came from, and the mini-game such a player meets first: chosen by
// the remote map "MiniGameForCampaignPairs" (campaign id to mini-game name, "DefaultOrNotFound"
// for installs without a campaign), and fixed in the settings store when the remote switch
// "MiniGameForCampaign" is on.
#include <optional>
#include <string>

#include "game/minigames/host/MiniGameType.h"

class CampaignHandler {
public:
    static constexpr const char* kCampaignKey = "InstallFromCampaignID";
    static constexpr const char* kMiniGameKey = "MiniGameForCampaign";

    static std::string GetCampaignID();
    // The attribution's "campaign_id"; an empty id is ignored, a new one replaces the old.
    static void UpdateWithCampaignID(const std::string& campaignId);
    static std::optional<MiniGameType> GetCurrentMiniGame();
    static std::optional<MiniGameType> GetMiniGameFromMiniGameString(const std::string& name);
};
