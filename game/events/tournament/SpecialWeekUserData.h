#pragma once
// The player's progress in the current special week, stored as one JSON object under
// "special_week_user_data" at every change.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/DateTime.h"
#include "game/events/tournament/SpecialWeekType.h"

class SpecialWeekMasterData;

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
    static std::string GetData();
    static void SetData(const std::string& text);

    // (main level, sub level) of the progress level, by the running week's games per level.
    std::pair<int, int> CurrentLevel() const;
    static std::pair<int, int> GetMainAndSubLevel(int level);
    void IncreaseLevel();
    void IncreaseStartObjectIndex(int amount);

    // Bit m of the chest mask, for main levels 0 to 63; others cannot be claimed and always
    // count as claimed. Claiming saves at once unless told otherwise (a caller that saves its
    // grants with the claim).
    void ClaimRewardOnLevel(int mainLevel, bool save = true);
    bool CheckClaimedReward(int mainLevel) const;

    ::SpecialWeekType SpecialWeekType() const;
    engine::DateTime StartDate();
    // Both themes known and the same start date text; the theme texts themselves are the
    // manager's to compare.
    bool IsMatchWithMasterData(const SpecialWeekMasterData& masterData) const;

    std::string ToJson() const;

private:
    std::optional<engine::DateTime> _startDate;
};
