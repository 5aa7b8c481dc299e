#pragma once
// What the social screens and services read of the game, and the game's side of the cloud
// save (the host adapter): the player's level number, the remote switches that open them, and
// the progress dictionary pushed, pulled and forgotten. The home screen answers
// (ISocialServicesData::Delegate).
#include <string>

#include <nlohmann/json.hpp>

class ISocialServicesConstant {
public:
    virtual ~ISocialServicesConstant() = default;
    virtual int UserLevel() const = 0;
    virtual int LeaderboardEnableOnLevel() const = 0;
    virtual bool SocialServicesEnable() const = 0;
    // The score to push to that board before showing it; negative: none.
    virtual int LeaderboardScore(const std::string& /*leaderboardID*/) const { return -1; }

    virtual void DeleteDeviceData() = 0;
    virtual void DeleteDeviceDataForAccountDeletion() = 0;
    virtual void PullPlayerDataFromServer(const nlohmann::json& serverData) = 0;
    virtual nlohmann::json PlayerDataToPushToServer() = 0;
    virtual void SyncDataWithServerData(const nlohmann::json& serverData) = 0;
};
