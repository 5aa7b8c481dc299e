// The cloud-save dictionary (the user document's "gameData"): any JSON text is pulled and
// synced without a crash; integers read back from their written forms, and a pull stores
// exactly the values it reads (never a negative one).
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "game/core/data/GameData.h"
#include "game/core/data/Limits.h"
#include "game/level/content/NewPackController.h"
#include "game/social/screens/Yorp_SocialAccountData.h"

namespace {

const char* const kIntKeys[] = {"level",
                                "coin",
                                "boosterTutorialStatus",
                                "lastLevelPushLeaderboard",
                                "totalPack",
                                "totalObjectUnlocked",
                                "progressPack",
                                "star",
                                "eventOfferIndex"};

void CheckStored(const nlohmann::json& d, const char* key, int before, int after) {
    const auto v = Yorp_SocialAccountData::ReadInt(d, key);
    const int expected = v && *v >= 0 ? *v : before;
    if (after != expected)
        fuzz::Fail(std::string("pulled \"") + key + "\" stored " + std::to_string(after) +
                   ", not " + std::to_string(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const auto d = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (d.is_discarded()) return 0;

    for (const char* key : kIntKeys) {
        if (auto n = Yorp_SocialAccountData::ReadInt(d, key)) {
            fuzz::Check(Yorp_SocialAccountData::ReadInt(nlohmann::json{{key, *n}}, key) == n,
                        "an integer does not read back");
            fuzz::Check(Yorp_SocialAccountData::ReadInt(nlohmann::json{{key, std::to_string(*n)}},
                                                        key) == n,
                        "an integer's text does not read back");
        }
    }

    const int levelBefore = GameData::GetCurrentLevel();
    const int coin = GameData::GetGem();
    const int star = GameData::GetStarChestProgress();
    const int pushed = GameData::GetLastLevelPushLeaderboard();
    const int progress = NewPackController::GetLevelProgressUnlockPack();
    Yorp_SocialAccountData::PullPlayerDataFromServer(d);
    if (d.is_object()) {
        CheckStored(d, "coin", coin, GameData::GetGem());
        CheckStored(d, "star", star, GameData::GetStarChestProgress());
        CheckStored(d, "lastLevelPushLeaderboard", pushed, GameData::GetLastLevelPushLeaderboard());
        CheckStored(d, "progressPack", progress, NewPackController::GetLevelProgressUnlockPack());
        if (auto level = Yorp_SocialAccountData::ReadInt(d, "level"); level && *level > 0) {
            if (Limits::LevelFits(*level))
                fuzz::Check(GameData::GetCurrentLevel() == *level,
                            "the pulled level was not stored");
            else
                fuzz::Check(GameData::GetCurrentLevel() == levelBefore,
                            "a level beyond the limit was stored");
        }
    }
    Yorp_SocialAccountData::SyncDataWithServerData(d);
    return 0;
}
