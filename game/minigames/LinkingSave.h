#pragma once
// The linking game's saved progress: one record in "UserData.txt" under the data folder, read
// on first use in a run and written when the app goes to the background or quits.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellarin {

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

    bool CheckCompleteLevel(int level) const;

    std::string ToText() const;
    // The record of a file's text, or why it is refused (`error`): text that is not a JSON
    // object, or a field of the wrong type. A missing level list is an empty one and a level
    // below 1 reads as 1.
    static std::optional<UserData> Read(std::string_view text, std::string* error = nullptr);
    bool operator==(const UserData&) const = default;
};

inline constexpr const char* kUserDataFile = "UserData.txt";

// The record in use for this run, read from the file on first use: a fresh one when there is
// no file (and the file is written), or when it does not read (that file is set aside as
// "UserData.txt.corrupt-<n>", the first free n, never saved over).
UserData& CurrentUserData();
// Writes the record in use over the file (a temporary file renamed into place); false, logged,
// when it could not be written.
bool SaveUserData();

}  // namespace Pellarin
