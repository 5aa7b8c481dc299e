#pragma once
// The player's progress in the current special week, stored as one JSON object under
// "special_week_user_data" at every change.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class SpecialWeekUserData {
public:
    static constexpr const char* kKey = "special_week_user_data";

    std::string _specialWeekString;
    std::string _startDateString;
    int CurrentProgressLevel = 0;  // games won this week
    uint64_t ClaimedReward = 0;    // bit m: the chest of main level m was claimed
    int StartObjectIndex = 0;      // first theme template of the next board

    SpecialWeekUserData() = default;
    SpecialWeekUserData(std::string startDateString, std::string specialWeekString);

    // The live record; none until loaded or created.
    static std::shared_ptr<SpecialWeekUserData>& Instance();

    static bool HasData();
    // Instance becomes the stored record when there is one (a record that does not parse is
    // left in the store and not loaded).
    static void LoadData();
    static void SaveData();
    static void DeleteData();

    // (main level, sub level) of the progress level, by the running week's games per level.
    std::pair<int, int> CurrentLevel() const;
    static std::pair<int, int> GetMainAndSubLevel(int level);
    void IncreaseLevel();
    void IncreaseStartObjectIndex(int amount);

    std::string ToJson() const;
};
