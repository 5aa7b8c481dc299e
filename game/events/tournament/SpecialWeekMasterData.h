#pragma once
// The running special week, built from one remote text: its theme, open window, the layouts of
// its games and the rewards of its days. A week whose text is refused (or a default-constructed
// one) is uninitialised and answers as a closed week.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/events/tournament/SpecialWeekMapData.h"
#include "game/events/tournament/SpecialWeekRewardData.h"
#include "game/events/tournament/SpecialWeekType.h"

class SpecialWeekMasterData {
public:
    static constexpr const char* kKeyMasterData = "special_week_master_data";

    SpecialWeekMasterData() = default;
    // Validates the text, reads its fields and loads the theme's assets; refused: uninitialised.
    explicit SpecialWeekMasterData(const std::string& remoteText);

    bool IsInitialized = false;
    int GamesPerLevel = 3;
    std::string _startDateString;
    int _days = 10;
    int _requiredLevel = 5;
    std::string _specialWeekString;
    std::string _rawData;
    std::optional<engine::DateTime> _startDate;
    SpecialWeekMapData _specialWeekMapData;
    SpecialWeekRewardData _specialWeekRewardData;

    ::SpecialWeekType SpecialWeekType() const;
    // The start date's local midnight; parsed from the text when not known yet; today's date
    // when the text is not a date.
    engine::DateTime StartDate();
    const std::string& StartDateString() const { return _startDateString; }
    int Days() const { return _days; }
    int RequiredLevel() const { return _requiredLevel; }
    const std::string& SpecialWeekString() const { return _specialWeekString; }

    // Open from the start date's midnight up to and including midnight `_days` days later.
    bool IsOpening();
    // The highest progress level playable today; 0 when not open.
    int HighestLevelUnlockedToDay();
    int HighestLevelOnThisEvent();
    // Until midnight `_days` days after the start; negative once closed, zero when uninitialised.
    engine::TimeSpan GetTimeLeft();

    // By progress level: the board description (empty out of range), triple count (10 out of
    // range) and time in seconds (600 out of range).
    SpecialWeekMapData::MetaData GetMapByLevel(int level) const;
    int GetObjectCountByLevel(int level) const;
    float GetTimeByLevel(int level) const;
    // The rewards of main level m in asset order; empty out of range.
    std::vector<std::pair<SpecialWeek::RewardType, int>> GetRewardByMainLevel(int mainLevel) const;

    // "M/d/yyyy" at midnight; none for an empty or other text.
    static std::optional<engine::DateTime> ConvertDateTimeFromString(const std::string& text);
    // The week text as received and the start date of an acceptable text; none (with the
    // refusal logged) for a text that is not a JSON object, has no start date, starts later than
    // now, names no theme or a theme this build does not accept.
    static std::optional<std::pair<std::string, engine::DateTime>> QuickCheckMasterData(
        const std::string& text);

    // The last accepted remote text in the settings store.
    static bool HasMasterData();
    static std::string LoadMasterData();
    static void DeleteMasterData();
    void SaveMasterData() const;

private:
    int RewardDays() const { return static_cast<int>(_specialWeekRewardData.Rewards.size()); }
    const SpecialWeekMapData::Map* MapAt(int level) const;
};
