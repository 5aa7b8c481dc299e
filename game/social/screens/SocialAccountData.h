#pragma once
// The social layer's side of the cloud save: reads and writes the user document's "gameData"
// and hands it to the game's host adapter (ISocialServicesData::Delegate, or the game's
// dictionary directly while no host is up). Every operation does nothing while social
// features are off (remote "SocialServices").
#include <string>

class SocialAccountData {
public:
    static constexpr const char* kGameDataKey = "gameData";
    // The user document's field that holds the player's team id.
    static constexpr const char* kGuildKey = "guild";

    // With a user document and a linked provider: syncs against its "gameData", or pushes
    // when it has none.
    static void SyncDataWithServerData();
    // Writes the device's dictionary as "gameData" (result ignored); an empty one writes
    // nothing.
    static void PushPlayerDataToServer();
    // Applies the document's "gameData", or pushes when it has none.
    static void PullPlayerDataFromServer();
    // The social layer's clean-up (mail and chat stop listening), then the host's delete.
    static void DeleteDeviceData();
    static void DeleteDeviceDataForAccountDeletion();

    // The player's team id is not empty.
    static bool HasGuild();
    static std::string GuildId();
    // Whether HasGuild can be trusted: not while the account of an earlier run signs in again
    // and its user document has not come yet (the player may be in a team).
    static bool GuildKnown();

private:
    static bool CanSync();
    static void CleanUp();
};
