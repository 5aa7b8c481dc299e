#pragma once
// The cloud record of "MergeGameUserOtherInfo"/{user id}: the merge state of one player in
// standalone mode. The document also carries "LastSessionStartTime" (a server timestamp), which
// the record leaves out: reading ignores it and a merging write keeps it.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/merge/shell/cloud/FireStoreCustomer.h"

namespace MergeGame::Cloud {

struct FireStoreBoardObjectPresence {
    std::string Branch;
    int Level = 0;
    int X = 0;
    int Y = 0;
    int Type = 0;  // Standard 0, SeedGenerator 1, StaticObject 2, LevelBlocker 3, EnvirBlocker 4
    int ActiveFactor = 0;

    static FireStoreBoardObjectPresence FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

struct FireStoreFlowerInContainer {
    std::string Branch;
    int Level = 0;

    static FireStoreFlowerInContainer FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

struct FireStoreUserCurrency {
    int GreenHeart = 0;
    int Coin = 0;
    int Gem = 0;

    static FireStoreUserCurrency FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

struct FireStoreUserOtherData {
    std::vector<FireStoreBoardObjectPresence> BoardObjectPresences;
    std::vector<FireStoreFlowerInContainer> FlowerContainer;
    bool ClaimedDailyMissionReward = false;
    std::vector<FireStoreCustomer> CustomerProgress;
    std::optional<FireStoreUserCurrency> Currency;  // none when the document has no map
    int DailyGemPurchaseCount = 0;
    int Goal = 0;
    std::vector<bool> Dirties;
    int TutorialMainStep = 0;
    int TutorialSubStep = 0;
    int ContainerSlot = 0;
    std::optional<std::string> LastSessionEndTime;  // none when absent
    float RemainSecondsForNextFreeGreenHeart = 0;

    // The stored names above, in this order; absent values are stored as null.
    static FireStoreUserOtherData FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

}  // namespace MergeGame::Cloud
