#include "game/events/tournament/SpecialWeekUserData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/events/tournament/SpecialWeekManager.h"

namespace {
struct State {
    std::shared_ptr<SpecialWeekUserData> instance;
};
}  // namespace

SpecialWeekUserData::SpecialWeekUserData(std::string startDateString, std::string specialWeekString)
    : _specialWeekString(std::move(specialWeekString)),
      _startDateString(std::move(startDateString)) {}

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

void SpecialWeekUserData::LoadData() {
    const std::string text = engine::PlayerPrefs::GetString(kKey, "");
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

void SpecialWeekUserData::DeleteData() {
    engine::PlayerPrefs::DeleteKey(kKey);
    Instance().reset();
}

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
