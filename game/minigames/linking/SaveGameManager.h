#pragma once
// The linking game's saved progress: one record in "UserData.txt" under the data folder, read
// once per run (on first use) and written when the app goes to the background or quits, after
// each win and after each spent booster. The levels whose tutorial was shown live apart, in the
// settings key "tt" ("1,3,7,").
//
// The file is the record as one JSON object of its 13 fields by name, written through an atomic
// replace, so a crash at any step leaves the old record or the new one. A file that does not
// read is set aside as "UserData.txt.corrupt-<n>" (the first free n) before the fresh record is
// written; one that cannot be set aside is left untouched and never saved over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/base/Singleton.h"
#include "game/minigames/linking/GameBooster.h"

namespace Pellarin {

inline constexpr const char* kUserDataFile = "UserData.txt";

class SaveGameManager : public AFramework::SingletonMono<SaveGameManager> {
public:
    struct UserData {
        int currentLevel = 1;
        int boosterRocket = 5;
        int boosterBomb = 5;
        int boosterShuffle = 5;
        int boosterHammer = 5;
        int boosterBroom = 5;
        int boosterFan = 5;
        bool haveReward = false;
        int coinReward = 1;
        int currentDotPack = 0;
        std::vector<int> completeLevelList;
        int lastUnlockLevel = 0;
        bool trackEnterGame = false;

        // The count of one of the six kinds; -1 for any other kind.
        int GetBoosterQuan(GameBooster::BoosterType type) const;
        // count = max(0, count + num); a spent booster of the record in use is saved at once.
        void IncreaseBooster(GameBooster::BoosterType type, int num);
        bool CheckCompleteLevel(int level) const;
        // Records a won level (again when won again); the record in use is saved at once.
        void AddCompleteLevel(int level);
        int GetCoinReward() const { return coinReward; }
        void SetCoinReward(int value) { coinReward = value; }
        int GetLastUnlockLevel() const { return lastUnlockLevel; }
        void SetLastUnlockLevel(int level) { lastUnlockLevel = level; }
        // Reads the file into this record: the saved one, or a fresh one written in its place.
        void LoadUserData();
        // Writes this record over the file; false, logged, when it could not be written.
        bool SaveUserData() const;

        std::string ToText() const;
        // The record of a file's text, or why it is refused (`error`): text that is not a JSON
        // object, or a field missing or of the wrong type. A missing level list is an empty one
        // and a level below 1 reads as 1.
        static std::optional<UserData> Read(std::string_view text, std::string* error = nullptr);
        bool operator==(const UserData&) const = default;
    };

    // The record in use (the one of the whole run, read on first use).
    UserData& userData;
    // The text under "tt".
    std::string levelTutorial;

    SaveGameManager();
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void addLevelTutorial(int level);
    // The levels under "tt" in order; empty when absent, or (logged) when a piece is not a number.
    std::vector<int> getLevelTutorial() const;
};

using UserData = SaveGameManager::UserData;

// The record in use for this run, read from the file on first use.
UserData& CurrentUserData();
// Writes the record in use over the file.
bool SaveUserData();

}  // namespace Pellarin
