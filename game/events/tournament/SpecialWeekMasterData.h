#pragma once
// The running special week: its theme, open window and the layouts of its games. Building it
// from the remote value (validation and loading the theme's assets) belongs to the special-week
// manager and is not done here yet: a default-constructed record is an uninitialised week,
// which answers as a closed one.
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/events/tournament/SpecialWeekMapData.h"
#include "game/events/tournament/SpecialWeekRewardData.h"
#include "game/events/tournament/SpecialWeekType.h"

class SpecialWeekMasterData {
public:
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

    // By progress level: the board description (empty out of range), triple count (10 out of
    // range) and time in seconds (600 out of range).
    SpecialWeekMapData::MetaData GetMapByLevel(int level) const;
    int GetObjectCountByLevel(int level) const;
    float GetTimeByLevel(int level) const;

    // "M/d/yyyy" at midnight; none for an empty or other text.
    static std::optional<engine::DateTime> ConvertDateTimeFromString(const std::string& text);

private:
    int RewardDays() const { return static_cast<int>(_specialWeekRewardData.Rewards.size()); }
    const SpecialWeekMapData::Map* MapAt(int level) const;
};
