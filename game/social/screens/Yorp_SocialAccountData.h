#pragma once
// The player's progress as one cloud dictionary (the user document's "gameData"), and back:
// whether the device pushes its progress or pulls the cloud's is decided by the level stored
// in the cloud. Called by the social layer, which does the actual reads and writes.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/base/Hook.h"

class Yorp_SocialAccountData {
public:
    // Pushes, pulls or does nothing, by comparing the cloud "level" with the device's.
    static void SyncDataWithServerData(const nlohmann::json& serverData);
    // The dictionary to push; empty (and logged) without a linked provider.
    static nlohmann::json PlayerDataToPushToServer();
    // Applies a cloud dictionary; missing, negative and non-integer values are skipped.
    static void PullPlayerDataFromServer(const nlohmann::json& serverData);
    // Signed in, with a user document holding a provider the player has not signed out of.
    static bool HaveAnyProvider();
    // Forgets the device's progress (on a switch to another account and on account deletion).
    static void DeleteDeviceData();

    // The home screen and its live-event buttons, refreshed after a pull.
    static inline Hook<void()> RefreshHome;

    // An integer stored as a number or as its text; none for anything else.
    static std::optional<int> ReadInt(const nlohmann::json& data, const char* key);
};
