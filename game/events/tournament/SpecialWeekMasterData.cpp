#include "game/events/tournament/SpecialWeekMasterData.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"

namespace {

// Every value of the remote object is read as text, numbers included.
std::string TextOf(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return "";
    const auto& v = j[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return v.dump();
    return "";
}

// A whole decimal number, white space around it allowed; 0 for anything else.
int IntOrZero(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

std::optional<std::pair<std::string, engine::DateTime>> Refuse(const char* why) {
    if (why) engine::Log::Warning(why);
    engine::Log::Warning("SpecialWeekMasterData QuickCheckMasterData initialized fail");
    return std::nullopt;
}

}  // namespace

SpecialWeekMasterData::SpecialWeekMasterData(const std::string& remoteText) : _rawData(remoteText) {
    const auto accepted = QuickCheckMasterData(remoteText);
    if (!accepted) {
        engine::Log::Error("SpecialWeekMasterData initialized fail");
        return;
    }
    _specialWeekString = accepted->first;
    _startDate = accepted->second;
    const nlohmann::json j = engine::ParseUntrusted(remoteText);
    _startDateString = TextOf(j, "start_date");
    if (const std::string days = TextOf(j, "days"); !days.empty()) _days = IntOrZero(days);
    if (const std::string level = TextOf(j, "required_level"); !level.empty())
        _requiredLevel = IntOrZero(level);
    const std::string folder =
        "SpecialWeek/" + SpecialWeekTypeExtensions::OriginName(SpecialWeekType()) + "/";
    _specialWeekMapData = SpecialWeekMapData::Load(folder + "SpecialWeekMapData");
    _specialWeekRewardData = SpecialWeekRewardData::Load(folder + "SpecialWeekRewardData");
    IsInitialized = true;
}

std::optional<std::pair<std::string, engine::DateTime>> SpecialWeekMasterData::QuickCheckMasterData(
    const std::string& text) {
    const nlohmann::json j = engine::ParseUntrusted(text);
    if (j.is_discarded() || !j.is_object()) return Refuse(nullptr);
    const auto start = ConvertDateTimeFromString(TextOf(j, "start_date"));
    if (!start) return Refuse(nullptr);
    if (*start > engine::DateTime::Now())
        return Refuse("SpecialWeekMasterData QuickCheckMasterData is coming soon");
    const std::string week = TextOf(j, "special_week");
    if (week.empty())
        return Refuse("SpecialWeekMasterData QuickCheckMasterData SpecialWeek is null or empty");
    const ::SpecialWeekType type = SpecialWeekTypeExtensions::Convert(week);
    if (type == ::SpecialWeekType::Unknow)
        return Refuse(
            "SpecialWeekMasterData QuickCheckMasterData SpecialWeek is SpecialWeekType.Unknow");
    if (!SpecialWeekTypeExtensions::IsAvailableInThisVersion(type)) {
        engine::Log::Warning("SpecialWeekMasterData QuickCheckMasterData SpecialWeekType ",
                             SpecialWeekTypeExtensions::OriginName(type),
                             " is not Available In ThisVersion, please check "
                             "SupportTypesInThisVersion array");
        return Refuse(nullptr);
    }
    return std::pair{week, *start};
}

bool SpecialWeekMasterData::HasMasterData() {
    return engine::PlayerPrefs::HasKey(kKeyMasterData) && !LoadMasterData().empty();
}

std::string SpecialWeekMasterData::LoadMasterData() {
    return engine::PlayerPrefs::GetString(kKeyMasterData, "");
}

void SpecialWeekMasterData::DeleteMasterData() { engine::PlayerPrefs::DeleteKey(kKeyMasterData); }

void SpecialWeekMasterData::SaveMasterData() const {
    if (IsInitialized) engine::PlayerPrefs::SetString(kKeyMasterData, _rawData);
}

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

engine::TimeSpan SpecialWeekMasterData::GetTimeLeft() {
    if (!IsInitialized) return engine::TimeSpan::Zero();
    return StartDate().AddDays(_days) - engine::DateTime::Now();
}

std::vector<std::pair<SpecialWeek::RewardType, int>> SpecialWeekMasterData::GetRewardByMainLevel(
    int mainLevel) const {
    if (mainLevel < 0 || mainLevel >= RewardDays()) return {};
    return _specialWeekRewardData.Rewards[static_cast<size_t>(mainLevel)].ToList();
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
