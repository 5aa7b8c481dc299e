#pragma once
// The social layer's side of the cloud save: reads and writes the user document's "gameData"
// and hands it to the game's cloud-save dictionary. Every operation does nothing while social
// features are off (remote "SocialServices").
class SocialAccountData {
public:
    static constexpr const char* kGameDataKey = "gameData";

    // With a user document and a linked provider: syncs against its "gameData", or pushes
    // when it has none.
    static void SyncDataWithServerData();
    // Writes the device's dictionary as "gameData" (result ignored).
    static void PushPlayerDataToServer();
    // Applies the document's "gameData", or pushes when it has none.
    static void PullPlayerDataFromServer();
    static void DeleteDeviceData();
    static void DeleteDeviceDataForAccountDeletion();

private:
    static bool CanSync();
};
