#include "game/events/tournament/SpecialWeekMasterData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"

SpecialWeekType SpecialWeekMasterData::SpecialWeekType() const {
    return SpecialWeekTypeExtensions::Convert(_specialWeekString);
}

std::optional<engine::DateTime> SpecialWeekMasterData::ConvertDateTimeFromString(
    const std::string& text) {
    if (text.empty()) return std::nullopt;
    engine::DateTime d;
    if (!engine::DateTime::TryParseExact(text, "M/d/yyyy", d)) return std::nullopt;
    return engine::DateTime::SpecifyKind(d.Date(), engine::DateTimeKind::Local);
}

engine::DateTime SpecialWeekMasterData::StartDate() {
    if (_startDate) return *_startDate;
    if (auto parsed = ConvertDateTimeFromString(_startDateString)) {
        _startDate = parsed;
        return *parsed;
    }
    return engine::DateTime::Today();
}

bool SpecialWeekMasterData::IsOpening() {
    if (!IsInitialized) return false;
    const engine::DateTime start = StartDate();
    if (start > engine::DateTime::Today()) {
        engine::Log::Info("SpecialWeekMasterData Init is coming soon");
        return false;
    }
    return !(start.AddDays(_days) < engine::DateTime::Now());
}

int SpecialWeekMasterData::HighestLevelUnlockedToDay() {
    if (!IsInitialized || !IsOpening()) return 0;
    const int days = (engine::DateTime::Today() - StartDate().Date()).Days();
    return std::min(GamesPerLevel * (days + 1), GamesPerLevel * RewardDays()) - 1;
}

int SpecialWeekMasterData::HighestLevelOnThisEvent() {
    if (!IsInitialized || !IsOpening()) return 0;
    return GamesPerLevel * RewardDays() - 1;
}

const SpecialWeekMapData::Map* SpecialWeekMasterData::MapAt(int level) const {
    const auto& maps = _specialWeekMapData.Maps;
    if (level < 0 || level >= static_cast<int>(maps.size())) return nullptr;
    return &maps[static_cast<size_t>(level)];
}

SpecialWeekMapData::MetaData SpecialWeekMasterData::GetMapByLevel(int level) const {
    const auto* map = MapAt(level);
    return map ? map->GetMetaData() : SpecialWeekMapData::MetaData{};
}

int SpecialWeekMasterData::GetObjectCountByLevel(int level) const {
    const auto* map = MapAt(level);
    return map ? map->ObjectTripleCount : 10;
}

float SpecialWeekMasterData::GetTimeByLevel(int level) const {
    const auto* map = MapAt(level);
    return map ? static_cast<float>(map->Time) : 600.0f;
}
