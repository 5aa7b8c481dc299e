/*
 * Keeps the player's special week record: theme, start date, progress, claimed rewards and start
 * object index. One record is installed per engine; LoadData fills it from JSON text in
 * PlayerPrefs, and SaveData writes it back. Methods that change progress alter the object they are
 * called on and then call SaveData, which stores the installed record, so they belong on the
 * object that Instance holds.
 */
#include "game/events/tournament/SpecialWeekUserData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekMasterData.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"

namespace {
struct State {
    std::shared_ptr<SpecialWeekUserData> instance;
};
}  // namespace

SpecialWeekUserData::SpecialWeekUserData(std::string startDateString, std::string specialWeekString)
    : _specialWeekString(std::move(specialWeekString)),
      _startDateString(std::move(startDateString)) {}

// Returns the slot itself by reference, so LoadData can replace the record and DeleteData can
// clear it. It may hold null, which callers must check.
std::shared_ptr<SpecialWeekUserData>& SpecialWeekUserData::Instance() {
    return engine::PerEngine<State>().instance;
}

bool SpecialWeekUserData::HasData() {
    return engine::PlayerPrefs::HasKey(kKey) && !engine::PlayerPrefs::GetString(kKey, "").empty();
}

std::string SpecialWeekUserData::ToJson() const {
    nlohmann::ordered_json j;
    j["_specialWeekString"] = _specialWeekString;
    j["_startDateString"] = _startDateString;
    j["CurrentProgressLevel"] = CurrentProgressLevel;
    j["ClaimedReward"] = ClaimedReward;
    j["StartObjectIndex"] = StartObjectIndex;
    return j.dump();
}

// Builds a fresh record and installs it at the end, so empty or unparsable text leaves the current
// one in place. A field that is absent or of the wrong JSON type keeps its default.
void SpecialWeekUserData::LoadData() {
    const std::string text = GetData();
    engine::Log::Info("SpecialWeekUserData LoadData ", text);
    if (text.empty()) return;
    const nlohmann::json j = engine::ParseUntrusted(text);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error(
            "SpecialWeekUserData LoadData - stored record does not parse; not loaded");
        return;
    }
    auto record = std::make_shared<SpecialWeekUserData>();
    auto text_of = [&](const char* key, std::string& field) {
        if (j.contains(key) && j[key].is_string()) field = j[key].get<std::string>();
    };
    text_of("_specialWeekString", record->_specialWeekString);
    text_of("_startDateString", record->_startDateString);
    if (j.contains("CurrentProgressLevel") && j["CurrentProgressLevel"].is_number_integer())
        record->CurrentProgressLevel = j["CurrentProgressLevel"].get<int>();
    if (j.contains("ClaimedReward") && j["ClaimedReward"].is_number_integer())
        record->ClaimedReward = j["ClaimedReward"].get<uint64_t>();
    if (j.contains("StartObjectIndex") && j["StartObjectIndex"].is_number_integer())
        record->StartObjectIndex = j["StartObjectIndex"].get<int>();
    Instance() = std::move(record);
}

void SpecialWeekUserData::SaveData() {
    const auto& record = Instance();
    if (!record) return;
    const std::string text = record->ToJson();
    engine::Log::Info("SpecialWeekUserData SaveData ", text);
    engine::PlayerPrefs::SetString(kKey, text);
}

// Clears the slot as well as the key; with no record installed, a later SaveData does nothing and
// cannot bring the old data back.
void SpecialWeekUserData::DeleteData() {
    engine::PlayerPrefs::DeleteKey(kKey);
    Instance().reset();
}

// Splits a running count of games into main level and games within it. At 3 games per level, a
// count of 7 gives {2, 1}. The 3 applies while there is no manager or no master data.
std::pair<int, int> SpecialWeekUserData::GetMainAndSubLevel(int level) {
    int perLevel = 3;
    if (SpecialWeekManager* manager = SpecialWeekManager::instance())
        if (manager->_masterData) perLevel = manager->_masterData->GamesPerLevel;
    return {level / perLevel, level % perLevel};
}

std::pair<int, int> SpecialWeekUserData::CurrentLevel() const {
    return GetMainAndSubLevel(CurrentProgressLevel);
}

void SpecialWeekUserData::IncreaseLevel() {
    ++CurrentProgressLevel;
    SaveData();
}

void SpecialWeekUserData::IncreaseStartObjectIndex(int amount) {
    StartObjectIndex += amount;
    SaveData();
}

std::string SpecialWeekUserData::GetData() { return engine::PlayerPrefs::GetString(kKey, ""); }

// Replaces the stored text but not the installed record: LoadData must follow for it to take
// effect, and a SaveData before that overwrites it.
void SpecialWeekUserData::SetData(const std::string& text) {
    engine::PlayerPrefs::SetString(kKey, text);
}

// Bit n of ClaimedReward stands for main level n, so claiming level 2 turns a mask of 1 into 5.
// The range check keeps the shift within 64 bits, and save = false leaves the storing to the
// caller.
void SpecialWeekUserData::ClaimRewardOnLevel(int mainLevel, bool save) {
    if (mainLevel < 0 || mainLevel > 63) return;
    ClaimedReward |= uint64_t{1} << mainLevel;
    engine::Log::Info("SpecialWeekUserData ClaimRewardOnLevel ", ClaimedReward);
    if (save) SaveData();
}

// Setting a bit that is already set changes nothing. With mask 5, level 2 gives 5 again and is
// claimed, while level 1 gives 7 and is not. A level out of range counts as claimed.
bool SpecialWeekUserData::CheckClaimedReward(int mainLevel) const {
    if (mainLevel < 0 || mainLevel > 63) return true;
    const uint64_t bit = uint64_t{1} << mainLevel;
    return ClaimedReward == (ClaimedReward | bit);
}

SpecialWeekType SpecialWeekUserData::SpecialWeekType() const {
    return SpecialWeekTypeExtensions::Convert(_specialWeekString);
}

// A parsed date is cached. The fallback to today is not, so it moves on with the calendar while
// the text does not parse.
engine::DateTime SpecialWeekUserData::StartDate() {
    if (_startDate) return *_startDate;
    if (auto parsed = SpecialWeekMasterData::ConvertDateTimeFromString(_startDateString)) {
        _startDate = parsed;
        return *parsed;
    }
    return engine::DateTime::Today();
}

// Holds when both themes are known and the start dates are equal as text, so the same day written
// in another form does not match.
bool SpecialWeekUserData::IsMatchWithMasterData(const SpecialWeekMasterData& masterData) const {
    // Inside the class the plain name means the method, so the enum needs the leading colons.
    if (SpecialWeekType() == ::SpecialWeekType::Unknow) {
        engine::Log::Info("SpecialWeekUserData.IsMatchWithMasterData: SpecialWeekType Unknow");
        return false;
    }
    if (masterData.SpecialWeekType() == ::SpecialWeekType::Unknow) {
        engine::Log::Info(
            "SpecialWeekUserData.IsMatchWithMasterData: masterData.SpecialWeekType Unknow");
        return false;
    }
    if (_startDateString != masterData.StartDateString()) {
        engine::Log::Info("StartDateString is not match");
        return false;
    }
    return true;
}
